/*
 * Starts the live-ops client and settles once whether it came up. Setup subscribes to the
 * readiness event, starts a timeout and launches the initialization, then reports itself done
 * without waiting for the outcome. The ready callback, the smart-objects event and the timeout
 * compete to settle that outcome, and the first one wins. They share _isBalancyInitialized, an
 * optional that is empty while nothing is decided.
 */
#include "startup/Init/BalancyInitializer.h"

#include <fmt/format.h>

#include "platform/App/Application.h"
#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "platform/Services/OutsideServices.h"
#include "profile/Config/Main.h"

namespace Startup {

const char* BalancyInitializer::EnvironmentName(Environment environment) {
    switch (environment) {
        case Environment::Development:
            return "Development";
        case Environment::Stage:
            return "Stage";
        case Environment::Production:
            return "Production";
    }
    return "Production";
}

engine::Delegate<> BalancyInitializer::ReadinessDelegate() {
    // Built anew for each += and -=, so removal relies on delegates with the same object and
    // method comparing equal.
    return engine::Delegate<>(this, &BalancyInitializer::OnSmartObjectsInitialized);
}

engine::Task<> BalancyInitializer::Setup(Callback callback) {
    if (IsBalancyInitializedSuccessfully()) {
        SetIsDone(true);
        callback(this, true);
        co_return;
    }
    // A new attempt must start undecided, because CallOnBalancyInitialized ignores results once a
    // value is held. The signal count restarts too, since the two-signal rule applies per attempt.
    _isBalancyInitialized.reset();
    _smartObjectInitializationCount = 0;
    if (_initializationTimeoutCts) _initializationTimeoutCts->Cancel();
    engine::Debug::Log("Platform: Android");
    engine::Debug::Log("Device Platform: Android");
    const auto client = engine::OutsideServices::LiveOps();
    if (_balancyObjectEventHandler) {
        client->RegisterListener(_balancyObjectEventHandler);
        // Removing before adding keeps a single subscription when Setup runs again. A doubled one
        // would count the first signal twice and pass the two-signal test too early.
        _balancyObjectEventHandler->SmartObjectsInitializedEvent -= ReadinessDelegate();
        _balancyObjectEventHandler->SmartObjectsInitializedEvent += ReadinessDelegate();
    }
    // Not awaited: the timeout runs beside the initialization and is cancelled once a result
    // arrives.
    HandleInitializationTimeout(InitSetting.Timeout).Forget();

    engine::LiveOpsService::AppConfig clientConfig;
    clientConfig.gameId = InitSetting.ProjectId;
    clientConfig.publicKey = InitSetting.PublicKey;
    clientConfig.distributionPlatform = DistributionPlatform;
    clientConfig.environment = InitSetting.EnvironmentInUse;
    clientConfig.devicePlatform = DevicePlatform;
    clientConfig.preInit = InitSetting.PreInitType;
    // The callback may arrive after this object is destroyed, so it holds a Ref and checks it
    // instead of using a bare this.
    clientConfig.onReadyCallback = [self = engine::Ref<BalancyInitializer>(this)](auto response) {
        if (self) self->OnReady(response);
    };
    LiveContent::Main::Init({_contentPath, {}, _mediaBaseUrl}, std::move(clientConfig));

    // Done and true here mean the initialization was launched; its result is settled separately.
    SetIsDone(true);
    callback(this, true);
}

void BalancyInitializer::OnReady(engine::LiveOpsService::InitResponse response) {
    // If the outcome is already settled, this call changes nothing and the response only reaches
    // the log.
    CallOnBalancyInitialized(response.success);
    const auto client = engine::OutsideServices::LiveOps();
    engine::Debug::Log("[BalancyManager] USER : " + client->GetUserProfileId());
    engine::Debug::Log(std::string("[BalancyManager] Init Result : ") +
                       (response.success ? "True" : "False"));
    engine::Debug::Log(std::string("[BalancyManager] Environment : ") +
                       EnvironmentName(InitSetting.EnvironmentInUse));
    if (!response.success) client->PrintAllErrors();
}

void BalancyInitializer::OnSmartObjectsInitialized() {
    ++_smartObjectInitializationCount;
    if (InitSetting.PreInitType == PreInitType::LoadStaticDataAndLocalProfile) {
        // The first signal only says the local copy is up; the second one follows the server's answer.
        if (_smartObjectInitializationCount < 2) return;
        engine::Debug::Log("[BalancyManager] OnSmartObjectsInitialized by second call");
    } else {
        engine::Debug::Log("[BalancyManager] OnSmartObjectsInitialized");
    }
    CallOnBalancyInitialized(true);
}

void BalancyInitializer::CallOnBalancyInitialized(bool isSuccess) {
    // Tests whether a value is held, not whether it is true, so an earlier failure also blocks a
    // later success.
    if (_isBalancyInitialized) return;
    // The timeout stores its result without looking for an earlier one, so it has to be cancelled
    // before the outcome is written.
    if (_initializationTimeoutCts) _initializationTimeoutCts->Cancel();
    _isBalancyInitialized = isSuccess;
    BalancyStatus = isSuccess ? "success" : "failed";
    BalancyEnv = EnvironmentName(InitSetting.EnvironmentInUse);
    if (_balancyObjectEventHandler)
        _balancyObjectEventHandler->SmartObjectsInitializedEvent -= ReadinessDelegate();
}

engine::Task<> BalancyInitializer::HandleInitializationTimeout(int32_t timeoutSeconds) {
    if (_initializationTimeoutCts) _initializationTimeoutCts->Cancel();
    // Linked to the object's destruction, so the delay ends either by an explicit Cancel or when
    // the object goes away.
    _initializationTimeoutCts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    const engine::CancellationToken token = _initializationTimeoutCts->token();
    const engine::Ref<BalancyInitializer> self(this);
    try {
        co_await engine::Delay(timeoutSeconds, engine::DelayType::DeltaTime, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Checked again after the delay, because the object may have gone or the outcome been settled
    // before this coroutine resumes.
    if (!self || token.IsCancellationRequested()) co_return;
    // With TimeoutIsError off, running out of time counts as success, and a later failed response
    // no longer changes that.
    const bool result = !InitSetting.TimeoutIsError;
    engine::Debug::Log(std::string("[BalancyManager] HandleInitializationTimeout: ") +
                       (result ? "True" : "False"));
    _isBalancyInitialized = result;
}

}  // namespace Startup
