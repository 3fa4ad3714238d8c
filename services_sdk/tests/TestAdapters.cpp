/*
 * Registers, for a fixed list of names, a reflection getter that looks the name up in the asset's
 * adapter map.
 */
#include "services_sdk/tests/TestAdapters.h"

#include "services_sdk/Utils/QTXReflection.h"

namespace QTX::testing {

void TestConfigAsset::RegisterFields() {
    for (const char* name : {"A", "B", "C", "Late", "Disabled", "Missing", "FirebaseAnalytics", "AppsFlyer",
                             "IronSource", "FirebaseRemoteConfig"}) {
        QTXReflection::RegisterField<TestConfigAsset, std::shared_ptr<Adapter2>>(
            name,
            [key = std::string(name)](const TestConfigAsset& asset) -> const std::shared_ptr<Adapter2>& {
                // The getter returns a reference, so the empty pointer for an absent name must
                // outlive the call.
                static const std::shared_ptr<Adapter2> none;
                const auto found = asset.adapters.find(key);
                return found == asset.adapters.end() ? none : found->second;
            });
    }
}

}  // namespace QTX::testing
