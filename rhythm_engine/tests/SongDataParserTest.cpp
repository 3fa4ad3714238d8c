/*
 * Checks how chart text becomes song data and how it is written back. SongDataParser turns a whole
 * document into a container, while RhythmJson writes containers and handles bare note lists and
 * single records. Faulty input surfaces as a JsonError that carries the path of the field and a
 * position in the text. The bundled demo chart then goes the whole way, from file through parsing
 * and the note list to the stage and speed tracks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonReader.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmJson.h"
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

using namespace Rhythm;

namespace {

// The notes are deliberately out of time order, 2 before 1: parsing has to keep the order of the
// document, and ReadsEveryField indexes them that way.
constexpr const char* kParserChart = R"({
  "version": "2", "format": "cvc", "lastModified": "2024-01-01",
  "songMeta": {"songName": "Song", "audioPath": "a.mp3", "audioVolume": "0.8", "bpm": 128, "nLanes": 4,
               "audioOffset": 0.25, "audioDuration": 180.5, "visualSpeed": 6, "autoVisualSpeed": true},
  "notes": [
    {"time": 2, "type": "long", "variant": "", "lane": 3,
     "metas": [{"key": "speed", "value": "1.5"}],
     "controls": [{"time": 2.5, "type": "long", "variant": "", "lane": 3, "metas": []},
                  {"time": 3.5, "type": "long", "variant": "x", "lane": 2, "metas": [{"key": "k", "value": "v"}]}]},
    {"time": 1, "type": "swipe", "variant": "up", "lane": 1, "metas": [], "controls": []}
  ]
})";

TEST(SongDataParserTest, ReadsEveryField) {
    const auto chart = SongDataParser::ParseSongData(kParserChart);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->version, "2");
    EXPECT_EQ(chart->format, "cvc");
    EXPECT_EQ(chart->lastModified, "2024-01-01");
    ASSERT_TRUE(chart->songMeta);
    EXPECT_EQ(chart->songMeta->songName, "Song");
    EXPECT_EQ(chart->songMeta->audioPath, "a.mp3");
    // The volume is a string in the chart and stays one; it is not converted to a number on
    // reading.
    EXPECT_EQ(chart->songMeta->audioVolume, "0.8");
    EXPECT_EQ(chart->songMeta->bpm, 128);
    EXPECT_EQ(chart->songMeta->nLanes, 4);
    EXPECT_FLOAT_EQ(chart->songMeta->audioOffset, 0.25f);
    EXPECT_FLOAT_EQ(chart->songMeta->audioDuration, 180.5f);
    EXPECT_FLOAT_EQ(chart->songMeta->visualSpeed, 6);
    EXPECT_TRUE(chart->songMeta->autoVisualSpeed);
    ASSERT_EQ(chart->notes.size(), 2u);
    const SongNote& note = *chart->notes[0];
    EXPECT_FLOAT_EQ(note.time, 2);
    EXPECT_EQ(note.type, "long");
    EXPECT_EQ(note.lane, 3);
    ASSERT_EQ(note.metas.size(), 1u);
    EXPECT_EQ(note.metas[0], (SongData::Meta{"speed", "1.5"}));
    ASSERT_EQ(note.controls.size(), 2u);
    EXPECT_EQ(note.controls[1].variant, "x");
    EXPECT_EQ(note.controls[1].lane, 2);
    EXPECT_EQ(note.controls[1].metas, (std::vector<SongData::Meta>{{"k", "v"}}));
    // Duration runs from the note's own time to its last control: 3.5 - 2 = 1.5. The control at
    // 2.5 does not affect it.
    EXPECT_FLOAT_EQ(note.duration(), 1.5f);
    EXPECT_EQ(chart->notes[1]->variant, "up");
}

TEST(SongDataParserTest, RoundTripsThroughItsOwnText) {
    const auto chart = SongDataParser::ParseSongData(kParserChart);
    for (const bool pretty : {false, true}) {
        const std::string text = RhythmJson::ToJson(*chart, pretty);
        // A line break is what tells the two layouts apart, so compact output must not contain
        // one.
        EXPECT_EQ(pretty, text.find('\n') != std::string::npos);
        const auto again = SongDataParser::ParseSongData(text);
        ASSERT_TRUE(again);
        // Both sides are written compactly, so the comparison covers the data and does not depend
        // on the layout of the text in between.
        EXPECT_EQ(RhythmJson::ToJson(*again, false), RhythmJson::ToJson(*chart, false));
    }
}

TEST(SongDataParserTest, MissingKeysKeepDefaultsAndNullsReadAsNone) {
    // An empty object is still a document: it gives a container with no songMeta and no notes,
    // unlike empty text or null, which give no container.
    const auto empty = SongDataParser::ParseSongData("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->songMeta);
    EXPECT_TRUE(empty->notes.empty());

    // Null reads as an empty string or an empty list, and null entries inside a list are dropped:
    // three entries in notes leave two notes, and two entries in controls leave one. Numbers and
    // booleans do not accept null; the error cases below cover that.
    const auto chart = SongDataParser::ParseSongData(
        R"({"version": null, "songMeta": {"bpm": 90}, "notes": [null, {"type": null, "metas": null,
            "controls": null}, {"controls": [null, {"lane": 2}]}]})");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->version, "");
    // The songMeta block exists but has no visualSpeed, so the default of 4 stays while bpm is
    // read from the text.
    EXPECT_FLOAT_EQ(chart->songMeta->visualSpeed, 4);
    EXPECT_EQ(chart->songMeta->bpm, 90);
    EXPECT_FALSE(chart->songMeta->autoVisualSpeed);
    ASSERT_EQ(chart->notes.size(), 2u);
    EXPECT_FLOAT_EQ(chart->notes[0]->time, 0);
    EXPECT_EQ(chart->notes[0]->lane, 0);
    EXPECT_TRUE(chart->notes[0]->metas.empty());
    ASSERT_EQ(chart->notes[1]->controls.size(), 1u);
    EXPECT_EQ(chart->notes[1]->controls[0].lane, 2);

    EXPECT_FALSE(SongDataParser::ParseSongData(R"({"songMeta": null})")->songMeta);
    EXPECT_TRUE(SongDataParser::ParseSongData(R"({"notes": null})")->notes.empty());
}

TEST(SongDataParserTest, MatchesKeysIgnoringCaseAndSkipsUnknownOnes) {
    const auto chart = SongDataParser::ParseSongData(
        R"({"VERSION": "a", "extra": {"deep": [[1, {"x": null}]]}, "Notes": [{"TIME": 1.5, "Lane": 2,
            "index": 7, "position": 3, "sourceNote": {}, "laneIndex": 9, "Metas": [{"KEY": "k", "Value": "v"}]}],
            "version": "b"})");
    ASSERT_TRUE(chart);
    // VERSION and version name the same field, so the later "b" replaces the earlier "a".
    EXPECT_EQ(chart->version, "b");
    ASSERT_EQ(chart->notes.size(), 1u);
    EXPECT_FLOAT_EQ(chart->notes[0]->time, 1.5f);
    EXPECT_EQ(chart->notes[0]->lane, 2);
    // index and position are members of SongNote but not chart keys. The 7 and 3 in the text are
    // skipped like any unknown key, and both members keep their 0.
    EXPECT_EQ(chart->notes[0]->index, 0);
    EXPECT_FLOAT_EQ(chart->notes[0]->position, 0);
    EXPECT_EQ(chart->notes[0]->metas, (std::vector<SongData::Meta>{{"k", "v"}}));
}

TEST(SongDataParserTest, EmptyOrNullDocumentGivesNoContainer) {
    // A byte order mark counts as no content, so a mark alone, or one followed by null, gives no
    // container either.
    for (const char* text : {"", "  \n\t", "null", " null ", "\xEF\xBB\xBF", "\xEF\xBB\xBF null"})
        EXPECT_FALSE(SongDataParser::ParseSongData(text)) << text;
}

TEST(SongDataParserTest, ByteOrderMarkBeforeTheDocumentIsSkipped) {
    // A hex escape takes in every hex digit that follows it. The brace ends this one; a letter
    // from a to f or a digit in its place would become part of the escape.
    const auto chart = SongDataParser::ParseSongData("\xEF\xBB\xBF{\"notes\": [{\"time\": 1}]}");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->notes.size(), 1u);
}

// One faulty chart with the field path its error must carry and a fragment its message must
// contain. The path is empty when the text is not valid JSON or when the root itself has the wrong
// type.
struct BrokenChart {
    // Becomes the suffix of the generated test name, so it must be unique among the cases and free
    // of spaces and punctuation.
    const char* name;
    const char* text;
    const char* path;
    const char* message;
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BrokenChart. With it, a failure names the case and does not dump the struct's contents.
void PrintTo(const BrokenChart& chart, std::ostream* out) {
    *out << chart.name;
}

class SongDataParserErrorTest : public ::testing::TestWithParam<BrokenChart> {};

TEST_P(SongDataParserErrorTest, FailsWithThePlaceOfTheFault) {
    const BrokenChart& chart = GetParam();
    try {
        SongDataParser::ParseSongData(chart.text);
        // Reached only when the parser accepted the text. Without it, a chart that no longer fails
        // would let the test pass with nothing checked.
        FAIL() << "no error";
    } catch (const engine::JsonError& error) {
        // The path must match exactly, but the message only has to contain the fragment, so a case
        // can pin down the position, the wording or both.
        EXPECT_EQ(error.path(), chart.path);
        EXPECT_NE(std::string(error.what()).find(chart.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, SongDataParserErrorTest,
    ::testing::Values(
        BrokenChart{"NotJson", "{\"notes\": [\n  {\"time\": 1,}]}", "", "line 2, column 14"},
        BrokenChart{"Truncated", R"({"notes": [{"time": 1)", "", "byte offset 21"},
        BrokenChart{"TrailingText", "{} x", "", "line 1, column 4"},
        BrokenChart{"NullNumber", "{\"notes\": [{}, {\n\"time\": null}]}", "notes[1].time",
                    "expected a number, found null (line 2, column 12"},
        BrokenChart{"TextForNumber", R"({"notes": [{"time": "1"}]})", "notes[0].time", "found string \"1\""},
        BrokenChart{"FractionalLane", R"({"notes": [{"lane": 1.5}]})", "notes[0].lane",
                    "expected a 32-bit integer, found 1.5 (line 1, column 23"},
        BrokenChart{"LaneOutOfRange", R"({"notes": [{"lane": 4294967296}]})", "notes[0].lane",
                    "32-bit integer"},
        BrokenChart{"NumberForText", R"({"songMeta": {"songName": 5}})", "songMeta.songName",
                    "expected a string"},
        BrokenChart{"TextForBool", R"({"songMeta": {"autoVisualSpeed": "true"}})", "songMeta.autoVisualSpeed",
                    "expected a boolean"},
        BrokenChart{"NullBool", R"({"songMeta": {"autoVisualSpeed": null}})", "songMeta.autoVisualSpeed",
                    "found null"},
        BrokenChart{"ObjectForList", R"({"notes": {}})", "notes", "expected an array, found an object"},
        BrokenChart{"ArrayForBlock", R"({"songMeta": []})", "songMeta", "expected an object, found an array"},
        BrokenChart{"NumberInNotes", R"({"notes": [{}, 3]})", "notes[1]", "expected an object, found 3"},
        BrokenChart{"BadMeta", R"({"notes": [{"controls": [{"metas": [{"key": 1}]}]}]})",
                    "notes[0].controls[0].metas[0].key", "expected a string"},
        BrokenChart{"ArrayRoot", "[]", "", "expected an object, found an array"},
        BrokenChart{"NumberRoot", "42", "", "expected an object, found 42 (line 1, column 2"},
        BrokenChart{"TimeBeyondFloat", R"({"notes": [{"time": -1e39}]})", "notes[0].time",
                    "within the float range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RhythmJsonTest, NotesDocumentReadsAndWritesNotesOnly) {
    // Unlike ParseSongData, which gives no container for empty text or null, a notes document
    // always has a list to return, so these inputs yield an empty one.
    EXPECT_TRUE(RhythmJson::Notes<SongNote>::ParseNotes("").empty());
    EXPECT_TRUE(RhythmJson::Notes<SongNote>::ParseNotes("null").empty());
    EXPECT_TRUE(RhythmJson::Notes<SongNote>::ParseNotes(R"({"notes": null})").empty());
    EXPECT_EQ(RhythmJson::Notes<SongNote>::ToJson({}, false), R"({"notes":[]})");

    const auto notes = RhythmJson::Notes<SongNote>::ParseNotes(R"({"notes": [{"time": 2, "lane": 1}]})");
    ASSERT_EQ(notes.size(), 1u);
    // Fields missing from the input are written with their defaults, and a whole float keeps its
    // decimal point, as in 2.0. The index and position of a note are not written.
    EXPECT_EQ(RhythmJson::Notes<SongNote>::ToJson(notes, false),
              R"({"notes":[{"time":2.0,"type":"","variant":"","lane":1,"metas":[],"controls":[]}]})");
    EXPECT_THROW(RhythmJson::Notes<SongNote>::ParseNotes(R"({"notes": [{"time": true}]})"),
                 engine::JsonError);
}

// The bundled demo chart loads into sorted notes whose stage and speed tracks the match can follow.
TEST(SongDataParserTest, BundledDemoChartLoads) {
    // Located from __FILE__, so the source tree must still be reachable at run time by the path
    // the compiler was given.
    const auto file = std::filesystem::path(__FILE__).parent_path() / "../../data/Charts/demo.json";
    std::ifstream stream(file);
    ASSERT_TRUE(stream) << file;
    std::stringstream text;
    text << stream.rdbuf();
    const auto chart = SongDataParser::ParseSongData(text.str());
    ASSERT_TRUE(chart);
    ListSongNote list;
    list.ResetSongNotes(chart->notes);
    // This count and the stage list below describe demo.json itself; a change to that chart has to
    // be matched here.
    ASSERT_EQ(list.noteCount(), 55);

    MetaLogic stage("stage");
    VisualSpeedMeta speed;
    speed.Reset();
    for (const auto& note : list.notes) {
        for (const SongData::Meta& meta : note->metas) {
            if (meta.key == "stage") stage.AddNode(note->time, note->index, meta.value);
            if (meta.key == "speed") speed.AddNode(note->time, note->index, meta.value);
        }
    }
    // Both tracks are calculated once all their nodes are in, with the audio duration as the end
    // of the song. Note positions come last because they follow from the finished speed track.
    stage.Calculate(chart->songMeta->audioDuration);
    speed.Calculate(chart->songMeta->audioDuration);
    speed.PreCalculateNotePositions(list.notes);
    std::string stages;
    for (const auto& info : stage.infos)
        stages += info->value + " ";
    EXPECT_EQ(stages, "intro action showTime performance outro ");
    // The comparison is strict and starts with the second note, so two neighbours that share a
    // position fail as surely as two in the wrong order.
    for (int32_t i = 1; i < list.noteCount(); ++i)
        EXPECT_GT(list.GetNoteAt(i)->position, list.GetNoteAt(i - 1)->position);
}

// A record unrelated to charts that reads itself through its own FromJson member. Its default of 1
// differs from the 3 used in the test, so a 3 can only have come from the text.
struct Setting {
    int32_t level = 1;
    void FromJson(const engine::JsonReader& reader) { reader.Read("level", level); }
};

TEST(RhythmJsonTest, ReadsSingleRecordsAndOtherRecordsThroughTheEngineSerialiser) {
    const auto meta = RhythmJson::FromJson<SongMeta>(R"({"bpm": 100, "visualSpeed": 2.5})");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->bpm, 100);
    EXPECT_FLOAT_EQ(meta->visualSpeed, 2.5f);
    const auto note = RhythmJson::FromJson<SongNote>(R"({"time": 4, "controls": [{"time": 5}]})");
    ASSERT_TRUE(note);
    // The only control is at 5 and the note at 4, which gives a duration of 1.
    EXPECT_FLOAT_EQ(note->duration(), 1);
    EXPECT_FALSE(RhythmJson::FromJson<SongNote>("null"));
    EXPECT_THROW(RhythmJson::FromJson<SongMeta>(R"({"bpm": true})"), engine::JsonError);

    EXPECT_EQ(RhythmJson::FromJson<Setting>(R"({"level": 3})")->level, 3);
    // Empty text gives no record at all, not a Setting holding its default level.
    EXPECT_FALSE(RhythmJson::FromJson<Setting>(""));
}

class TaggedNote : public SongNote {};

TEST(RhythmJsonTest, NotesOfAnotherClassAreAnInvalidCast) {
    // Both lists have the same element type; what decides is the class of the object inside. A
    // plain SongNote cannot be written as a TaggedNote, while a real TaggedNote held through the
    // base pointer can.
    const std::vector<std::shared_ptr<SongNote>> notes{std::make_shared<SongNote>()};
    EXPECT_THROW(RhythmJson::Notes<TaggedNote>::ToJson(notes, false), std::bad_cast);
    const std::vector<std::shared_ptr<SongNote>> tagged{std::make_shared<TaggedNote>()};
    EXPECT_NO_THROW(RhythmJson::Notes<TaggedNote>::ToJson(tagged, false));
    // at(0) throws on an empty list, so this line checks both that the empty object produced a
    // note and that the note is not null.
    EXPECT_TRUE(RhythmJson::Notes<TaggedNote>::ParseNotes(R"({"notes": [{}]})").at(0));
}

}  // namespace
