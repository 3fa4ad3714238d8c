#pragma once

#include <string>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Core/Ref.h"
#include "services_sdk/Core/KelQTXRemoteConfig.h"
#include "startup/Init/BalancyInitializer.h"
#include "startup/Init/Initializer.h"

namespace Startup {

// The start-up step that applies the remote configuration to the process's one document when the services
// SDK's fetch ends, then starts the live-content A/B tests the configuration selects.
class FirebaseRemoteConfigInitializer final : public PlainInitializer {
public:
    using RemoteConfigSource = QTX::KelQTX::RemoteConfigSource;

    // Remote keys with this prefix select live-content A/B test variants.
    static constexpr const char* AB_TEST_PREFIX = "ABTest_";

    static inline GameSettings::FirebaseConfig& FirebaseConfig =
        GameSettings::RemoteConfigDocument::FirebaseConfig;

    // The live-content step whose result gates the A/B tests; none skips the wait.
    engine::Ref<BalancyInitializer> _balancyInitializer;

    int32_t Weight() const override { return 50; }
    engine::Task<> Setup(Callback callback) override;

    void OnAdapterCallBack(RemoteConfigSource source);
    engine::Task<> ExternalABTestSetup(std::string json);

    static const char* SourceName(RemoteConfigSource source);

private:
    bool _isAdapterCallBacked = false;
};

}  // namespace Startup
