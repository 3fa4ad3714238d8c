#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_settings/tests/RecordingAnalytics.h"
#include "platform/Async/Task.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Profile/Shop/RewardedVideoAds.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/Sorvane/Profile/IProfileSaver.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace section_testing {

// Counts the profile's saves and keeps the document of the last one.
class SectionSaver final : public Sorvane::Profile::IProfileSaver {
public:
    void Save() override {
        ++Saves;
        if (const auto& profile = Profile::Instance())
            LastDocument = engine::JsonSerializer::ToJson(*profile);
    }

    int Saves = 0;
    std::string LastDocument;
};

// A fresh SDK whose analytics are recorded, an empty live-content registry, an empty badge tree, a seeded
// random source and no section listeners; the profile is made by MakeProfile.
class SectionTest : public startup_test::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        Forget();
        engine::Random::InitState(7);
    }
    void TearDown() override {
        Profile::Shutdown();
        Forget();
        AnalyticsTest::TearDown();
    }

    static void Load(std::string_view document) {
        ASSERT_TRUE(LiveContent::DataEditor::LoadFromJson(document));
    }

    // A new profile, made the single instance and initialised with the counting saver.
    std::shared_ptr<Profile> MakeProfile() {
        auto profile = std::make_shared<Profile>();
        Profile::Setup(profile);
        profile->Initialize(Saver);
        return profile;
    }

    static int32_t Badge(std::string_view path) { return Keltonar::Vantrel::BadgeNotification::Count(path); }
    static void SetTime(uint64_t unixSeconds) { LiveContent::ServerClock::Set(unixSeconds); }

    // The names of the events sent so far, in order, leaving out those not in names.
    std::vector<std::string> EventNames(const std::vector<std::string>& names) const {
        std::vector<std::string> sent;
        for (const auto& event : Sent())
            if (std::find(names.begin(), names.end(), event.name) != names.end()) sent.push_back(event.name);
        return sent;
    }
    // The last event of that name; fails the test when there is none.
    startup_test::SentEvent LastEvent(const std::string& name) const {
        const auto sent = Sent();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) return *it;
        ADD_FAILURE() << "no event " << name;
        return {};
    }
    static std::string Param(const startup_test::SentEvent& event, const std::string& key) {
        for (const auto& [name, value] : event.params)
            if (name == key) return value;
        return "<missing>";
    }

    // Steps frames until the task has ended, then gives its result (rethrowing its failure).
    template <typename T>
    static T Await(const engine::Task<T>& task, int frameLimit = 600) {
        for (int frame = 0; frame < frameLimit && !task.IsCompleted(); ++frame)
            Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<SectionSaver> Saver = std::make_shared<SectionSaver>();

private:
    static void Forget() {
        LiveContent::DataEditor::Clear();
        LiveContent::DataEditor::OnModelsWereRefreshed.Clear();
        BalancyDataBinding::ResetIndexes();
        LiveContent::ServerClock::Reset();
        Keltonar::Vantrel::BadgeNotification::RemoveInstance();
        RewardedVideoAds::Reset();
        ProgressionSection::OnInitialized.Clear();
        ProgressionSection::OnUserNameChanged.Clear();
        ProgressionSection::OnAvatarChanged.Clear();
        ProgressionSection::OnFrameChanged.Clear();
        ProgressionSection::OnDancerUnlocked.Clear();
        ProgressionSection::OnSongUnlocked.Clear();
        CareerPassSection::OnInitialized.Clear();
        CareerPassSection::OnPointsAdded.Clear();
        CareerPassSection::OnRewardClaimed.Clear();
        CareerPassSection::OnRewardsClaimedAll.Clear();
        CareerPassSection::OnPremiumBought.Clear();
        ShopSection::OnSpecialOfferPurchased.Clear();
    }
};

}  // namespace section_testing
