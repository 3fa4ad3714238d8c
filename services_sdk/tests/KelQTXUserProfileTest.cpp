#include <gtest/gtest.h>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Storage/Prefs.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Utils/KeyChain.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;
using Profile = KelQTX::UserProfile;

struct IdCase {
    const char* property;
    void (Profile::*set)(const std::string&);
    const std::string& (Profile::*get)() const;
    const char* good;
    const char* bad;
};

class KelQTXUserProfileIdTest : public testing::SdkTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(KelQTXUserProfileIdTest, AcceptsItsFormatAndLogsAnyOther) {
    const IdCase& c = GetParam();
    Profile profile;
    (profile.*c.set)(c.bad);
    EXPECT_EQ((profile.*c.get)(), "");
    EXPECT_EQ(Lines(LogType::Error),
              (std::vector<std::string>{std::string("KelQTX [UserProfile] Wrong format for ") + c.property +
                                        ". Value: " + c.bad}));
    (profile.*c.set)("");
    (profile.*c.set)(c.good);
    EXPECT_EQ((profile.*c.get)(), c.good);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, KelQTXUserProfileIdTest,
    ::testing::Values(
        IdCase{"GAId", &Profile::SetGAId, &Profile::GAId, "38400000-8cf0-11bd", "38400000"},
        IdCase{"IDFA", &Profile::SetIDFA, &Profile::IDFA, "AB12-CD", "ABCD-EF"},
        IdCase{"IDFV", &Profile::SetIDFV, &Profile::IDFV, "x1-y", "x1y"},
        IdCase{"AndroidId", &Profile::SetAndroidId, &Profile::AndroidId, "abc123", "123456"},
        IdCase{"PseudoId", &Profile::SetPseudoId, &Profile::PseudoId, "f00d", "f0-0d"},
        IdCase{"KelDeviceId", &Profile::SetKelDeviceId, &Profile::KelDeviceId, "a1-b2", "a1_b2"},
        IdCase{"AppsFlyerId", &Profile::SetAppsFlyerId, &Profile::AppsFlyerId, "1700-123", "17a-1"},
        IdCase{"InstallationId", &Profile::SetInstallationId, &Profile::InstallationId, "ins9", "ins"}),
    [](const auto& info) { return std::string(info.param.property); });

class KelQTXUserProfileTest : public testing::SdkTest {};

TEST_F(KelQTXUserProfileTest, TheUserIdComesFromTheFirstKnownIdWithItsPrefix) {
    Profile profile;
    EXPECT_EQ(profile.UserId(), "");
    profile.SetIDFA("AB12-CD");
    EXPECT_EQ(profile.UserId(), "");
    profile.SetInstallationId("ins9");
    EXPECT_EQ(profile.UserId(), "INS-ins9");
    profile.SetAppsFlyerId("1700-123");
    EXPECT_EQ(profile.UserId(), "AF-1700-123");
    profile.SetKelDeviceId("kel1");
    EXPECT_EQ(profile.UserId(), "KEL-kel1");
    profile.SetAndroidId("abc123");
    EXPECT_EQ(profile.UserId(), "ADR-abc123");
    profile.SetPseudoId("f00d");
    EXPECT_EQ(profile.UserId(), "FRB-f00d");
    profile.SetGAId("38400000-8cf0-11bd");
    EXPECT_EQ(profile.UserId(), "GAID-38400000-8cf0-11bd");
    const auto& ids = profile.CollectAllUserIds();
    std::vector<std::string> keys;
    for (const auto& [key, value] : ids)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"idfa", "gaid", "android_id", "pseudo_id", "kel_device_id",
                                              "appsflyer_id", "installation_id"}));
}

TEST_F(KelQTXUserProfileTest, OnlyTwoCapitalLettersAreACountry) {
    Profile profile;
    for (const char* ignored : {"us", "USA", "U1", ""})
        profile.SetCountry(ignored);
    EXPECT_EQ(profile.Country(), "");
    EXPECT_FALSE(profile.isDirty());
    profile.SetCountry("US");
    EXPECT_EQ(profile.Country(), "US");
    EXPECT_TRUE(_log.lines().empty());
}

