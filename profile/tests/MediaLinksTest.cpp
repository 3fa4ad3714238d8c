#include "profile/Config/MediaLinks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/tests/support/EngineTest.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/Main.h"

namespace {

using LiveContent::MediaLinks;

TEST(MediaLinksTest, RelativeLinksGoUnderTheBaseAndOthersStay) {
    const struct {
        const char* link;
        const char* base;
        const char* rebased;
    } cases[] = {
        {"Audio/demo.ogg", "http://127.0.0.1:8080", "http://127.0.0.1:8080/Audio/demo.ogg"},
        {"/Audio/demo.ogg", "http://127.0.0.1:8080/", "http://127.0.0.1:8080/Audio/demo.ogg"},
        {"https://cdn.example/song.mp3", "http://127.0.0.1:8080", "https://cdn.example/song.mp3"},
        {"", "http://127.0.0.1:8080", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaLinks::RebaseLink(c.link, c.base), c.rebased) << c.link;
}

class MediaLinksLoadTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        LiveContent::DataEditor::Clear();
        BalancyDataBinding::ResetIndexes();
        EngineTest::TearDown();
    }
    std::filesystem::path Write(const std::string& text) const {
        const auto path = tempFolder() / "content.json";
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(MediaLinksLoadTest, TheClientReadsTheSongLinksUnderTheHostsMediaAddress) {
    const auto path = Write(R"({"Song": [{"uid": "s", "id": "A", "title": "Audio/not-a-link",
        "audioLink": "Audio/a.ogg", "jsonLink": "Charts/a.json", "previewStartLink": "http://far/a.mp3",
        "endingLoopLink": ""}]})");
    bool ready = false;
    LiveContent::Main::Init({path, [&ready](bool loaded) { ready = loaded; }, "http://127.0.0.1:9"});
    ASSERT_TRUE(ready);
    BalancyDataBinding::ResetIndexes();
    const auto song = BalancyDataBinding::GetSong("A");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->AudioLink, "http://127.0.0.1:9/Audio/a.ogg");
    EXPECT_EQ(song->JsonLink, "http://127.0.0.1:9/Charts/a.json");
    EXPECT_EQ(song->PreviewStartLink, "http://far/a.mp3");
    EXPECT_EQ(song->EndingLoopLink, "");
    EXPECT_EQ(song->Title, "Audio/not-a-link");

    // A broken document is the registry's error, whatever the address.
    engine::testing::LogCapture log;
    bool broken = true;
    LiveContent::Main::Init(
        {Write("{not json"), [&broken](bool loaded) { broken = loaded; }, "http://127.0.0.1:9"});
    EXPECT_FALSE(broken);
    EXPECT_GT(log.Count(engine::LogType::Error), 0);
}

}  // namespace
