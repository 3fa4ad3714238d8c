/*
 * Builds and takes down the surroundings the ad tests share. SetUp puts a config with an ad
 * adapter in place, starts the facade and the ad module, then attaches listeners that append
 * dispatcher events to _events. Count reads that list, StepUntil drives frames until a condition
 * holds, and Last looks at the log.
 */
#include "services_sdk/tests/AdTestSupport.h"

#include <algorithm>

#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Core/Adapter2.h"

namespace QTX::testing {

void AdTest::SetUp() {
    SdkTest::SetUp();
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TestConfigAsset::RegisterFields();
    _config = std::make_shared<TestConfigAsset>();
    _config->common.logLevel = LogLevel::Verbose;
    _adapter = std::make_shared<TestAdAdapter>();
    _config->adapters["IronSource"] = _adapter;
    engine::Resources::Register("KelQTXConfig", _config);
    // The adapter is looked up in the config by its id, so the config entry and the resource must
    // be in place first. A failed ASSERT leaves SetUp at once, and the test body is then skipped.
    ASSERT_TRUE(Adapter2::Register("IronSource", "8.3.0"));
    CreateFacade();
    KelQTX::Ads::InitModule();

    // Listeners are attached after InitModule, so events sent during it are not recorded. The
    // three loops differ in what the event passes: nothing, a status or a bool. A listener's
    // signature has to fit its event.
    auto& dispatcher = KelQTX::dispatcher();
    for (const char* name :
         {KelQTX::Event::INTER_REQUEST, KelQTX::Event::REWARD_REQUEST, KelQTX::Event::INTER_SHOW_CALLED,
          KelQTX::Event::REWARD_VIDEO_SHOW_CALLED, KelQTX::Event::INTER_SHOW_READY,
          KelQTX::Event::REWARD_VIDEO_SHOW_READY, KelQTX::Event::INTER_SHOW_BEGIN,
          KelQTX::Event::REWARD_VIDEO_SHOW_BEGIN, KelQTX::Event::BANNER_SHOW}) {
        dispatcher.AddListener(name, QTXDispatcher::Listener::Lambda(
                                         [this, event = std::string(name)] { _events.push_back(event); }));
    }
    for (const char* name :
         {KelQTX::Event::INTER_SHOW_NOT_READY, KelQTX::Event::REWARD_VIDEO_SHOW_NOT_READY}) {
        dispatcher.AddListener(
            name, QTXDispatcher::Listener::Lambda([this, event = std::string(name)](AdShowReadyStatus s) {
                _events.push_back(event + " " + std::string(ToString(s)));
            }));
    }
    for (const char* name : {KelQTX::Event::INTER_SHOW_END, KelQTX::Event::REWARD_VIDEO_SHOW_END}) {
        dispatcher.AddListener(name,
                               QTXDispatcher::Listener::Lambda([this, event = std::string(name)](bool shown) {
                                   _events.push_back(event + (shown ? " true" : " false"));
                               }));
    }
}

void AdTest::TearDown() {
    // The engines stop their routines before the registry lets go of the adapter.
    _adapter.reset();
    _config.reset();
    engine::Resources::Register("KelQTXConfig", nullptr);
    SdkTest::TearDown();
}

// The check comes before the step, so a condition that already holds costs no frame. With frames =
// 3 there are at most 3 steps and 4 checks; with 0 there is one check and no step.
bool AdTest::StepUntil(const std::function<bool()>& check, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (check()) return true;
        Step();
    }
    return check();
}

// Compares whole entries, so an event with an argument is counted only when the argument is given
// too, as in the name followed by " true".
int AdTest::Count(const std::string& event) const {
    return static_cast<int>(std::count(_events.begin(), _events.end(), event));
}

std::string AdTest::Last(engine::LogType type) const {
    const auto lines = Lines(type);
    return lines.empty() ? std::string() : lines.back();
}

}  // namespace QTX::testing