TEST_F(KelQTXUserProfileTest, AThrowingSubscriberDoesNotAbortTheChange) {
    std::vector<std::string> seen;
    KelQTX::SetCallback_OnUserIdUpdated(engine::Delegate<std::string>::Lambda(
        [](std::string) { throw std::runtime_error("bad subscriber"); }));
    Profile profile;
    profile.SetAndroidId("abc123");
    EXPECT_EQ(profile.UserId(), "ADR-abc123");
    EXPECT_TRUE(_log.Contains(LogType::Error, "bad subscriber"));
    EXPECT_TRUE(profile.isDirty());

    const auto counter = engine::Delegate<std::string>::Lambda([&](std::string id) { seen.push_back(id); });
    Profile second;
    KelQTX::ResetStatics();
    KelQTX::SetCallback_OnUserIdUpdated(counter);
    KelQTX::SetCallback_OnUserIdUpdated(counter);
    second.SetAndroidId("abc123");
    second.SetAndroidId("abc123");
    EXPECT_EQ(seen, (std::vector<std::string>{"ADR-abc123"}));
}

TEST_F(KelQTXUserProfileTest, InitCountsSessionsAcrossLoadsAndRefusesADigitOnlyDevice) {
    engine::SystemInfo::setDeviceUniqueIdentifier("0123456789");
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    engine::Prefs::SetString("kel_device_id", "kel-7a");
    for (int launch = 1; launch <= 2; ++launch) {
        Profile profile;
        profile.InitModule();
        EXPECT_EQ(profile.Session(), launch);
        EXPECT_EQ(profile.UserId(), "KEL-kel-7a");
        profile.SaveIfDirty();
        QTXFileUtils::Shutdown();
    }
    EXPECT_EQ(_log.Count(LogType::Error), 2);
    EXPECT_TRUE(_log.Contains(LogType::Error, "[UserProfile] Wrong format for AndroidId. Value: 0123456789"));
}

TEST_F(KelQTXUserProfileTest, TheDeviceIdComesFromThePlatformsStore) {
    engine::SystemInfo::setDeviceUniqueIdentifier("dev42");
    struct Case {
        engine::RuntimePlatform platform;
        const char* preference;
        const char* expected;  // null: a new GUID
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Android, "", "dev42"},
        {engine::RuntimePlatform::Android, "kel-7a", "kel-7a"},
        {engine::RuntimePlatform::LinuxPlayer, "kel-7a", "dev42"},
        {engine::RuntimePlatform::IPhonePlayer, "kel-7a", nullptr},
    };
    for (const auto& c : cases) {
        engine::Application::setPlatform(c.platform);
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString("kel_device_id", c.preference);
        QTXFileUtils::ClearCacheData();
        Profile profile;
        profile.InitModule();
        if (c.expected) {
            EXPECT_EQ(profile.KelDeviceId(), c.expected);
            continue;
        }
        // iOS keeps a new GUID in its key store and finds it there again once the record is gone.
        EXPECT_EQ(profile.KelDeviceId().size(), 36u);
        EXPECT_EQ(KeyChain::GetKeyChain("kel_device_id"), profile.KelDeviceId());
        QTXFileUtils::ClearCacheData();
        Profile reinstalled;
        reinstalled.InitModule();
        EXPECT_EQ(reinstalled.KelDeviceId(), profile.KelDeviceId());
    }
    // Elsewhere the key store only warns, with the engine's own prefix.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    _log.Clear();
    EXPECT_EQ(KeyChain::GetKeyChain("kel_device_id"), "");
    KeyChain::SetKeyChain("kel_device_id", "x");
    KeyChain::DeleteKeyChain("kel_device_id");
    EXPECT_EQ(Lines(LogType::Warning), std::vector<std::string>(3, "[Keychain] Not support platform"));
}

TEST_F(KelQTXUserProfileTest, TheAdvertisingIdIsPlatformSpecific) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* id;
        const char* gaid;
        const char* idfa;
        const char* warning;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Android, "38400000-8cf0-11bd", "38400000-8cf0-11bd", "", nullptr},
        {engine::RuntimePlatform::Android, "00000000-0000-0000", "", "",
         "KelQTX [UserProfile] Wrong format for GAId. Value: 00000000-0000-0000"},
        {engine::RuntimePlatform::IPhonePlayer, "AB12-CD", "", "AB12-CD", nullptr},
        {engine::RuntimePlatform::LinuxPlayer, "AB12-CD", "", "", nullptr},
    };
    for (const auto& c : cases) {
        _log.Clear();
        engine::Application::setPlatform(c.platform);
        Profile profile;
        profile.SetAdvertisingID(c.id);
        EXPECT_EQ(profile.GAId(), c.gaid);
        EXPECT_EQ(profile.IDFA(), c.idfa);
        EXPECT_EQ(Lines(LogType::Warning),
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace QTX
