#pragma once

#include <atomic>
#include <thread>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "services_sdk/Internal/QTXDispatcher.h"
#include "services_sdk/Internal/QTXEngineCallback.h"
#include "services_sdk/Utils/QTXDevice.h"

namespace QTX {

// The SDK's single long-lived scene component and its static entry points. The component copies the frame
// times for other threads and drives the callback hub from the engine's frame loop and application events;
// routines of the SDK run on it.
class KelQTX final : public engine::Behaviour {
public:
    class Hook;

    // The live component, or null.
    static KelQTX* instance();
    // The thread that created the live component; no thread (a default id) before it exists.
    static std::thread::id mainThreadId();
    // Copies of the frame's time and real time, taken at the start of each of the component's frames.
    static float time();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static QTXEngineCallback& engineCallbacks();
    static QTXDispatcher& dispatcher();
    static QTXDevice& Device();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // A second component waits for its deferred destroy without driving anything.
    bool isLive() const;

    static constexpr std::string_view kEndOfFrameMarker = "KelQTX.EndOfFrame";

    static inline engine::Ref<KelQTX> _instance;
    // Read from any thread.
    static inline std::atomic<std::thread::id> _mainThreadId{};
    static inline std::atomic<double> _time{0};
    static inline std::atomic<double> _realtimeSinceStartup{0};
};

}  // namespace QTX
