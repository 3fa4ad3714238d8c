#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Services/LiveOpsService.h"
#include "startup/Init/BalancyObjectEventHandler.h"
#include "startup/Init/Initializer.h"

namespace Startup {

// Starts the live-operations client and reports success at once; the client's first result (its ready
// callback, its readiness signal, or the time-out) is recorded for the A/B-test selection.
class BalancyInitializer final : public Initializer {
public:
    using Environment = engine::LiveOpsService::Environment;
    using PreInitType = engine::LiveOpsService::PreInitType;

    // The client's platform codes: distribution and device platform (Android).
    static constexpr int32_t DistributionPlatform = 11;
    static constexpr int32_t DevicePlatform = 11;

    struct BalancyInitSetting {
        std::string ProjectId;
        std::string PublicKey;
        Environment EnvironmentInUse = Environment::Production;
        Environment EditorEnvironmentInUse = Environment::Development;
        PreInitType PreInitType = PreInitType::LoadStaticDataAndLocalProfile;
        bool AutoLogin = false;
        bool OfflineMode = false;
        int32_t Timeout = 10;
        bool TimeoutIsError = false;

        Environment GetEnvironment() const { return EnvironmentInUse; }
        void SetEnvironment(Environment environment) { EnvironmentInUse = environment; }
        void SetEditorEnvironment(Environment) {}
    };

    static inline std::string BalancyStatus = "unset";
    static inline std::string BalancyEnv = "unset";

    BalancyInitSetting InitSetting;
    std::shared_ptr<BalancyObjectEventHandler> _balancyObjectEventHandler;
    // The local content document the client reads, and where the song media are served (empty: as linked).
    std::filesystem::path _contentPath;
    std::string _mediaBaseUrl;

    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool isDone) override { _isDone = isDone; }
    int32_t Weight() const override { return 100; }
    engine::Task<> Setup(Callback callback) override;

    bool IsBalancyInitialized() const { return _isBalancyInitialized.has_value(); }
    bool IsBalancyInitializedSuccessfully() const { return _isBalancyInitialized.value_or(false); }

    void SetEnvironment(Environment environment) { InitSetting.SetEnvironment(environment); }

    void CallOnBalancyInitialized(bool isSuccess);
    void OnSmartObjectsInitialized();
    engine::Task<> HandleInitializationTimeout(int32_t timeoutSeconds);

    static const char* EnvironmentName(Environment environment);

private:
    void OnReady(engine::LiveOpsService::InitResponse response);
    engine::Delegate<> ReadinessDelegate();

    bool _isDone = false;
    std::optional<bool> _isBalancyInitialized;
    std::unique_ptr<engine::CancellationTokenSource> _initializationTimeoutCts;
    int32_t _smartObjectInitializationCount = 0;
};

}  // namespace Startup
