#include "services_sdk/Core/KelQTXUserProfile.h"

#include <regex>
#include <thread>
#include <utility>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Async/BackgroundWork.h"
#include "platform/Storage/Prefs.h"
#include "platform/Text/Unicode.h"
#include "platform/Util/Guid.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/KeyChain.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/StoredCounter.h"

namespace QTX {

namespace {

constexpr std::string_view kSessionCounter = "[UserProfile] session count";

bool IsBlank(std::string_view text) {
    return engine::Unicode::IsEmptyOrWhiteSpace(text);
}

bool Matches(const std::string& value, const char* pattern) {
    if (IsBlank(value)) return false;
    return std::regex_search(value, std::regex(pattern, std::regex::ECMAScript));
}

// The platform's report: the engine's advertising identifier, answered from another thread as a native
// bridge would.
void DefaultAdvertisingIdFetcher(std::function<void(std::string)> onId) {
    std::thread([id = engine::SystemInfo::advertisingIdentifier(), onId = std::move(onId),
                 work = engine::BackgroundWork::Begin()] {
        engine::BackgroundWork::Between([&] { onId(id); });
    }).detach();
}

KelQTX::UserProfile::AdvertisingIdFetcher& fetcher() {
    static KelQTX::UserProfile::AdvertisingIdFetcher instance = DefaultAdvertisingIdFetcher;
    return instance;
}

void SaveIfDirtyStep() {
    KelQTX::User().SaveIfDirty();
}

}  // namespace

void KelQTX::UserProfile::SetAdvertisingIdFetcher(AdvertisingIdFetcher newFetcher) {
    fetcher() = newFetcher ? std::move(newFetcher) : AdvertisingIdFetcher(DefaultAdvertisingIdFetcher);
}

const std::string& KelQTX::UserProfile::UserId() {
    if (IsBlank(_userId)) UpdateUserId();
    return _userId;
}

void KelQTX::UserProfile::SetCheckedId(std::string& field, const std::string& value, const char* pattern,
                                       std::string_view name) {
    if (!Matches(value, pattern)) {
        QTXDebug::LogError("[UserProfile] Wrong format for " + std::string(name) + ". Value: " + value);
        return;
    }
    field = value;
    UpdateUserId();
}

void KelQTX::UserProfile::SetGAId(const std::string& value) {
    SetCheckedId(_gaid, value, ALPHANUMERIC_HYPHEN_PATTERN, "GAId");
}
void KelQTX::UserProfile::SetIDFA(const std::string& value) {
    SetCheckedId(_idfa, value, ALPHANUMERIC_HYPHEN_PATTERN, "IDFA");
}
void KelQTX::UserProfile::SetIDFV(const std::string& value) {
    SetCheckedId(_idfv, value, ALPHANUMERIC_HYPHEN_PATTERN, "IDFV");
}
void KelQTX::UserProfile::SetAndroidId(const std::string& value) {
    SetCheckedId(_androidId, value, ALPHANUMERIC_PATTERN, "AndroidId");
}
void KelQTX::UserProfile::SetPseudoId(const std::string& value) {
    SetCheckedId(_pseudoId, value, ALPHANUMERIC_PATTERN, "PseudoId");
}
void KelQTX::UserProfile::SetKelDeviceId(const std::string& value) {
    SetCheckedId(_kelDeviceId, value, ALPHANUMERIC_OPTIONAL_HYPHEN_PATTERN, "KelDeviceId");
}
void KelQTX::UserProfile::SetAppsFlyerId(const std::string& value) {
    if (engine::Application::isEditor()) {
        _appsFlyerId = value;
        UpdateUserId();
        return;
    }
    SetCheckedId(_appsFlyerId, value, NUMERIC_HYPHEN_PATTERN, "AppsFlyerId");
}
void KelQTX::UserProfile::SetInstallationId(const std::string& value) {
    SetCheckedId(_installationId, value, ALPHANUMERIC_PATTERN, "InstallationId");
}

void KelQTX::UserProfile::SetCountry(const std::string& value) {
    if (!Matches(value, COUNTRY_CODE_PATTERN)) return;
    _country = value;
    _dirty = true;
}

void KelQTX::UserProfile::SetQualitySetting(QTXDevice::QualitySetting value) {
    _qualitySetting = value;
    _dirty = true;
}

QTXDictionary& KelQTX::UserProfile::CollectAllUserIds() {
    const std::pair<const char*, const std::string*> ids[] = {
        {"idfa", &_idfa},
        {"idfv", &_idfv},
        {"gaid", &_gaid},
        {"android_id", &_androidId},
        {"pseudo_id", &_pseudoId},
        {"kel_device_id", &_kelDeviceId},
        {"appsflyer_id", &_appsFlyerId},
        {"installation_id", &_installationId},
    };
    for (const auto& [key, id] : ids) {
        if (!IsBlank(*id)) allUserIds.Set(key, *id);
    }
    return allUserIds;
}

void KelQTX::UserProfile::Save() {
    QTXFileUtils::SaveJsonToFile(*this, false);
}

void KelQTX::UserProfile::SaveIfDirty() {
    if (!_dirty) return;
    _dirty = false;
    Save();
}

void KelQTX::UserProfile::InitModule() {
    QTXFileUtils::LoadJsonFromFile(*this);
    SetAndroidId(engine::SystemInfo::deviceUniqueIdentifier());
    GetKelDeviceId();
    UpdateUserId();
    _session = StoredCounter::Next(_session, kSessionCounter);
    _dirty = true;
}

void KelQTX::UserProfile::GetKelDeviceId() {
    if (!_kelDeviceId.empty()) return;
    std::string id;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            // Only read: an older build of the game may have stored it.
            id = engine::Prefs::GetString(KEL_DEVICE_ID_KEY);
            if (id.empty()) id = engine::SystemInfo::deviceUniqueIdentifier();
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            id = KeyChain::GetKeyChain(KEL_DEVICE_ID_KEY);
            if (id.empty()) {
                id = engine::Guid::NewGuid().ToString();
                KeyChain::SetKeyChain(KEL_DEVICE_ID_KEY, id);
            }
            break;
        default:
            id = engine::SystemInfo::deviceUniqueIdentifier();
            break;
    }
    SetKelDeviceId(id);
    QTXDebug::Log("[UserProfile] Generate kel_device_id: " + _kelDeviceId);
    Save();
}

