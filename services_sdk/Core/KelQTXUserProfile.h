#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/QTXDevice.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// Who the user is: device and advertising ids, one derived user id with a prefix that says where it came
// from, a launch counter, the country and a quality setting. Kept in the SDK file "UserProfile". Main thread.
class KelQTX::UserProfile {
public:
    static constexpr const char* kClassName = "UserProfile";
    static constexpr const char* ALPHANUMERIC_HYPHEN_PATTERN = R"(^(?=.*\d)(?=.*[a-zA-Z])(?=.*-).+$)";
    static constexpr const char* ALPHANUMERIC_PATTERN = R"(^(?=.*\d)(?=.*[a-zA-Z])[a-zA-Z\d]+$)";
    static constexpr const char* ALPHANUMERIC_OPTIONAL_HYPHEN_PATTERN =
        R"(^(?=.*\d)(?=.*[a-zA-Z])[a-zA-Z\d-]+$)";
    static constexpr const char* NUMERIC_HYPHEN_PATTERN = R"(^(?=.*\d)(?=.*-)[\d-]+$)";
    static constexpr const char* COUNTRY_CODE_PATTERN = "^[A-Z]{2}$";
    static constexpr const char* KEL_DEVICE_ID_KEY = "kel_device_id";

    // The advertising-id bridge: asks the platform and answers on any thread. Empty: no answer ever comes.
    using AdvertisingIdFetcher = std::function<void(std::function<void(std::string)>)>;
    static void SetAdvertisingIdFetcher(AdvertisingIdFetcher fetcher);

    const std::string& UserId();
    const std::string& GAId() const { return _gaid; }
    void SetGAId(const std::string& value);
    const std::string& IDFA() const { return _idfa; }
    void SetIDFA(const std::string& value);
    const std::string& IDFV() const { return _idfv; }
    void SetIDFV(const std::string& value);
    const std::string& AndroidId() const { return _androidId; }
    void SetAndroidId(const std::string& value);
    const std::string& PseudoId() const { return _pseudoId; }
    void SetPseudoId(const std::string& value);
    const std::string& KelDeviceId() const { return _kelDeviceId; }
    void SetKelDeviceId(const std::string& value);
    const std::string& AppsFlyerId() const { return _appsFlyerId; }
    void SetAppsFlyerId(const std::string& value);
    const std::string& InstallationId() const { return _installationId; }
    void SetInstallationId(const std::string& value);

    int32_t Session() const { return _session; }
    const std::string& Country() const { return _country; }
    void SetCountry(const std::string& value);
    QTXDevice::QualitySetting QualitySetting() const { return _qualitySetting; }
    void SetQualitySetting(QTXDevice::QualitySetting value);
    bool isDirty() const { return _dirty; }

    // Every non-blank id under its analytics key; entries are overwritten, never removed.
    QTXDictionary& CollectAllUserIds();
    void Save();
    void SaveIfDirty();
    void InitModule();
    void StartModule();
    void UpdateUserId();
    void SendMapUserId();
    void SetAdvertisingID(const std::string& id);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

private:
    // Stores a value that matches the pattern and re-derives the user id; logs and keeps the old one else.
    void SetCheckedId(std::string& field, const std::string& value, const char* pattern,
                      std::string_view name);
    void SetUserId(const std::string& value);
    void GetKelDeviceId();
    void GetAdvertisingId();

    QTXDevice::QualitySetting _qualitySetting = QTXDevice::QualitySetting::Auto;
    bool _dirty = false;
    QTXDictionary allUserIds;
    std::string _userId;
    std::string _gaid;
    std::string _idfa;
    std::string _idfv;
    std::string _androidId;
    std::string _pseudoId;
    std::string _kelDeviceId;
    std::string _appsFlyerId;
    std::string _installationId;
    int32_t _session = 0;
    std::string _country;
};

}  // namespace QTX
