/*
 * Waits for the SDK's fetch callback, overwrites the shared configuration document with the
 * fetched JSON and lets the start-up step finish. A/B-test selection runs beside it as a separate,
 * unawaited task with its own copy of the JSON, because it may have to wait longer for the
 * live-operations client. Setup and the callback meet only through _isAdapterCallBacked.
 */
#include "startup/Init/FirebaseRemoteConfigInitializer.h"

#include <fmt/format.h>

#include <map>

#include <algorithm>
#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonTypes.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Text/AsciiCase.h"

namespace Startup {
namespace {}  // namespace

const char* FirebaseRemoteConfigInitializer::SourceName(RemoteConfigSource source) {
    switch (source) {
        case RemoteConfigSource::None:
            return "None";
        case RemoteConfigSource::Embed:
            return "Embed";
        case RemoteConfigSource::LocalCache:
            return "LocalCache";
        case RemoteConfigSource::Internet:
            return "Internet";
    }
    // Reached only by a value outside the four enumerators.
    return "None";
}

engine::Task<> FirebaseRemoteConfigInitializer::Setup(Callback callback) {
    co_await WaitForDependencies();
    // Registered after the dependencies are done, so the document is not overwritten by this step
    // before then.
    QTX::KelQTX::RemoteConfig::SetFetchCompleteCallback(
        engine::Delegate<RemoteConfigSource>(this, &FirebaseRemoteConfigInitializer::OnAdapterCallBack));
    // The flag is tested before the first wait, so a callback that has already run costs no frame;
    // the token ties the wait to this object's life.
    while (!_isAdapterCallBacked)
        co_await engine::NextFrame(GetCancellationTokenOnDestroy());
    SetIsDone(true);
    callback(this, true);
}

void FirebaseRemoteConfigInitializer::OnAdapterCallBack(RemoteConfigSource source) {
    const std::string json = QTX::KelQTX::RemoteConfig::GetConfigAsJsonString();
    engine::Debug::Log(
        fmt::format("[FirebaseRemoteConfigInitializer] OnAdapterCallBack | fireBaseRemoteJson |{}: {}",
                    SourceName(source), json));
    // A document that cannot be read keeps the defaults (logged by Overwrite); the step still ends.
    FirebaseConfig.Overwrite(json);
    // Forgotten, not awaited: a slow live-operations client must not hold back the loading bar or
    // the profile step, which depends on this one.
    ExternalABTestSetup(json).Forget();
    _isAdapterCallBacked = true;
}

// Takes the JSON by value because the coroutine can outlive the caller's string while it is
// suspended.
engine::Task<> FirebaseRemoteConfigInitializer::ExternalABTestSetup(std::string json) {
    if (_balancyInitializer) {
        const engine::Ref<BalancyInitializer> balancy = _balancyInitializer;
        // The dependency being done is not enough here, since that step reports success before the
        // client's first result. The wait ends on success, on failure, or when the step object is
        // gone; the last two are logged and selection still goes on.
        co_await engine::WaitUntil([balancy] { return !balancy || balancy->IsBalancyInitialized(); });
        if (!balancy || !balancy->IsBalancyInitializedSuccessfully())
            engine::Debug::LogError(
                "[FirebaseRemoteConfigInitializer] Balancy is not initialized successfully. Still trying to "
                "setup AB Test.");
    }
    // With exceptions switched off, unreadable text yields a discarded value; it fails is_object
    // below and leaves the selections empty.
    const engine::Json document = engine::Json::parse(json, nullptr, false);
    std::map<std::string, std::string> selections;
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            if (!key.starts_with(AB_TEST_PREFIX)) continue;
            // The key keeps its prefix, so a test's name must include it too. Non-string values
            // become their JSON text: a value of 2 selects the variant "2", and true selects
            // "true".
            selections[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    } else {
        engine::Debug::LogError(
            "[FirebaseRemoteConfigInitializer] The remote configuration is not a JSON object");
    }
    engine::Debug::Log(
        fmt::format("[FirebaseRemoteConfigInitializer] AB Test Map Count = {}", selections.size()));
    const auto client = engine::OutsideServices::LiveOps();
    const auto tests = client->GetAbTests();
    if (tests.empty()) {
        engine::Debug::Log("[Balancy]No AB Test Setup at Balancy.");
        co_return;
    }
    for (const auto& test : tests) {
        engine::Debug::Log("Check AB Test Name = " + test.Name);
        const auto selected = selections.find(test.Name);
        // A test without a selected variant is left alone, and the loop goes on with the next one.
        if (selected == selections.end()) {
            engine::Debug::Log("AB Test Name = " + test.Name + " is not found in Firebase.");
            continue;
        }
        const auto variant =
            std::find_if(test.Variants.begin(), test.Variants.end(), [&](const auto& candidate) {
                return engine::AsciiCase::Equals(candidate.Name, selected->second);
            });
        if (variant == test.Variants.end()) {
            engine::Debug::LogError("Variant Name = " + selected->second +
                                    " is not found in AB Test Name = " + test.Name);
            continue;
        }
        client->StartAbTest(test, *variant);
        engine::Debug::Log("Start AB Test Name = " + test.Name + " with Variant = " + variant->Name);
    }
}

}  // namespace Startup