void KelQTX::UserProfile::UpdateUserId() {
    _dirty = true;
    const std::pair<const std::string*, const char*> sources[] = {
        {&_gaid, "GAID-"},       {&_pseudoId, "FRB-"},   {&_androidId, "ADR-"},
        {&_kelDeviceId, "KEL-"}, {&_appsFlyerId, "AF-"}, {&_installationId, "INS-"},
    };
    for (const auto& [id, prefix] : sources) {
        if (IsBlank(*id)) continue;
        SetUserId(prefix + *id);
        return;
    }
}

void KelQTX::UserProfile::SetUserId(const std::string& value) {
    if (value == _userId) return;
    _userId = value;
    QTXDebug::Log("QTX UserID Updated: " + value);
    KelQTX::NotifyUserIdChanged(value);
    _dirty = true;
    if (KelQTX::isReady()) SendMapUserId();
}

void KelQTX::UserProfile::StartModule() {
    GetAdvertisingId();
    QTXDebug::Log("[UserProfile] user_id: " + _userId);
    QTXUtils::OnFrameUpdate(engine::Delegate<>(&SaveIfDirtyStep));
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    const std::string& advertisingId = android ? _gaid : _idfa;
    const bool allKnown = !_appsFlyerId.empty() && !advertisingId.empty() && !_pseudoId.empty();
    QTXUtils::DelayCall(allKnown ? 0.0f : 1.0f, [] { KelQTX::User().SendMapUserId(); });
}

void KelQTX::UserProfile::SendMapUserId() {
    KelQTX::Analytics::LogEvent("map_user_id", CollectAllUserIds()).OnlyTo({AdapterID::FirebaseAnalytics});
}

void KelQTX::UserProfile::GetAdvertisingId() {
    fetcher()([](std::string id) {
        QTXUtils::DelayCall(0.0f, [id = std::move(id)] { KelQTX::User().SetAdvertisingID(id); });
    });
}

void KelQTX::UserProfile::SetAdvertisingID(const std::string& id) {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            if (Matches(id, ALPHANUMERIC_HYPHEN_PATTERN))
                SetGAId(id);
            else
                QTXDebug::LogWarning("[UserProfile] Wrong format for GAId. Value: " + id);
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            if (Matches(id, ALPHANUMERIC_HYPHEN_PATTERN))
                SetIDFA(id);
            else
                QTXDebug::LogWarning("[UserProfile] Wrong format for IDFA. Value: " + id);
            break;
        default:
            break;
    }
}

void KelQTX::UserProfile::FromJson(const engine::JsonReader& reader) {
    reader.Read("_qualitySetting", _qualitySetting);
    reader.Read("_userId", _userId);
    reader.Read("_gaid", _gaid);
    reader.Read("_idfa", _idfa);
    reader.Read("_idfv", _idfv);
    reader.Read("_androidId", _androidId);
    reader.Read("_pseudoId", _pseudoId);
    reader.Read("_kelDeviceId", _kelDeviceId);
    reader.Read("_appsFlyerId", _appsFlyerId);
    reader.Read("_installationId", _installationId);
    reader.Read("_session", _session);
    _session = StoredCounter::Checked(_session, kSessionCounter);
    reader.Read("_country", _country);
}

void KelQTX::UserProfile::ToJson(engine::JsonWriter& writer) const {
    writer.Write("_qualitySetting", static_cast<int32_t>(_qualitySetting));
    writer.Write("_userId", _userId);
    writer.Write("_gaid", _gaid);
    writer.Write("_idfa", _idfa);
    writer.Write("_idfv", _idfv);
    writer.Write("_androidId", _androidId);
    writer.Write("_pseudoId", _pseudoId);
    writer.Write("_kelDeviceId", _kelDeviceId);
    writer.Write("_appsFlyerId", _appsFlyerId);
    writer.Write("_installationId", _installationId);
    writer.Write("_session", _session);
    writer.Write("_country", _country);
}

}  // namespace QTX
