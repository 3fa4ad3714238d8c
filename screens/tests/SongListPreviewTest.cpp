/*
 * Drives the song list popup with taps and checks which song the preview player ends up playing.
 * The fixture loads a two-song list whose clip links point at a local media server, opens the
 * menu, and keeps hold of the menu's preview player and game flow controller. The tests tap rows,
 * tabs and the back button, then read the outcome from the player, the row's light objects or the
 * current selection. Downloads and fades advance only as frames are stepped, so checks follow a
 * step count or a polled wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match_flow/tests/MediaServer.h"
#include "platform/Serialization/JsonSerializer.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/Audio/SongPreviewPlayer.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Popups/SongListPopup.h"
#include "screens/tests/MenuTest.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"

namespace screens_testing {
namespace {

using match_flow_testing::MediaServer;
using match_flow_testing::StepUntil;
using Screens::ShowPopup;
using Screens::SongListPopup;
using Screens::SongPreviewPlayer;
using Screens::UiDriver;

constexpr const char* kPreviewPanel = "KView/Popup/SongListPopup/Panel/";

// The song rows preview their songs from the loopback media server, and the popup hands the preview over
// to the choice when it closes.
class SongListPreviewTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The cache is static, so its entries outlive a fixture. A clip left by an earlier test
        // could be served without a download, and the Loading fill that the first test looks for
        // might not show.
        Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();
        engine::Json content = engine::JsonSerializer::Parse(kMenuContent);
        content["Song"] = engine::Json::array();
        // Each id yields two keys: "A" gets the uid "sA", which refSongs below refers to, while
        // the tests compare the id "A". Both songs share the same links, so only the id tells them
        // apart, not the clip.
        for (const char* id : {"A", "B"}) {
            content["Song"].push_back({{"uid", std::string("s") + id},
                                       {"id", id},
                                       {"title", std::string("Song ") + id},
                                       {"previewStartLink", media->url("/Audio/demo_preview_start.ogg")},
                                       {"previewLoopLink", media->url("/Audio/demo_preview_loop.ogg")},
                                       {"audioLink", media->url("/Audio/demo.ogg")}});
        }
        content["SongList"] =
            engine::Json::parse(R"([{"uid": "sl", "id": "main", "refSongs": ["sA", "sB"]}])");
        Load(content.dump());
        BalancyDataBinding::ResetIndexes();
        Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::SongList);
        OpenMenu();
        player = menu->songPreviewPlayer();
        flow = menu->assets().gameFlowController;
    }
    void TearDown() override {
        // A fixture member would otherwise be destroyed only after TearDown has returned, that is,
        // after the menu is gone.
        media.reset();
        Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();
        MenuTest::TearDown();
    }

    // Returns null when the list tab cannot be tapped, so the first call in each test is asserted
    // before any row is looked up.
    SongListPopup* OpenList() {
        ShowPopup::SongList(nullptr);
        Step(20);
        if (!UiDriver::Tap(std::string(kPreviewPanel) + "Tabs/ListTab")) return nullptr;
        Step(30);
        return UiDriver::Find("KView/Popup/SongListPopup")->GetComponent<SongListPopup>();
    }
    // Finds the row by song id, not by position. An unknown id gives a placeholder path instead of
    // failing here.
    std::string RowPath(const SongListPopup& popup, const std::string& id) const {
        for (const auto& row : popup._songViewList->Items())
            if (row->Song->Id == id) return UiDriver::PathOf(row->gameObject());
        return "<no row>";
    }
    bool Previewing(const std::string& id) const {
        return player->IsPlaying() && player->CurrentSong() && player->CurrentSong()->Id == id;
    }
    // The condition is tested again after the wait, so a wait that gives up is reported. A failed
    // ASSERT leaves only this helper; the calling test runs on.
    void WaitForPreviewOf(const std::string& id) {
        StepUntil([&] { return Previewing(id); });
        ASSERT_TRUE(Previewing(id));
    }

    std::unique_ptr<MediaServer> media = std::make_unique<MediaServer>();
    SongPreviewPlayer* player = nullptr;
    std::shared_ptr<MatchFlow::GameFlowController> flow;
};

TEST_F(SongListPreviewTest, ARowsPreviewButtonLightsThatRowAndASecondTapGoesBackToTheSelection) {
    SongListPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    const std::string a = RowPath(*popup, "A");
    const std::string b = RowPath(*popup, "B");
    ASSERT_TRUE(UiDriver::Tap(a + "/PreviewButton"));
    Step();
    EXPECT_TRUE(ActiveAt(a + "/PreviewButton/Loading")) << "the fill shows while the clips download";
    WaitForPreviewOf("A");
    EXPECT_TRUE(ActiveAt(a + "/PreviewGlow"));
    EXPECT_TRUE(ActiveAt(a + "/PreviewSpectrum"));
    EXPECT_FALSE(ActiveAt(a + "/PreviewButton/Loading"));
    EXPECT_FALSE(ActiveAt(b + "/PreviewGlow"));

    // Another row's preview moves the light.
    ASSERT_TRUE(UiDriver::Tap(b + "/PreviewButton"));
    WaitForPreviewOf("B");
    EXPECT_FALSE(ActiveAt(a + "/PreviewGlow"));
    EXPECT_TRUE(ActiveAt(b + "/PreviewGlow"));

    // With a random selection, going back to the selection's preview is silence.
    ASSERT_TRUE(UiDriver::Tap(b + "/PreviewButton"));
    Step(40);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(ActiveAt(b + "/PreviewGlow"));
}

TEST_F(SongListPreviewTest, ClosingThePopupHandsThePreviewOverToTheChoice) {
    flow->CurrentSongSelection = MatchFlow::GameFlowController::SongSelection(std::string("A"));
    SongListPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UiDriver::Tap(RowPath(*popup, "B") + "/PreviewButton"));
    WaitForPreviewOf("B");

    // Another song previews than the chosen one: closing switches to the chosen one.
    ASSERT_TRUE(UiDriver::Tap(std::string(kPreviewPanel) + "BackButton"));
    Step();
    WaitForPreviewOf("A");

    // The chosen song previews: closing leaves it playing.
    popup = OpenList();
    ASSERT_TRUE(UiDriver::Tap(std::string(kPreviewPanel) + "BackButton"));
    // A polled wait would succeed at once because A is already previewing. The fixed steps give
    // the closing popup time to disturb it.
    Step(40);
    EXPECT_TRUE(Previewing("A"));

    // A random choice stops the preview.
    popup = OpenList();
    ASSERT_TRUE(UiDriver::Tap(std::string(kPreviewPanel) + "Tabs/ShuffleTab"));
    Step(30);
    // This tap alone must both record the random choice and end the preview; the back button is
    // not used.
    ASSERT_TRUE(UiDriver::Tap(std::string(kPreviewPanel) + "Tabs/ShufflePage/AllRandom"));
    Step(40);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(flow->CurrentSongSelection->IsRandom);
}

}  // namespace
}  // namespace screens_testing
