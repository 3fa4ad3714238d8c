#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "game_settings/tests/RecordingAnalytics.h"
#include "platform/Serialization/JsonSerializer.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"
#include "profile/Sorvane/Profile/PersistentPath.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace profile_testing {

// Hands every save to the profile's file and keeps the file as each save left it.
class CountingSaver final : public Sorvane::Profile::IProfileSaver {
public:
    explicit CountingSaver(std::shared_ptr<ProfileObject> object) : Object(std::move(object)) {}

    void Save() override {
        Object->Save();
        Files.push_back(engine::JsonSerializer::Parse(ReadText()));
    }
    std::string ReadText() const {
        std::ifstream stream(
            std::filesystem::path(Sorvane::Profile::PersistentPath::Get()) / Object->Filename,
            std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    }
    int Saves() const { return static_cast<int>(Files.size()); }

    std::shared_ptr<ProfileObject> Object;
    std::vector<engine::Json> Files;
};

// A profile on a fresh engine: empty live content, the device server clock until a test sets one, the
// remote configuration's defaults, no badges, and analytics sent to a recording adapter.
class ProfileHarness : public startup_test::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        Forget();
    }
    void TearDown() override {
        Forget();
        AnalyticsTest::TearDown();
    }

    static void Load(std::string_view document) {
        ASSERT_TRUE(LiveContent::DataEditor::LoadFromJson(document));
    }

    std::filesystem::path File() const { return tempFolder() / "persistent" / "p.dat"; }
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    // Loads "p.dat" and makes it the single instance, as the start-up step does before initialising.
    const std::shared_ptr<Profile>& LoadProfile() {
        _saver = std::make_shared<CountingSaver>(std::make_shared<ProfileObject>());
        Profile::Setup(_saver->Object->Load());
        return Profile::Instance();
    }
    // Loads and initialises the profile with the counting saver.
    const std::shared_ptr<Profile>& StartProfile() {
        LoadProfile();
        Profile::Instance()->Initialize(_saver);
        return Profile::Instance();
    }
    CountingSaver& saver() { return *_saver; }

private:
    static void Forget() {
        Profile::Shutdown();
        LiveContent::DataEditor::Clear();
        LiveContent::DataEditor::OnModelsWereRefreshed.Clear();
        BalancyDataBinding::ResetIndexes();
        LiveContent::ServerClock::Reset();
        GameSettings::RemoteConfigDocument::FirebaseConfig = GameSettings::FirebaseConfig();
        Keltonar::Vantrel::BadgeNotification::RemoveInstance();
    }

    std::shared_ptr<CountingSaver> _saver;
};

}  // namespace profile_testing
