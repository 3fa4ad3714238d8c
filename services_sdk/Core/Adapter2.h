#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services_sdk/Core/QTXInternal.h"
#include "services_sdk/Core/Status.h"

namespace QTX {

// An outside service plugged into the SDK. Each registers once, before the first scene, under an adapter id;
// the registry keeps one adapter per id, in registration order. Init's completion may arrive on any thread.
class Adapter2 : public QTXInternal, public std::enable_shared_from_this<Adapter2> {
public:
    static constexpr float kDefaultTimeout = 0.1f;

    int32_t initOrder = 0;
    bool enabled = true;
    std::string adapterId;
    std::string compatibleSDKVersion;

    // Starts the outside service; calls onComplete once, with success, from any thread at any later time.
    virtual void Init(std::function<void(bool)> onComplete) = 0;
    // The key that identifies the app to the outside service; may be empty.
    virtual std::string GetServiceKey() = 0;
    virtual float GetTimeoutInEditor() { return kDefaultTimeout; }
    virtual float GetTimeoutInRuntime() { return kDefaultTimeout; }
    virtual ConfigStatus configStatus() = 0;

    Status status() const { return _status.load(); }
    void setStatus(Status status) { _status = status; }
    bool IsReady() const { return status() == Status::Ready; }
    float Timeout();
    // None -> Initialize, then Ready or Failed when Init completes; any other status only warns.
    void InitSDK();

    // The asset's adapter field named id, registered under it when present and enabled.
    static bool Register(const std::string& id, const std::string& version);
    static std::shared_ptr<Adapter2> GetAdapterById(const std::string& id);
    // Null when not registered; an adapter of another kind throws std::bad_cast.
    template <typename TAdapter>
    static std::shared_ptr<TAdapter> GetAdapterById(const std::string& id) {
        auto adapter = GetAdapterById(id);
        if (!adapter) return nullptr;
        auto typed = std::dynamic_pointer_cast<TAdapter>(adapter);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    template <typename TAdapter>
    static std::shared_ptr<TAdapter> GetAdapter() {
        for (const auto& [id, adapter] : adapterMap()) {
            if (auto typed = std::dynamic_pointer_cast<TAdapter>(adapter)) return typed;
        }
        return nullptr;
    }
    template <typename TAdapter = Adapter2>
    static std::vector<std::shared_ptr<TAdapter>> GetAllAdapter() {
        std::vector<std::shared_ptr<TAdapter>> all;
        for (const auto& [id, adapter] : adapterMap()) {
            if (auto typed = std::dynamic_pointer_cast<TAdapter>(adapter)) all.push_back(std::move(typed));
        }
        return all;
    }

    // The registry in registration order.
    static const std::vector<std::pair<std::string, std::shared_ptr<Adapter2>>>& adapterMap();
    // Empties the registry (a fresh process in tests); the adapters leave the callback hub.
    static void ResetRegistry();

private:
    std::atomic<Status> _status{Status::None};
};

}  // namespace QTX
