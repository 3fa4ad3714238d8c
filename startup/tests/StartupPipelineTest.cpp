/*
 * Checks the loading sequence: initializers report through callbacks, GameInit turns their weights
 * into a logged percentage, and some frames after the last success it picks the first screen.
 * Several tests fill a GameInit with hand-driven steps through Build, run one frame so the steps
 * receive their callbacks, then finish them and read the outcome from the captured log, the
 * current view id and the sent events. Others run a single initializer without a GameInit, and the
 * final one assembles the set that StartupSteps adds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "screens/tests/MenuTest.h"
#include "startup/Init/CVPGameConfigInitializer.h"
#include "startup/Init/GameInit.h"
#include "startup/Init/MiscInitializer.h"
#include "startup/Init/ProfileInitializer.h"
#include "startup/Init/StartupSteps.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace {

using Keltonar::Vantrel::KView;
using namespace Startup;

// A step that reports when the test says so.
class ManualStep final : public PlainInitializer {
public:
    int32_t weight = 100;
    Callback callback;

    int32_t Weight() const override { return weight; }
    // Only keeps the callback. The returned task is complete straight away, so its completion says
    // nothing about the step; the outcome arrives through Finish.
    engine::Task<> Setup(Callback done) override {
        callback = std::move(done);
        return engine::Task<>::CompletedTask();
    }
    // Needs Setup to have run, since it calls the stored callback. The done flag is set first so
    // that the receiver already sees the new state.
    void Finish(bool success) {
        SetIsDone(success);
        callback(this, success);
    }
};

// A view root with a bare base view is enough for the id to be shown; the menu assets go unused.
void BareView(engine::GameObject& root, const Screens::MenuAssets&) {
    Screens::UiBuilder::ViewRoot(root);
    root.AddComponent<Keltonar::Vantrel::KViewBaseView>();
}

class StartupPipelineTest : public screens_testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Screens::MenuScene::Settings settings;
        // Both possible first screens are removed and registered again under the same ids with
        // BareView, so checks by id work without their full content. This has to come before
        // OpenMenu, which takes the settings over.
        std::erase_if(settings.views, [](const auto& view) {
            return view.name == Screens::ScreenIds::HomeScreen ||
                   view.name == Screens::ScreenIds::FTUESelectCharacterScreen;
        });
        for (const char* id : {Screens::ScreenIds::HomeScreen, Screens::ScreenIds::FTUESelectCharacterScreen})
            settings.views.push_back({id, Screens::MenuLayer::Screen, &BareView});
        OpenMenu(std::move(settings));
    }
    void TearDown() override {
        // GameInit goes before the menu does, with a frame in between for its destruction to take
        // effect. Tests of a lone initializer have no instance, hence the check.
        if (auto* init = GameInit::Instance()) engine::Object::Destroy(init->gameObject());
        Step();
        MenuTest::TearDown();
    }

    // GameInit with the miscellaneous step first and four manual steps of the game's other weights.
    GameInit& Build() {
        auto* object = engine::GameObject::Create("GameInit");
        auto* init = object->AddComponent<GameInit>();
        init->_initializers.push_back(object->AddComponent<MiscInitializer>());
        // With the miscellaneous step's 10 the weights add up to 310. steps[i] sits at
        // _initializers[i + 1]. A Step() has to follow before any Finish, because the manual steps
        // have no callback until their Setup has run.
        for (const int32_t weight : {100, 100, 50, 50}) {
            auto* step = object->AddComponent<ManualStep>();
            step->weight = weight;
            steps.push_back(step);
            init->_initializers.push_back(step);
        }
        return *init;
    }
    static std::optional<std::string> Screen() { return KView::GetMainLayerCurrentViewId(); }

    std::vector<ManualStep*> steps;
    engine::testing::LogCapture log;
};

TEST_F(StartupPipelineTest, WeightsMoveTheBarAndTheFirstScreenFollowsHalfASecondAfterTheLast) {
    Build();
    Step();
    // The percentage is finished weight over total: 10 / 310 is 3.2%, and after the first manual
    // step 110 / 310 is 35.48%, logged as 35.
    EXPECT_TRUE(log.Contains("MiscInitializer done. Loading 3%"));
    steps[0]->Finish(true);
    EXPECT_TRUE(log.Contains("ManualStep done. Loading 35%")) << "1 - 200/310";
    steps[1]->Finish(true);
    steps[2]->Finish(true);
    EXPECT_FALSE(log.Contains("All initializers done"));
    steps[3]->Finish(true);
    EXPECT_TRUE(log.Contains("ManualStep done. Loading 100%"));
    EXPECT_TRUE(log.Contains("All initializers done"));
    // Brackets the delay: 29 frames after the last report the loading screen must still be up, and
    // by frame 31 the switch must have happened.
    Step(29);
    EXPECT_EQ(Screen(), std::optional<std::string>("LoadingScreen"));
    Step(2);
    EXPECT_EQ(Screen(), std::optional<std::string>("FTUESelectCharacterScreen")) << "a new player";
    EXPECT_EQ(SentNamed("fn_loading_start").size(), 1u);
    EXPECT_EQ(SentNamed("fn_loading_end").size(), 1u);
}

TEST_F(StartupPipelineTest, AFailedStepKeepsItsWeightAndNoFirstScreenIsChosen) {
    Build();
    Step();
    steps[0]->Finish(true);
    steps[1]->Finish(true);
    steps[2]->Finish(true);
    // The earlier successes logged the same text, which would make the first check below fail.
    log.Clear();
    steps[3]->Finish(false);
    EXPECT_FALSE(log.Contains("done. Loading"));
    EXPECT_FALSE(log.Contains("All initializers done"));
    // Well past the 31 frames that suffice after a success, so a late switch would show up too.
    Step(120);
    EXPECT_EQ(Screen(), std::optional<std::string>("LoadingScreen"));
}

TEST_F(StartupPipelineTest, TheFirstScreenFollowsTheTutorialState) {
    auto& tutorial = *Profile::Instance()->Tutorial;
    // Set before the run, so that the first tutorial counts as finished while the PvP one is still
    // open.
    tutorial.MarkTopicDone(TutorialTopic::FirstGameplayTutorial);
    auto& init = Build();
    int pvpStarts = 0;
    init._gameFlowController = std::make_shared<MatchFlow::GameFlowController>();
    // Counts the calls in place of starting a match, so the chosen branch can be observed.
    init._startGameplayPvPTutorial = [&pvpStarts](MatchFlow::GameFlowController&) -> engine::Task<> {
        ++pvpStarts;
        co_return;
    };
    Step();
    for (auto* step : steps)
        step->Finish(true);
    Step(31);
    EXPECT_EQ(pvpStarts, 1);
    EXPECT_EQ(Screen(), std::optional<std::string>("LoadingScreen")) << "straight into the match";
    // No first screen has replaced the loading screen, so the end of loading must not have been
    // sent.
    EXPECT_TRUE(SentNamed("fn_loading_end").empty());

    tutorial.MarkTopicDone(TutorialTopic::GameplayPvPTutorial);
    // Repeats only the last stage on the same GameInit, now with both tutorials done. The delay
    // runs again, hence another 31 frames, and the unchanged counter shows that the PvP branch was
    // not taken twice.
    init.OnAllInitializersDone();
    Step(31);
    EXPECT_EQ(Screen(), std::optional<std::string>("HomeScreen"));
    EXPECT_EQ(pvpStarts, 1);
}

TEST_F(StartupPipelineTest, ASecondGameInitDestroysItselfAndLeavesTheFirstRunning) {
    auto& first = Build();
    Step();
    auto* second = engine::GameObject::Create("Again")->AddComponent<GameInit>();
    // The Ref turns empty once its object is destroyed, which the raw pointer cannot show; second
    // must not be dereferenced after the next frame.
    const engine::Ref<GameInit> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameInit::Instance(), &first);
    for (auto* step : steps)
        step->Finish(true);
    EXPECT_TRUE(log.Contains("All initializers done"));
}

TEST_F(StartupPipelineTest, TheProfileIsReadableAtOnceAndInitialisedOnlyAfterItsDependencies) {
    // Drops the fixture's profile, so that the instance asserted below can only come from the
    // step's Setup.
    Profile::Shutdown();
    auto* object = engine::GameObject::Create("Steps");
    auto* dependency = object->AddComponent<ManualStep>();
    // The report itself is of no interest here, but without Setup the later Finish would have no
    // callback to call.
    dependency->Setup([](Initializer*, bool) {}).Forget();
    auto* profileStep = object->AddComponent<ProfileInitializer>();
    profileStep->_dependencies.push_back(dependency);
    bool reported = false;
    profileStep->Setup([&reported](Initializer*, bool success) { reported = success; }).Forget();
    ASSERT_TRUE(Profile::Instance()) << "set before the wait";
    // Ten frames with the dependency open prove the wait: neither the report nor the event may
    // appear. Once it finishes, two frames are allowed for the waiting task to go on.
    Step(10);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(SentNamed("user_property_set").empty());
    dependency->Finish(true);
    Step(2);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(profileStep->IsDone());
    EXPECT_EQ(SentNamed("user_property_set").size(), 1u);
}

TEST_F(StartupPipelineTest, TheMatchConfigurationStepFailsWithoutItsAssetAndFillsItOtherwise) {
    auto* object = engine::GameObject::Create("Steps");
    auto* step = object->AddComponent<CVPGameConfigInitializer>();
    // The optional tells "not reported" from "reported false". No frame is stepped in this test,
    // so the report has to come during Setup itself.
    std::optional<bool> result;
    step->Setup([&result](Initializer*, bool success) { result = success; }).Forget();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(step->IsDone());
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[CVPGameConfigInitializer] CVPGameConfig reference is not set!"));

    // Cleared so that the first run's report cannot pass for the second's.
    result.reset();
    step->_cvpGameConfig = std::make_shared<Match::CVPGameConfig>();
    const auto accuracies = step->_cvpGameConfig->GradeRankAccuracies();
    step->Setup([&result](Initializer*, bool success) { result = success; }).Forget();
    EXPECT_EQ(result, std::optional<bool>(true)) << "no score rows keep the defaults";
    EXPECT_EQ(step->_cvpGameConfig->GradeRankAccuracies(), accuracies);
    EXPECT_TRUE(log.Contains("[CVPGameConfigInitializer] CVPGameConfig initialized successfully"));
}

TEST_F(StartupPipelineTest, TapToCloseHidesTheTopPopupAndNothingWithoutOne) {
    auto* step = engine::GameObject::Create("Steps")->AddComponent<MiscInitializer>();
    bool reported = false;
    EXPECT_TRUE(step->Setup([&reported](Initializer*, bool success) { reported = success; }).IsCompleted());
    EXPECT_TRUE(reported);
    ASSERT_TRUE(Sorvane::UI::TapToClose::CloseMethod);
    // No popup is open, so the call must leave the loading screen, itself the current view, in
    // place.
    Sorvane::UI::TapToClose::CloseMethod();
    Step();
    EXPECT_EQ(Screen(), std::optional<std::string>("LoadingScreen"));
}

TEST_F(StartupPipelineTest, TheGamesFiveStepsReachTheFirstScreenOnceTheRemoteConfigurationArrives) {
    Profile::Shutdown();
    const auto content = tempFolder() / "live.json";
    // Written before the steps are added, since they receive its path in their settings.
    std::ofstream(content) << screens_testing::kMenuContent;
    auto* object = engine::GameObject::Create("GameInit");
    StartupSteps::Settings settings;
    settings.contentPath = content;
    settings.cvpGameConfig = std::make_shared<Match::CVPGameConfig>();
    StartupSteps::Add(*object, std::move(settings));
    Step(5);
    // The first report, with a weight of 100: 100 / 310 is 32.3%.
    EXPECT_TRUE(log.Contains("BalancyInitializer done. Loading 32%"));
    EXPECT_TRUE(log.Contains("CVPGameConfigInitializer done. Loading"));
    EXPECT_TRUE(log.Contains("MiscInitializer done. Loading"));
    EXPECT_FALSE(log.Contains("ProfileInitializer done")) << "waits for the remote configuration";
    ASSERT_TRUE(Profile::Instance()) << "readable already";
    auto* remoteConfig = object->GetComponent<FirebaseRemoteConfigInitializer>();
    // Delivers the answer by hand. ProfileInitializer waits for it and therefore finishes last,
    // which is why its line carries the 100%.
    remoteConfig->OnAdapterCallBack(FirebaseRemoteConfigInitializer::RemoteConfigSource::None);
    Step(3);
    EXPECT_TRUE(log.Contains("ProfileInitializer done. Loading 100%"));
    EXPECT_TRUE(log.Contains("All initializers done"));
    Step(31);
    EXPECT_EQ(Screen(), std::optional<std::string>("FTUESelectCharacterScreen"));
}

}  // namespace
