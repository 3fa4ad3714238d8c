/*
 * Keeps the list of registered adapters and drives each one's start. Register takes the adapter
 * from the configuration asset's field of the same name, stamps it with its id and version,
 * connects it to the engine callbacks and appends it to the registry. InitSDK later moves it
 * through its statuses. The registry shares ownership of the adapters, while the callback hub is
 * handed plain pointers, so the two must be kept in step.
 */
#include "services_sdk/Core/Adapter2.h"

#include "platform/App/Application.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXReflection.h"

namespace QTX {

namespace {
std::vector<std::pair<std::string, std::shared_ptr<Adapter2>>>& registry() {
    static std::vector<std::pair<std::string, std::shared_ptr<Adapter2>>> adapters;
    return adapters;
}
}  // namespace

float Adapter2::Timeout() {
    return engine::Application::isEditor() ? GetTimeoutInEditor() : GetTimeoutInRuntime();
}

void Adapter2::InitSDK() {
    if (status() != Status::None) {
        QTXDebug::LogWarning(
            engine::Format::String("InitSDK() - Invalid Adapter <{0}> status (expect <None>, got: <{1}>)",
                                   adapterId, std::string(ToString(status()))));
        return;
    }
    // Set before Init, which may complete at once; set afterwards, it would overwrite Ready or
    // Failed with Initialize. A second InitSDK call, even after Failed, stops at the check above.
    setStatus(Status::Initialize);
    // A late completion may arrive after the adapter is gone; it only writes the status of a live one.
    Init([self = weak_from_this()](bool success) {
        if (const auto alive = self.lock()) alive->setStatus(success ? Status::Ready : Status::Failed);
    });
}

bool Adapter2::Register(const std::string& id, const std::string& version) {
    if (GetAdapterById(id)) {
        QTXDebug::LogWarning("Duplicated Adapter id registered <" + id + ">");
        return false;
    }
    QTXDebug::Log("Registering Adapter<" + id + ">");
    const auto config = KelQTX::Config();
    std::shared_ptr<Adapter2> adapter;
    if (config)
        adapter = QTXReflection::GetFieldValue<std::shared_ptr<Adapter2>>(config.get(), id).value_or(nullptr);
    // Reached with null both when no configuration is loaded and when the asset has no such field
    // or an empty one.
    if (!adapter) {
        QTXDebug::LogWarning("Adapter <" + id + "> == null in ConfigAsset? (non-serialized?)");
        return false;
    }
    // A disabled adapter is skipped without a warning and gets no id, callbacks or registry entry.
    if (!adapter->enabled) return false;
    adapter->adapterId = id;
    adapter->compatibleSDKVersion = version;
    // Must precede the emplace_back, whose std::move leaves adapter null.
    KelQTX::engineCallbacks().AddObserver(adapter.get());
    registry().emplace_back(id, std::move(adapter));
    return true;
}

std::shared_ptr<Adapter2> Adapter2::GetAdapterById(const std::string& id) {
    for (const auto& [key, adapter] : registry()) {
        if (key == id) return adapter;
    }
    return nullptr;
}

const std::vector<std::pair<std::string, std::shared_ptr<Adapter2>>>& Adapter2::adapterMap() {
    return registry();
}

void Adapter2::ResetRegistry() {
    // Observers leave before the clear, since dropping the last shared_ptr would leave the hub
    // with a dangling pointer.
    for (const auto& [id, adapter] : registry())
        KelQTX::engineCallbacks().RemoveObserver(adapter.get());
    registry().clear();
}

}  // namespace QTX
