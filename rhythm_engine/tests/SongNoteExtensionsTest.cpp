/*
 * Covers the helpers that work on note lists, such as lane assignment, cloning, meta search, gap
 * estimation and lookup by time, along with random choice and hex colour parsing. Most inputs come
 * from NotesAt, and the time lookups are given notes in ascending order. Tables of cases hold the
 * boundary values, and the failure message names the case that broke.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Util/Random.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Extensions/CollectionExtensions.h"
#include "rhythm_engine/Rhythm/Extensions/SongNoteExtensions.h"
#include "rhythm_engine/Rhythm/Extensions/StringExtensions.h"

using namespace Rhythm;

namespace {

// Builds notes in the order given, without sorting, and sets nothing but their time; other fields
// keep their defaults.
std::vector<std::shared_ptr<SongNote>> NotesAt(std::initializer_list<float> times) {
    std::vector<std::shared_ptr<SongNote>> notes;
    for (const float time : times) {
        notes.push_back(std::make_shared<SongNote>());
        notes.back()->time = time;
    }
    return notes;
}

TEST(SongNoteExtensionsTest, AdjustLanesByPosition) {
    // Lanes count from 1 and wrap at the lane count: with 3, the fourth note is back on lane 1. A
    // negative count works by its size, so -2 alternates between 1 and 2. Zero means no wrapping,
    // and the lanes run on from 1 to 5.
    const struct {
        int32_t nLanes;
        std::vector<int32_t> lanes;
    } cases[] = {{0, {1, 2, 3, 4, 5}}, {-1, {1, 1, 1, 1, 1}}, {3, {1, 2, 3, 1, 2}}, {-2, {1, 2, 1, 2, 1}}};
    for (const auto& c : cases) {
        const auto notes = NotesAt({0, 0, 0, 0, 0});
        SongNoteExtensions::AdjustLanes(notes, c.nLanes);
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(notes[i]->lane, c.lanes[i]) << c.nLanes << " at " << i;
    }
}

TEST(SongNoteExtensionsTest, CloneNoteCopiesFieldsAndControlsAndLinksItsSource) {
    auto note = std::make_shared<SongNote>();
    note->time = 1;
    note->type = "long";
    note->variant = "v";
    note->lane = 2;
    note->index = 5;
    note->position = 7;
    note->metas = {{"stage", "intro"}};
    note->controls.resize(1);
    note->controls[0].time = 2;
    note->controls[0].lane = 3;
    note->controls[0].metas = {{"k", "v"}};

    for (const bool strip : {false, true}) {
        const auto clone = SongNoteExtensions::CloneNote(note, strip);
        EXPECT_EQ(clone->sourceNote, note);
        EXPECT_EQ(clone->type, "long");
        EXPECT_EQ(clone->variant, "v");
        EXPECT_EQ(clone->index, 5);
        EXPECT_FLOAT_EQ(clone->position, 7);
        // Stripping removes metas from the clone and from its controls, but keeps the controls
        // themselves.
        EXPECT_EQ(clone->metas.empty(), strip);
        ASSERT_EQ(clone->controls.size(), 1u);
        EXPECT_EQ(clone->controls[0].lane, 3);
        EXPECT_EQ(clone->controls[0].metas.empty(), strip);
        // The original must still read 2 afterwards, which proves that the controls were copied
        // and not shared. It also leaves the source unchanged for the second pass of the loop.
        clone->controls[0].time = 9;
        EXPECT_FLOAT_EQ(note->controls[0].time, 2);
    }
    EXPECT_FALSE(SongNoteExtensions::CloneNote(std::shared_ptr<SongNote>(), false));
}

TEST(SongNoteExtensionsTest, ExtractNotesWithMetaMatchesTheKeyExactly) {
    auto notes = NotesAt({0, 1, 2});
    notes[0]->metas = {{"stage", "intro"}};
    // "Stage" differs in case and does not count, but the second entry does, so the search has to
    // look past a note's first meta.
    notes[2]->metas = {{"Stage", "x"}, {"stage", "outro"}};
    // The null entry must be skipped without a fault. It moves the later notes up by one, which is
    // why the "outro" note is compared as notes[3].
    notes.insert(notes.begin() + 1, nullptr);
    const auto found = SongNoteExtensions::ExtractNotesWithMeta(notes, "stage");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], notes[0]);
    EXPECT_EQ(found[1], notes[3]);
    EXPECT_TRUE(SongNoteExtensions::ExtractNotesWithMeta(notes, "speed").empty());
}

TEST(SongNoteExtensionsTest, GuessShortNoteDurationPicksTheCommonestGap) {
    std::vector<std::shared_ptr<SongNote>> notes;
    float time = 0;
    auto add = [&](float at) {
        notes.push_back(std::make_shared<SongNote>());
        notes.back()->time = at;
    };
    add(time);
    for (int i = 0; i < 10; ++i)
        add(time += 0.25f);
    add(time + 0.002f);  // part of a chord with the previous note
    // time was not moved by the chord note, so these land on 3, 3.5 and 4. Three gaps of about 0.5
    // lose against ten of 0.25.
    for (int i = 0; i < 3; ++i)
        add(time += 0.5f);
    EXPECT_NEAR(SongNoteExtensions::GuessShortNoteDuration(notes), 0.25f, 1e-6);

    // With no gap to measure, the result falls back to 0.5. That holds for a single note and for a
    // chord, whose spacing of 0.001 does not count as a gap.
    EXPECT_FLOAT_EQ(SongNoteExtensions::GuessShortNoteDuration(NotesAt({1})), 0.5f);
    EXPECT_FLOAT_EQ(SongNoteExtensions::GuessShortNoteDuration(NotesAt({1, 1.001f, 1.002f})), 0.5f);
    // Equal counts: the shorter gap wins.
    EXPECT_NEAR(SongNoteExtensions::GuessShortNoteDuration(NotesAt({0, 0.3f, 0.5f})), 0.2f, 1e-6);
}

TEST(CollectionExtensionsTest, IndexAtOrBeforeTime) {
    const auto notes = NotesAt({0, 1, 2});
    // A time equal to that of a middle note selects the note before it: 1 gives index 0, while 1.5
    // gives index 1. The last note's own time gives the last index. Times outside the list are
    // clamped to its ends, so -1 becomes 0 and 7 becomes 2.
    const struct {
        float time;
        int32_t index;
        float at;
    } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 1}, {1.5f, 1, 1.5f}, {2, 2, 2}, {7, 2, 2}};
    for (const auto& c : cases) {
        const auto [index, at] = CollectionExtensions::IndexAtOrBeforeTime(notes, c.time);
        EXPECT_EQ(index, c.index) << c.time;
        EXPECT_FLOAT_EQ(at, c.at) << c.time;
    }
    // An empty list has no index to return, so the lookup throws.
    EXPECT_THROW(CollectionExtensions::IndexAtOrBeforeTime(NotesAt({}), 0), std::invalid_argument);
}

TEST(CollectionExtensionsTest, GetNoteRangeUsesAndRefreshesItsCache) {
    const auto notes = NotesAt({0, 1, 2});
    // -1 stands for nothing cached yet, which forces the first call to search. The call then
    // stores the index it found in this variable.
    int32_t cache = -1;
    auto range = CollectionExtensions::GetNoteRange(notes, cache, 1.5f);
    EXPECT_FALSE(range.fromCache);
    EXPECT_EQ(cache, 1);
    EXPECT_EQ(range.previous, notes[1]);
    EXPECT_EQ(range.next, notes[2]);

    // 1.75 still lies between the notes at 1 and 2, so the cached index 1 answers without a new
    // search.
    range = CollectionExtensions::GetNoteRange(notes, cache, 1.75f);
    EXPECT_TRUE(range.fromCache);
    EXPECT_FLOAT_EQ(range.time, 1.75f);

    // 5 lies past the last note: the time is clamped to 2, and the last note serves as both
    // previous and next.
    range = CollectionExtensions::GetNoteRange(notes, cache, 5);
    EXPECT_FALSE(range.fromCache);
    EXPECT_EQ(cache, 2);
    EXPECT_EQ(range.previous, notes[2]);
    EXPECT_EQ(range.next, notes[2]);
    EXPECT_FLOAT_EQ(range.time, 2);

    // Once the cache holds the last index, further times past the end are answered from it, with
    // the same clamped time.
    range = CollectionExtensions::GetNoteRange(notes, cache, 6);
    EXPECT_TRUE(range.fromCache);
    EXPECT_FLOAT_EQ(range.time, 2);
}

TEST(CollectionExtensionsTest, RandomPick) {
    // An empty list gives the default value of the element type, here 0, and no error.
    EXPECT_EQ(CollectionExtensions::RandomPick(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionExtensions::RandomPick(std::vector<int>{7}), 7);
    // The fixed seed makes the draws repeatable. With 200 draws from three values, a fair choice
    // practically cannot miss one of them.
    engine::Random::InitState(3);
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i)
        seen[CollectionExtensions::RandomPick(std::vector<int>{0, 1, 2})] = true;
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(StringExtensionsTest, HexColours) {
    // The leading # and the case of the digits do not matter. Six digits give an opaque colour and
    // eight add alpha, where 80 is 128. A bad alpha pair falls back to 255, as in "#ff8000zz", but
    // a bad colour pair or any other length, such as the seven digits of "ff80001", gives no
    // colour.
    const struct {
        const char* text;
        std::optional<engine::Color> color;
    } cases[] = {
        {"#ff8000", engine::Color(255, 128, 0, 255)},
        {"FF8000", engine::Color(255, 128, 0, 255)},
        {"ff800080", engine::Color(255, 128, 0, 128)},
        {"#ff8000zz", engine::Color(255, 128, 0, 255)},
        {"#ff80", std::nullopt},
        {"gg8000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"ff80001", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::HexToColor(c.text), c.color) << c.text;

    uint8_t value = 7;
    // A byte needs two characters from the given offset. "a" at 0 and "ab" at 1 have only one, and
    // offset 5 is past the end; each returns false and does not read beyond the text.
    EXPECT_FALSE(StringExtensions::TryParseHexByte("a", 0, value));
    EXPECT_FALSE(StringExtensions::TryParseHexByte("ab", 1, value));
    EXPECT_FALSE(StringExtensions::TryParseHexByte("ab", 5, value));
    EXPECT_TRUE(StringExtensions::TryParseHexByte("xAb", 1, value));
    EXPECT_EQ(value, 0xab);
    EXPECT_EQ(StringExtensions::HexToInt('f'), 15);
    EXPECT_EQ(StringExtensions::HexToInt('G'), -1);
}

}  // namespace
