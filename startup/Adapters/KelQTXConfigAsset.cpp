/*
 * Fills the adapter objects from the configuration document and registers their fields by id for
 * the SDK's lookup by name. Load registers the fields first and reads the resource afterwards. An
 * adapter needs its line in both FromJson and RegisterFields, under the same id.
 */
#include "startup/Adapters/KelQTXConfigAsset.h"

#include "platform/Assets/Resources.h"
#include "services_sdk/Utils/QTXReflection.h"

namespace {

template <typename Adapter>
void ReadAdapter(const engine::JsonReader& reader, const char* id, const std::shared_ptr<Adapter>& adapter) {
    // The existing object is read into, not replaced, so an id the document lacks leaves the
    // adapter built by the field's initialiser. KeyPath lets errors inside the adapter name their
    // full key.
    if (const engine::Json* value = reader.Find(id))
        engine::JsonReader(*value, reader.KeyPath(id)).ReadValue(*adapter);
}

template <auto Field>
void RegisterAdapterField(const char* id) {
    // Field is a template argument, so the lambda needs no capture.
    QTX::QTXReflection::RegisterField<KelQTXConfigAsset, std::shared_ptr<QTX::Adapter2>>(
        id, [](const KelQTXConfigAsset& asset) { return std::shared_ptr<QTX::Adapter2>(asset.*Field); });
}

}  // namespace

void KelQTXConfigAsset::FromJson(const engine::JsonReader& reader) {
    ConfigAsset::FromJson(reader);
    ReadAdapter(reader, "AppsFlyer", AppsFlyer);
    ReadAdapter(reader, "FirebaseAnalytics", FirebaseAnalytics);
    ReadAdapter(reader, "FirebaseRemoteConfig", FirebaseRemoteConfig);
    ReadAdapter(reader, "IronSource", IronSource);
}

void KelQTXConfigAsset::RegisterFields() {
    RegisterAdapterField<&KelQTXConfigAsset::AppsFlyer>("AppsFlyer");
    RegisterAdapterField<&KelQTXConfigAsset::FirebaseAnalytics>("FirebaseAnalytics");
    RegisterAdapterField<&KelQTXConfigAsset::FirebaseRemoteConfig>("FirebaseRemoteConfig");
    RegisterAdapterField<&KelQTXConfigAsset::IronSource>("IronSource");
}

std::shared_ptr<KelQTXConfigAsset> KelQTXConfigAsset::Load() {
    RegisterFields();
    return engine::Resources::Load<KelQTXConfigAsset>(QTX::ConfigAsset::kResourceName);
}
