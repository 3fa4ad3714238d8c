#pragma once

#include "platform/Services/OutsideService.h"
#include "services_sdk/Ad/AdLogic.h"

namespace app {

// One full-screen format of the stand-in mediation: a request loads an ad that is ready on the next frame;
// a show records itself and reports at once, like the mediation's editor mode (a rewarded video pays out
// with the configured success rate).
class StandInAdLogic final : public QTX::AdLogic {
public:
    StandInAdLogic(QTX::AdType type, engine::OutsideService& service) : _type(type), _service(service) {}

    QTX::AdType adType() const override { return _type; }
    bool isAdReady() override { return _ready; }
    void RequestAd() override;
    void ShowAd() override;

private:
    const QTX::AdType _type;
    engine::OutsideService& _service;
    bool _ready = false;
};

}  // namespace app
