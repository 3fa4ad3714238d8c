#include "services_sdk/Core/KelQTX.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

KelQTX* KelQTX::instance() {
    return _instance.get();
}

std::thread::id KelQTX::mainThreadId() {
    return _mainThreadId.load();
}

float KelQTX::time() {
    return static_cast<float>(_time.load());
}

float KelQTX::realtimeSinceStartup() {
    return static_cast<float>(_realtimeSinceStartup.load());
}

double KelQTX::realtimeSinceStartupAsDouble() {
    return _realtimeSinceStartup.load();
}

QTXEngineCallback& KelQTX::engineCallbacks() {
    static QTXEngineCallback hub;
    return hub;
}

QTXDispatcher& KelQTX::dispatcher() {
    static QTXDispatcher instance;
    return instance;
}

QTXDevice& KelQTX::Device() {
    static QTXDevice instance;
    return instance;
}

bool KelQTX::isLive() const {
    return _instance.get() == this;
}

void KelQTX::Awake() {
    if (_instance && _instance.get() != this) {
        QTXDebug::LogWarning("multiple instance found!");
        Destroy(this);
        return;
    }
    _instance = this;
    _mainThreadId = std::this_thread::get_id();
    engine::DontDestroyOnLoad(gameObject());
    engine::PlayerLoop::AppendStep(engine::LoopPhase::EndOfFrame, std::string(kEndOfFrameMarker), [] {
        auto& hub = engineCallbacks();
        hub.Invoke(hub.OnEndOfFrame);
    });
}

void KelQTX::Update() {
    if (!isLive()) return;
    _time = engine::Time::timeAsDouble();
    _realtimeSinceStartup = engine::Time::realtimeSinceStartupAsDouble();
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnFrameUpdate);
    hub.Invoke(hub.DoOnceNextFrame);
}

void KelQTX::LateUpdate() {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnLateUpdate);
}

void KelQTX::OnDestroy() {
    if (_instance.get() != this) return;
    _instance.reset();
    _mainThreadId = std::thread::id();
    engine::PlayerLoop::RemoveStep(engine::LoopPhase::EndOfFrame, kEndOfFrameMarker);
}

void KelQTX::OnApplicationPause(bool paused) {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnAppPause, paused);
}

void KelQTX::OnApplicationFocus(bool focused) {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnAppFocus, focused);
}

void KelQTX::OnApplicationQuit() {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnAppQuit);
}

}  // namespace QTX
