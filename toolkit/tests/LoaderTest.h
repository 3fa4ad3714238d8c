#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
inline constexpr const char* kJan2024Ticks = "638396640000000000";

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
        server.reset();
        AWebRequestHandle::ClearAllCache();
        EngineTest::TearDown();
    }

    // Steps frames (yielding to the transfer threads) until every task is done.
    template <typename... Tasks>
    static void Finish(const Tasks&... tasks) {
        for (int i = 0; i < 20000 && !(tasks.IsCompleted() && ...); ++i) {
            engine::PlayerLoop::Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE((tasks.IsCompleted() && ...));
    }

    template <typename T>
    static std::shared_ptr<T> Await(engine::Task<std::shared_ptr<T>> task) {
        Finish(task);
        return task.Result();
    }

    std::vector<engine::testing::LocalHttpServer::LoggedRequest> Requests(const std::string& method) const {
        std::vector<engine::testing::LocalHttpServer::LoggedRequest> found;
        for (auto& request : server->requests())
            if (request.method == method) found.push_back(request);
        return found;
    }

    static std::filesystem::path CacheFolder(const std::string& folder = "default") {
        return std::filesystem::path(DepotraFileHelper::DataPath()) / folder;
    }
    static std::vector<std::string> CacheFiles(const std::string& folder = "default") {
        std::vector<std::string> names;
        if (!std::filesystem::is_directory(CacheFolder(folder))) return names;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }
    static void SetEmbedList(const std::string& text) {
        engine::Resources::Register("Depotra2/EmbedInfor",
                                    std::make_shared<engine::TextAsset>("EmbedInfor", text));
        DepotraFileHelper::LoadEmbedDataFiles();
    }

    std::unique_ptr<engine::testing::LocalHttpServer> server =
        std::make_unique<engine::testing::LocalHttpServer>();
};

}  // namespace Toolkit::Depotra2::testing
