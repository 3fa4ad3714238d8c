#pragma once

#include <functional>
#include <utility>

#include "match_flow/VirtualCamera/Tweener.h"

namespace MatchFlow {

// A step that calls back and completes at once.
class VCamTweener_Callback final : public Tweener {
public:
    explicit VCamTweener_Callback(std::function<void()> callback) : Callback(std::move(callback)) {}

    std::function<void()> Callback;

    engine::Task<void> Tween(VCamSwitcher* vCamSwitcher, engine::CancellationToken token) override;
    void Dispose() override { Callback = nullptr; }
};

}  // namespace MatchFlow
