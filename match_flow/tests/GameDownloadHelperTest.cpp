/*
 * Downloads songs and charts from a local media server through the download helper and checks the
 * decoding type, empty links, the time-out and the disk cache. Each download is a task that needs
 * frames to finish, so the tests step the engine until it completes and then look at the result
 * and at the requests the server has counted. A download that fails gives a null result, not an
 * exception.
 */
#include "match_flow/Gameplay/GameDownloadHelper.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "match_flow/tests/MediaServer.h"
#include "platform/App/Application.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"

namespace match_flow_testing {
namespace {

using MatchFlow::GameDownloadHelper;
using Toolkit::Depotra2::AudioType;

class GameDownloadHelperTest : public MediaTest {
protected:
    template <typename T>
    static std::shared_ptr<T> Await(engine::Task<std::shared_ptr<T>> task) {
        // Frames have to run for the task to make progress. If it is still open when stepping
        // gives up, the check fails and null is returned, so that Result is not read from an
        // unfinished task.
        StepUntil([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& url) {
        return Await(GameDownloadHelper::DownloadAudioClip(url, false));
    }
};

TEST_F(GameDownloadHelperTest, OnlyALinkEndingExactlyInOggIsDecodedAsOgg) {
    const struct {
        const char* link;
        AudioType type;
    } cases[] = {
        {"http://media/song.ogg", AudioType::OGGVORBIS}, {"http://media/song.OGG", AudioType::MPEG},
        {"http://media/song.ogg?v=1", AudioType::MPEG},  {"http://media/song.mp3", AudioType::MPEG},
        {"http://media/song", AudioType::MPEG},
    };
    // The comparison is exact: upper case or a query after the extension is enough to fall back to
    // MPEG. The link is printed with a failure to show which case broke.
    for (const auto& c : cases)
        EXPECT_EQ(GameDownloadHelper::AudioTypeOf(c.link), c.type) << c.link;

    // So the bundled Ogg song decodes under its own name, and is no MPEG clip under the other two.
    media->Serve("/Audio/upper.OGG", ReadFile(DataFolder() / "Audio" / "demo.ogg"));
    // MP3 bytes under an Ogg name prove that the link, not the content, chooses the decoder: this
    // one decodes, while the Ogg bytes in upper.OGG do not.
    media->Serve("/Audio/mp3.OGG", ReadFile(DataFolder() / "Audio" / "demo.mp3"));
    const auto ogg = Clip(media->url("/Audio/demo.ogg"));
    ASSERT_TRUE(ogg);
    EXPECT_FLOAT_EQ(ogg->length(), 30.0f);
    EXPECT_FALSE(Clip(media->url("/Audio/upper.OGG")));
    EXPECT_FALSE(Clip(media->url("/Audio/demo.ogg?v=1")));
    const auto mp3 = Clip(media->url("/Audio/mp3.OGG"));
    ASSERT_TRUE(mp3) << "an MP3 under an upper-case ogg name is requested as MPEG";
    EXPECT_FLOAT_EQ(mp3->length(), 30.0f);
}

TEST_F(GameDownloadHelperTest, TheBundledSongsMediaDownloadAndDecode) {
    for (const char* path :
         {"/Audio/demo.mp3", "/Audio/demo_preview_start.ogg", "/Audio/demo_preview_loop.mp3",
          "/Audio/demo_ending_start.ogg", "/Audio/demo_ending_loop.ogg"}) {
        SCOPED_TRACE(path);
        const auto clip = Clip(media->url(path));
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 1.9f);
    }
    const auto chart = Await(GameDownloadHelper::DownloadJson(media->url("/Charts/demo.json"), false));
    ASSERT_TRUE(chart);
    // The chart has to arrive unchanged, so the whole text is compared with the file on disk.
    EXPECT_EQ(*chart, ReadFile(DataFolder() / "Charts" / "demo.json"));
}

TEST_F(GameDownloadHelperTest, AnEmptyLinkGivesNothingAtOnceWithoutARequest) {
    auto clip = GameDownloadHelper::DownloadAudioClip("", false);
    auto text = GameDownloadHelper::DownloadJson("", false);
    // Checked before any frame has run: an empty link has to be settled inside the call itself.
    ASSERT_TRUE(clip.IsCompleted());
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(clip.Result(), nullptr);
    EXPECT_EQ(text.Result(), nullptr);
    // A few frames give a request that was merely delayed the chance to appear in the server's
    // list.
    Step(3);
    EXPECT_TRUE(media->http().requests().empty());
}

TEST_F(GameDownloadHelperTest, AServerThatNeverAnswersFailsAfterTheTimeOut) {
    // Holds the answer back until the test is over; the server waits for it when it stops.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    const auto gate = std::make_shared<Gate>();
    // The handler holds its own share of the gate, because the server's thread may still be
    // waiting on it when the test body has returned.
    media->http().Get("/Audio/silent.mp3", [gate](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(gate->mutex);
        // The condition covers both a wake-up without cause and a gate that was opened before the
        // wait began.
        gate->opened.wait(lock, [&gate] { return gate->open; });
        response.status = 503;
    });
    engine::testing::LogCapture log;
    const auto clip = Await(GameDownloadHelper::DownloadAudioClip(media->url("/Audio/silent.mp3"), false, 1));
    EXPECT_EQ(clip, nullptr);
    // One request means that the time-out ends the download without a second try.
    EXPECT_EQ(media->Gets("/Audio/silent.mp3"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[WebRequest] Failed to load from :"));
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
}

TEST_F(GameDownloadHelperTest, ACachedSongPlaysWithTheServerDown) {
    const std::string link = media->url("/Audio/demo.ogg");
    ASSERT_TRUE(Clip(link));
    media->Stop();
    // Empties the request cache after the server has stopped, so the second download can be met
    // only from the copy on disk.
    Toolkit::Depotra2::AWebRequestHandle::ClearAllCache();

    const auto cached = Clip(link);
    ASSERT_TRUE(cached) << "the disk copy stands in for the server";
    EXPECT_FLOAT_EQ(cached->length(), 30.0f);
    auto* source = engine::GameObject::Create("Song")->AddComponent<engine::AudioSource>();
    source->setClip(cached);
    source->Play();
    // Sixty frames are one second of playback, which proves that the cached clip really plays and
    // was not merely found.
    Step(60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 0.1f);
}

}  // namespace
}  // namespace match_flow_testing
