/*
 * Decides which notes of a chart a match can play and checks the reason given for the rest.
 * CheckNote judges one note against the limits, and Check runs over a whole list and keeps the
 * counts, the playable positions and one sentence for the log. The last test starts a real scene
 * to see what the context does with that result. Faults are told apart by their first match, so
 * several cases break more than one rule to pin down which one is reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/PlayableNotes.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;
using engine::LogType;
using engine::testing::LogCapture;
using rhythm_test::MakeNote;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Adds a control in the note's own lane at an absolute time, so the end can lie before the start;
// the last argument of MakeNote is a length instead. The note passed in is itself changed and
// handed back.
std::shared_ptr<SongNote> WithEnd(std::shared_ptr<SongNote> note, float end) {
    SongData::Control control;
    control.time = end;
    control.lane = note->lane;
    note->controls.push_back(control);
    return note;
}

// Four lanes and two known types. Without a song length there is no end to run past, so
// AfterSongEnd does not apply.
PlayableNotes::Limits FourLanes(std::optional<float> songLength = {}) {
    PlayableNotes::Limits limits;
    limits.laneCount = 4;
    limits.songLength = songLength;
    limits.hasTemplate = [](const std::string& type) { return type == "short" || type == "long"; };
    return limits;
}

// One note, the fault expected for it, and a name that a failure prints.
struct Case {
    const char* name;
    std::shared_ptr<SongNote> note;
    NoteFault fault;
};

// Each kind of note a match cannot play, and the edges that still play.
TEST(PlayableNotesTest, EachNoteGetsItsFault) {
    // The song is 10 s long: 9 + 1 ends exactly with it and plays, 9.5 + 1 runs past it. From
    // -3.4e38 to 3.4e38 both times are finite but their difference overflows a float, and that
    // counts as TimeOutOfRange ahead of NegativeTime. The note at 1e5 likewise reports its range
    // before the end of the song.
    const std::vector<Case> cases{
        {"a short note", MakeNote(1, 1), NoteFault::None},
        {"a long note", MakeNote(1, 4, "long", 0.15f), NoteFault::None},
        {"at the song's start", MakeNote(0, 2), NoteFault::None},
        {"ending with the song", MakeNote(9, 2, "long", 1), NoteFault::None},
        {"a long note of no length", MakeNote(1, 2, "long"), NoteFault::None},
        {"lane 0", MakeNote(1, 0), NoteFault::LaneOutOfRange},
        {"lane 5", MakeNote(1, 5), NoteFault::LaneOutOfRange},
        {"before the song", MakeNote(-0.5f, 1), NoteFault::NegativeTime},
        {"an unknown type", MakeNote(1, 1, "hold"), NoteFault::UnknownType},
        {"ending before it starts", WithEnd(MakeNote(2, 1, "long"), 1.5f), NoteFault::EndsBeforeStart},
        {"a time that is not a number", MakeNote(std::nanf(""), 1), NoteFault::NonFiniteTime},
        {"an infinite control", WithEnd(MakeNote(1, 1, "long"), kInfinity), NoteFault::NonFiniteTime},
        {"a duration beyond the float range", WithEnd(MakeNote(-3.4e38f, 1, "long"), 3.4e38f),
         NoteFault::TimeOutOfRange},
        {"at 268436 s", MakeNote(268436, 1), NoteFault::TimeOutOfRange},
        {"at 3.4e38 s", MakeNote(3.4e38f, 1), NoteFault::TimeOutOfRange},
        {"at 1e5 s", MakeNote(1e5f, 1), NoteFault::TimeOutOfRange},
        {"ending past the song", MakeNote(9.5f, 1, "long", 1), NoteFault::AfterSongEnd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToString(PlayableNotes::CheckNote(*c.note, FourLanes(10.0f))), ToString(c.fault)) << c.name;
}

TEST(PlayableNotesTest, CountsByFaultAndOneLineSaysWhy) {
    // Positions 1 and 5 are playable. 0 and 2 lie in lane 0, 3 starts at -1, 4 and 6 have unknown
    // types, and 7 starts at 6 but ends at 5.
    const std::vector<std::shared_ptr<SongNote>> notes{
        MakeNote(1, 0),          MakeNote(1, 1),
        MakeNote(2, 0),          MakeNote(-1, 2),
        MakeNote(3, 3, "hold"),  MakeNote(4, 4, "long", 1),
        MakeNote(5, 1, "slide"), WithEnd(MakeNote(6, 1, "long"), 5)};
    const PlayableNotes playable = PlayableNotes::Check(notes, FourLanes());
    EXPECT_EQ(playable.playableCount(), 2);
    EXPECT_EQ(playable.ignoredCount(), 6);
    EXPECT_EQ(playable.CountOf(NoteFault::LaneOutOfRange), 2);
    EXPECT_EQ(playable.CountOf(NoteFault::NegativeTime), 1);
    EXPECT_EQ(playable.CountOf(NoteFault::UnknownType), 2);
    EXPECT_EQ(playable.CountOf(NoteFault::EndsBeforeStart), 1);
    EXPECT_TRUE(playable.IsPlayable(1));
    EXPECT_FALSE(playable.IsPlayable(0));
    // Shared pointers compare by address, so Select has to return the same notes, in list order,
    // and not copies.
    EXPECT_EQ(playable.Select(notes), (std::vector{notes[1], notes[5]}));
    // Faults come in a fixed order, not as the notes show them: lane 0 is met first yet listed
    // third. Each unknown type is quoted.
    EXPECT_EQ(playable.Describe(),
              "6 of 8 notes cannot be played and are left out of the match: 1 before the song starts "
              "(negativeTime), 1 ending before starting (endsBeforeStart), 2 outside lanes 1 to 4 "
              "(laneOutOfRange), 2 of a type no tile plays (\"hold\", \"slide\") (unknownType)");
    // Nothing left out gives an empty text, so a caller can tell that there is nothing to log.
    EXPECT_EQ(PlayableNotes::Check({MakeNote(1, 1)}, FourLanes()).Describe(), "");
}

// Empty on purpose: the fixture's name gives these scene tests a suite of their own.
class PlayableNotesSceneTest : public rhythm_test::RhythmSceneTest {};

// A note the match cannot play gets no tile; its metas still count where its time can be placed, and the
// context says once why notes are left out.
TEST_F(PlayableNotesSceneTest, IgnoredNotesGetNoTileButKeepTheirMetas) {
    // Lane 0 is unplayable, but time 1 is a usable place on a track, so "stage" still gets its
    // logic. The other note's 1e5 is beyond the 3600 s limit, so "mood" gets none.
    auto laneZero = MakeNote(1, 0);
    laneZero->metas.push_back({"stage", "intro"});
    auto unreadable = MakeNote(1e5f, 1);
    unreadable->metas.push_back({"mood", "calm"});
    // Has to exist before Start, which is where the warning is logged.
    LogCapture log;
    Start({laneZero, MakeNote(1, 1), MakeNote(-1, 2), MakeNote(1.5f, 3, "hold"), unreadable}, 10.0f);
    EXPECT_EQ(
        log.messages(LogType::Warning),
        (std::vector<std::string>{"[RhythmContext] 4 of 5 notes cannot be played and are left out of the "
                                  "match: 1 with a time beyond 3600 s (timeOutOfRange), 1 before the song "
                                  "starts (negativeTime), 1 outside lanes 1 to 4 (laneOutOfRange), 1 of a "
                                  "type no tile plays (\"hold\") (unknownType)"}));
    EXPECT_EQ(context->playableNotes().playableCount(), 1);
    ASSERT_NE(context->GetMetaLogic("stage"), nullptr);
    EXPECT_EQ(context->GetMetaLogic("mood"), nullptr);
    // By 1.2 s the notes at 1 and 1.5 are both within reach, so whatever tiles they get are in the
    // map.
    ASSERT_TRUE(StepUntil([&] { return context->audioTime() >= 1.2f; }));
    std::vector<int32_t> live;
    for (const auto& [index, tile] : context->tileMap())
        live.push_back(tile->note->lane);
    // The playable note and the unknown type's tile, which the pool leaves without a view.
    EXPECT_EQ(live, (std::vector<int32_t>{1, 3}));
    // Index 3 is the "hold" note at 1.5.
    EXPECT_EQ(context->GetTileContext(3)->view(), nullptr);
}

}  // namespace
