/*
 * Gives loader tests a running engine, a local HTTP server and helpers that drive frames by hand.
 * A test registers a route on the server, starts a load, steps the player loop until a task or
 * condition is done, then checks the request log or the files in the cache folder. The loader's
 * caches are reached through static calls and so are shared between tests, which is why they are
 * cleared both before and after each one.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Async/Task.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LocalHttpServer.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandleExtension.h"
#include "toolkit/com.toolkit.depotra2/DepotraFileHelper.h"

namespace Toolkit::Depotra2::testing {

inline constexpr const char* kJan2024 = "Mon, 01 Jan 2024 00:00:00 GMT";
// The instant of kJan2024 in 100-nanosecond ticks since 1 January of year 1: 738885 days of
// 864000000000 ticks each.
inline constexpr const char* kJan2024Ticks = "638396640000000000";

// Appends the low bytes of value, least significant first.
inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit uncompressed bitmap.
inline std::string Bmp(uint32_t width, uint32_t height) {
    // Bitmap rows are padded to a multiple of four bytes: width 4 gives 12 bytes with no padding,
    // width 5 gives 15 bytes padded to 16.
    const uint32_t row = (width * 3 + 3) / 4 * 4;
    std::string bmp = "BM";
    // The pixels start after 54 bytes, a 14-byte file header and a 40-byte info header. A 4 by 2
    // bitmap is thus 54 + 12 * 2 = 78 bytes long.
    PutLe(bmp, 54 + row * height, 4);
    PutLe(bmp, 0, 4);
    PutLe(bmp, 54, 4);
    PutLe(bmp, 40, 4);
    PutLe(bmp, width, 4);
    PutLe(bmp, height, 4);
    PutLe(bmp, 1, 2);
    PutLe(bmp, 24, 2);
    PutLe(bmp, 0, 4);
    PutLe(bmp, row * height, 4);
    PutLe(bmp, 2835, 4);
    PutLe(bmp, 2835, 4);
    PutLe(bmp, 0, 4);
    PutLe(bmp, 0, 4);
    // Fills every colour and padding byte alike, so the picture is one even grey.
    bmp.append(row * height, '\x40');
    return bmp;
}

// An engine, a local HTTP server and an empty loader state for each test.
class LoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AWebRequestHandle::ClearAllCache();
        DepotraFileHelper::LoadEmbedDataFiles();
    }
    void TearDown() override {
        // The server goes before the cache is cleared, and the base teardown runs last, mirroring
        // SetUp, where the base runs first.
        server.reset();
        AWebRequestHandle::ClearAllCache();
        EngineTest::TearDown();
    }

    // Steps frames (yielding to the transfer threads) until done() holds, within a bounded number of frames.
    template <typename Done>
    static void StepUntil(const Done& done) {
        // done() is checked before each step, so a condition that already holds runs no frame. The
        // sleeps alone add up to at least 4 seconds before the loop gives up, and it gives up
        // silently: callers must check the condition themselves.
        for (int i = 0; i < 20000 && !done(); ++i) {
            engine::PlayerLoop::Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Steps frames until every task is done.
    template <typename... Tasks>
    static void Finish(const Tasks&... tasks) {
        StepUntil([&] { return (tasks.IsCompleted() && ...); });
        // Turns a timeout into a test failure. The assertion returns from this helper only, not
        // from the test that called it.
        ASSERT_TRUE((tasks.IsCompleted() && ...));
    }

    template <typename T>
    static std::shared_ptr<T> Await(engine::Task<std::shared_ptr<T>> task) {
        Finish(task);
        return task.Result();
    }

    // Serves body stamped kJan2024.
    void Serve(const std::string& path, std::string body) {
        // The handler keeps its own copy of the body, because it answers requests long after Serve
        // has returned.
        server->Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_header("Last-Modified", kJan2024);
            response.set_content(body, "application/octet-stream");
        });
    }

    std::vector<engine::testing::LocalHttpServer::LoggedRequest> Requests(const std::string& method) const {
        std::vector<engine::testing::LocalHttpServer::LoggedRequest> found;
        // The method must match exactly, so a HEAD request is not counted among the GETs.
        for (auto& request : server->requests())
            if (request.method == method) found.push_back(request);
        return found;
    }

    static std::filesystem::path CacheFolder(const std::string& folder = "default") {
        return std::filesystem::path(DepotraFileHelper::DataPath()) / folder;
    }
    static std::vector<std::string> CacheFiles(const std::string& folder = "default") {
        std::vector<std::string> names;
        // A folder that was never created counts as empty; iterating over it would throw.
        if (!std::filesystem::is_directory(CacheFolder(folder))) return names;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(folder)))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no set order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the contents are written
        // out before the caller goes on.
        std::ofstream(path, std::ios::binary) << contents;
    }
    static void SetEmbedList(const std::string& text) {
        // The asset is registered before the reload, so that the reload can pick up the new text.
        engine::Resources::Register("Depotra2/EmbedInfor",
                                    std::make_shared<engine::TextAsset>("EmbedInfor", text));
        DepotraFileHelper::LoadEmbedDataFiles();
    }

    // Created with the fixture object, so routes can already be added in a derived SetUp.
    std::unique_ptr<engine::testing::LocalHttpServer> server =
        std::make_unique<engine::testing::LocalHttpServer>();
};

}  // namespace Toolkit::Depotra2::testing
