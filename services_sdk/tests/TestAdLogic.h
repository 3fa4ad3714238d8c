#pragma once

#include <functional>

#include "services_sdk/Ad/AdLogic.h"

namespace QTX::testing {

// A mediation the test drives: readiness is a flag, requests and shows are counted, and a show runs what
// the test hands it (nothing by default: the ad never reports back).
class TestAdLogic final : public AdLogic {
public:
    explicit TestAdLogic(AdType type) : _type(type) {}

    bool ready = false;
    int requests = 0;
    int shows = 0;
    std::function<void(TestAdLogic&)> onRequest;
    std::function<void(TestAdLogic&)> onShow;

    AdType adType() const override { return _type; }
    bool isAdReady() override { return ready; }
    void RequestAd() override {
        ++requests;
        if (onRequest) onRequest(*this);
    }
    void ShowAd() override {
        ++shows;
        if (onShow) onShow(*this);
    }

    // The mediation loads an ad and says so.
    void Load() {
        ready = true;
        OnAdLoadSuccess();
    }

private:
    const AdType _type;
};

}  // namespace QTX::testing
