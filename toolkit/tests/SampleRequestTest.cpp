/*
 * Drives the sample component's text and texture loads against the local server, checking how many
 * requests are sent, what is logged and what lands in the cache. The fixture serves one small
 * sheet and points the component at it. Tests start loads through its methods or its textLoad
 * flag, step frames until the load has ended, then read textBox and img.
 */
#include "toolkit/com.toolkit.depotra2/SampleRequest.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "toolkit/tests/LoaderTest.h"

namespace Toolkit::Depotra2::testing {
namespace {
using engine::LogType;

class SampleRequestTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        server->Get("/spreadsheets/export", [](const httplib::Request&, httplib::Response& response) {
            // The last two bytes are one UTF-8 character, so the text is four characters in five
            // bytes and shows whether the encoding survives the load.
            response.set_content("a\tb\xC3\xA9", "text/tab-separated-values");
        });
        sample = engine::GameObject::Create("Sample")->AddComponent<SampleRequest>();
        sample->sheetUrl = server->url("/spreadsheets/export");
    }
    // Steps frames until no load of the sample's sheet is in flight any more.
    void Settle() {
        // StepUntil checks its condition before stepping, so without these frames a load that only
        // starts during a frame would look finished already.
        engine::PlayerLoop::Step();
        engine::PlayerLoop::Step();
        StepUntil([this] {
            return !AWebRequestHandle::IsInFlight(
                AWebRequestHandle::URLAsKey(sample->sheetUrl, KindName<std::string>));
        });
        // One more frame lets code that waited for the load carry on with its result.
        engine::PlayerLoop::Step();
    }

    SampleRequest* sample = nullptr;
};

TEST_F(SampleRequestTest, SimultaneousTextLoadsShareOneDownload) {
    engine::testing::LogCapture log;
    sample->LoadTextMutilple2();
    Settle();

    EXPECT_EQ(Requests("GET").size(), 1u);
    ASSERT_TRUE(sample->textBox);
    EXPECT_EQ(*sample->textBox, "a\tb\xC3\xA9");
    const auto infos = log.messages(LogType::Log);
    // Of the five loads, one does the download and the other four wait for it.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Wait For RequestOperation Completed"), 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::count(infos.begin(), infos.end(), std::to_string(i) + "==>4"), 1) << i;
}

TEST_F(SampleRequestTest, ShownTextIsServedFromMemoryUntilDroppedAndSwept) {
    sample->textLoad = true;
    Settle();
    ASSERT_TRUE(sample->textBox);
    // A weak reference watches the text without keeping it alive.
    const std::weak_ptr<std::string> shown = sample->textBox;
    const size_t requests = server->requests().size();
    engine::testing::LogCapture log;
    for (int frame = 0; frame < 3; ++frame)
        engine::PlayerLoop::Step();
    // Compares pointers, not contents: the text must be the very same object as before.
    EXPECT_EQ(sample->textBox, shown.lock());
    EXPECT_EQ(server->requests().size(), requests);
    EXPECT_TRUE(log.Contains(LogType::Log, "[WebRequest] Load From Memory Cache : " + sample->sheetUrl));

    sample->textLoad = false;
    sample->textBox.reset();
    // Once the sample lets go, nothing else, the loader's cache included, may still own the text.
    EXPECT_TRUE(shown.expired());
    sample->GCC();
    // GCC has already swept the dead entry, so a second sweep finds nothing.
    EXPECT_EQ(AWebRequestHandle::CollectDeadEntries(), 0u);
    sample->LoadText3();
    Settle();
    EXPECT_GT(server->requests().size(), requests);
}

TEST_F(SampleRequestTest, TextureIsCachedUnderItsExplicitName) {
    Serve("/image.bmp", Bmp(4, 2));
    sample->imageUrl = server->url("/image.bmp");
    engine::testing::LogCapture log;
    sample->LoadTexture2();
    StepUntil([this] { return sample->img != nullptr; });
    ASSERT_TRUE(sample->img);
    EXPECT_EQ(sample->img->width(), 4);
    // The file name is built from the explicit name and the Last-Modified ticks, not from the URL.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{std::string("demo_") + kJan2024Ticks});

    // Holding the first texture keeps its address from being reused, so the inequality below
    // proves that a new object was made.
    const auto loaded = sample->img;
    sample->img.reset();
    sample->GetFile();
    StepUntil([&log] { return log.Contains(LogType::Error, "200"); });
    ASSERT_TRUE(sample->img);
    EXPECT_NE(sample->img, loaded);
    const auto infos = log.messages(LogType::Log);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Image Loaded"), 1);
    EXPECT_EQ(log.messages(LogType::Error), (std::vector<std::string>{"Success", "200"}));
    const auto gets = Requests("GET");
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[1].headers.find("user-agent")->second, "gzip");
}

}  // namespace
}  // namespace Toolkit::Depotra2::testing
