#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/tests/support/MatchTestScene.h"
#include "match_flow/Gameplay/CVPGameData.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "startup/Init/FirebaseRemoteConfigInitializer.h"

namespace {

using rhythm_test::MakeNote;

// Per-note analytics, sent only when the remote switch asks for them.
class CVPNoteAnalyticsTest : public match_test::MatchSceneTest {
protected:
    void SetUp() override {
        MatchSceneTest::SetUp();
        QTX::KelQTX::Analytics::Reset();
        auto gameData = std::make_shared<CVPGameData>();
        gameData->SongId = "song_7";
        context->gameConfigs().push_back(gameData);
        config->isAutoRewind = false;
    }
    void TearDown() override {
        FirebaseRemoteConfigInitializer::FirebaseConfig.event_tracking.log_song_note_hit = false;
        QTX::KelQTX::Analytics::Reset();
        MatchSceneTest::TearDown();
    }

    // The note events sent so far, each as its parameters.
    static std::vector<std::map<std::string, std::string>> NoteHits() {
        QTX::KelQTX::Analytics::Pump();
        std::vector<std::map<std::string, std::string>> hits;
        for (const auto& event : QTX::KelQTX::Analytics::history()) {
            if (event.name != "song_note_hit") continue;
            std::map<std::string, std::string> params;
            for (const auto& [key, value] : event.parameters)
                params[key] = value.ToString();
            hits.push_back(std::move(params));
        }
        return hits;
    }

    void PlayGreatThenMiss() {
        Start({MakeNote(3, 1, "short"), MakeNote(4, 2, "swipe")});
        ASSERT_TRUE(TouchAt(0, 0.3f));
        const auto data = matchData();
        ASSERT_TRUE(StepUntil([&] { return data->MissHits() > 0; }));
    }
};

TEST_F(CVPNoteAnalyticsTest, SwitchedOffSendsNothing) {
    PlayGreatThenMiss();
    EXPECT_TRUE(NoteHits().empty());
}

TEST_F(CVPNoteAnalyticsTest, HitsAndMissesAreReportedWithTheirKinds) {
    FirebaseRemoteConfigInitializer::FirebaseConfig.event_tracking.log_song_note_hit = true;
    PlayGreatThenMiss();
    const auto hits = NoteHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].at("note_hit_type"), "great");
    EXPECT_EQ(hits[0].at("note_type"), "short");
    EXPECT_EQ(hits[0].at("song_id"), "song_7");
    EXPECT_EQ(hits[0].at("song_last_note"), "-1");
    EXPECT_EQ(hits[1].at("note_hit_type"), "miss");
    EXPECT_EQ(hits[1].at("note_type"), "swipe");
    EXPECT_EQ(hits[1].at("song_last_note"), "1");
}

}  // namespace
