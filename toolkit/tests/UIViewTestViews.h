#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/Async/Waits.h"
#include "toolkit/UIViewManager/UIView.h"

namespace Toolkit::Views::testing {

// A view that records its steps; its before steps can take frames, to catch jobs mid-way.
class RecordingView : public UIView {
public:
    std::vector<std::string> calls;
    std::vector<std::any> lastData;
    int beforeShowFrames = 0;
    int beforeHideFrames = 0;

    // Leaves the token alone on purpose: the job must end it all the same.
    engine::Task<void> BeforeShow(ViewData data, engine::CancellationToken) override {
        calls.push_back("BeforeShow");
        lastData.assign(data.begin(), data.end());
        for (int i = 0; i < beforeShowFrames; ++i)
            co_await engine::NextFrame();
    }
    engine::Task<void> AfterShow(ViewData, engine::CancellationToken) override {
        calls.push_back("AfterShow");
        co_return;
    }
    engine::Task<void> BeforeHide(engine::CancellationToken cancel) override {
        calls.push_back("BeforeHide");
        for (int i = 0; i < beforeHideFrames; ++i)
            co_await engine::NextFrame(cancel);
    }
    engine::Task<void> AfterHide(engine::CancellationToken) override {
        calls.push_back("AfterHide");
        co_return;
    }
    void OnViewBecomeTop() override { calls.push_back("BecomeTop"); }
    void OnViewReceiveBackKey() override { calls.push_back("BackKey"); }
};

}  // namespace Toolkit::Views::testing
