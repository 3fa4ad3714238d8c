/*
 * Exercises a chart's note list without a scene: sorting, numbering, access by position and JSON,
 * then the values that notes and metas work out from raw fields. Sorting and numbering belong to
 * ResetSongNotes, while FromJson leaves notes as the document has them, so the two ways of filling
 * a list are tested apart. The lists are built in memory by the test that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/ListSongNoteT.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

TEST(ListSongNoteTest, SortsByTimeThenLaneKeepingEqualNotesInOrderAndIndexes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The null entry is dropped, leaving five notes. The NaN time sorts ahead of the numbers, so e
    // leads; c follows at 1; b and d tie at time 2 in lane 1 and keep their given order; a comes
    // last in lane 3.
    const std::vector<std::shared_ptr<SongNote>> given{
        MakeNote(2, 3, "a"), MakeNote(2, 1, "b"), nullptr,
        MakeNote(1, 4, "c"), MakeNote(2, 1, "d"), MakeNote(nan, 9, "e")};
    ListSongNote list;
    list.ResetSongNotes(given);
    ASSERT_EQ(list.noteCount(), 5);
    std::string order;
    for (int32_t i = 0; i < list.noteCount(); ++i) {
        order += list.GetNoteAt(i)->type;
        EXPECT_EQ(list.GetNoteAt(i)->index, i);
    }
    EXPECT_EQ(order, "ecbda");

    list.notes.push_back(MakeNote(0, 1, "f"));
    list.ResetSongNotes(list.notes);  // its own list: re-sorted, nothing lost
    ASSERT_EQ(list.noteCount(), 6);
    // f at time 0 still sorts behind the NaN note, hence position 1.
    EXPECT_EQ(list.GetNoteAt(1)->type, "f");
    EXPECT_EQ(list.GetNoteAt(5)->index, 5);
}

TEST(ListSongNoteTest, GetNoteAtChecksItsIndexAndClass) {
    ListSongNote list;
    list.ResetSongNotes(std::vector{MakeNote(1, 1)});
    EXPECT_THROW(list.GetNoteAt(1), std::out_of_range);
    EXPECT_THROW(list.GetNoteAt(-1), std::out_of_range);
    class OtherNote : public SongNote {};
    // A class that does not match yields an empty pointer, whereas a bad index throws.
    EXPECT_FALSE(list.GetNoteAt<OtherNote>(0));
    EXPECT_TRUE(list.GetNoteAt<SongNote>(0));
}

TEST(ListSongNoteTest, FromJsonKeepsDocumentOrderAndALoadedListSurvivesABrokenDocument) {
    ListSongNote list;
    list.FromJson(R"({"notes": [{"time": 3}, {"time": 1}]})");
    ASSERT_EQ(list.noteCount(), 2);
    EXPECT_FLOAT_EQ(list.GetNoteAt(0)->time, 3);
    // The second note still has index 0, since loading neither sorts nor numbers.
    EXPECT_EQ(list.GetNoteAt(1)->index, 0);
    EXPECT_ANY_THROW(list.FromJson(R"({"notes": [{"time": }]})"));
    // The two notes loaded earlier remain after the failed parse.
    EXPECT_EQ(list.noteCount(), 2);

    ListSongNote copy;
    copy.FromJson(list.ToJson());
    EXPECT_EQ(copy.ToJson(), list.ToJson());
}

TEST(ListSongNoteTest, DerivedValuesOfNotes) {
    auto note = MakeNote(1.0f, 2);
    EXPECT_FLOAT_EQ(note->duration(), 0);
    note->controls.resize(2);
    note->controls[0].time = 3.5f;
    note->controls[1].time = 3.5f;
    // Last control time minus note time: 3.5 - 1 = 2.5.
    EXPECT_FLOAT_EQ(note->duration(), 2.5f);
    note->controls[0].time = 9;  // controls are taken in list order, unsorted
    EXPECT_FLOAT_EQ(note->duration(), 2.5f);
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    // Lanes count from 1 and indexes from 0, so lane 2 is index 1.
    EXPECT_EQ(note->laneIndex(), 1);
    ListSongNoteT<SongNote> legacy;
    EXPECT_TRUE(legacy.typedNotes.empty());
    EXPECT_EQ(legacy.noteCount(), 0);
#pragma clang diagnostic pop
}

struct MetaCase {
    const char* key;
    const char* value;
    int32_t intValue;
    float floatValue;
    // Set just for the key "speed"; unreadable text under that key gives 0 rather than no value.
    std::optional<float> speed;
};

TEST(ListSongNoteTest, MetaDerivedValues) {
    // Text that is not a whole number reads as int 0 even where the float succeeds: "1.5" is not
    // cut to 1, and "1e3" is 0 beside 1000. Spaces around a number are accepted.
    const MetaCase cases[] = {
        {"speed", "1.5", 0, 1.5f, 1.5f},          {"speed", "fast", 0, 0, 0.0f},
        {"stage", "1.5", 0, 1.5f, std::nullopt},  {"shadow", " -2 ", -2, -2, std::nullopt},
        {"shadow", "1e3", 0, 1000, std::nullopt},
    };
    for (const MetaCase& c : cases) {
        const SongData::Meta meta{c.key, c.value};
        EXPECT_EQ(meta.intValue(), c.intValue) << c.value;
        EXPECT_FLOAT_EQ(meta.floatValue(), c.floatValue) << c.value;
        EXPECT_EQ(meta.speed(), c.speed) << c.key << c.value;
        EXPECT_FALSE(meta.color());
    }
    EXPECT_EQ(SongData::Meta({"color", "#ff8000"}).color(), engine::Color(255, 128, 0, 255));
    EXPECT_FALSE(SongData::Meta({"colour", "#ff8000"}).color());
}

}  // namespace
