#pragma once

#include <cstdint>
#include <vector>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/App/SystemInfo.h"

namespace Match {

// The frame-rate policy of a match: as many frames as the display refreshes, and on a fast display driven
// by a slow processor half the rendering resolution to hold that rate. Stateless.
class CVPGamePerformance final {
public:
    static constexpr int32_t RefreshRateThreshold = 60;
    static constexpr int32_t ProcessorFrequencyThreshold = 2400;
    static constexpr float ResolutionScale = 0.5f;

    static void OnGameStart() {
        const int32_t refreshRate = CurrentRefreshRate();
        const bool reduce = refreshRate > RefreshRateThreshold &&
                            engine::SystemInfo::processorFrequency() < ProcessorFrequencyThreshold;
        engine::Application::setTargetFrameRate(refreshRate);
        if (!reduce) return;
        const std::vector<engine::Resolution> resolutions = engine::Screen::resolutions();
        if (resolutions.empty()) return;
        const engine::Resolution& full = resolutions.front();
        engine::Screen::SetResolution(
            static_cast<int32_t>(ResolutionScale * static_cast<float>(full.width)),
            static_cast<int32_t>(ResolutionScale * static_cast<float>(full.height)));
    }

    static void OnGameEnd() {
        const std::vector<engine::Resolution> resolutions = engine::Screen::resolutions();
        if (resolutions.empty()) return;
        const engine::Resolution& full = resolutions.front();
        if (engine::Screen::width() >= full.width && engine::Screen::height() >= full.height) return;
        engine::Screen::SetResolution(full.width, full.height);
        engine::Application::setTargetFrameRate(CurrentRefreshRate());
    }

private:
    // Truncated, so a 59.94 Hz display gives 59.
    static int32_t CurrentRefreshRate() {
        return static_cast<int32_t>(engine::Screen::currentResolution().refreshRate);
    }
};

}  // namespace Match
