/*
 * Checks the options, starts the engine runtime on a fixed clock, loads the demo settings, runs
 * the demo scene for a set number of frames and prints the collected report as JSON. The report is
 * filled from two sides: the scene's objects record events while frames run, and the totals are
 * added afterwards.
 */
#include "app/DemoCommand.h"

#include <filesystem>
#include <iostream>

#include "app/DemoScene.h"
#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Storage/Prefs.h"

namespace app {

int RunDemo(const CommandLine& commandLine) {
    commandLine.CheckKnown({"data-dir", "frames", "persistent-dir"});
    const std::filesystem::path dataDir = commandLine.Require("data-dir");
    if (!std::filesystem::is_directory(dataDir)) throw UsageError("no data folder at " + dataDir.string());

    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::FixedClock>(1.0 / 60.0);
    options.resourcesRoot = dataDir / "Resources";
    options.streamingAssetsPath = dataDir;
    options.companyName = "RhythmGame";
    options.productName = "RhythmGame";
    if (const auto persistent = commandLine.Get("persistent-dir")) options.persistentDataPath = *persistent;
    engine::Runtime::Initialize(std::move(options));

    // Resources are looked up under the root handed to Initialize, so this has to follow it. The
    // loaded frame count is the default that --frames overrides.
    const auto settings = engine::Resources::Load<DemoSettings>("DemoSettings");
    if (!settings) throw std::runtime_error("the resource DemoSettings is missing or broken");
    const int frames = commandLine.GetInt("frames", settings->frames);
    if (frames < 0) throw UsageError("--frames cannot be negative");

    DemoReport report;
    RegisterDemoScene(report, *settings);
    engine::SceneManager::LoadScene("Demo");
    engine::PlayerLoop::Run(frames);
    // Frame count, time and preferences path come from the running engine, so they are read before
    // Shutdown. Printing waits until after it, so that events recorded during shutdown are still
    // in the report.
    report.frames = engine::Time::frameCount();
    report.time = engine::Time::time();
    report.preferencesFile = engine::Prefs::filePath().string();
    engine::Runtime::Shutdown();

    std::cout << engine::JsonSerializer::ToJson(report, true) << '\n';
    return 0;
}

}  // namespace app
