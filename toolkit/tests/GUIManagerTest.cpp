/*
 * Drives GUIManagerBase through its public calls and checks which panels end up shown, which index
 * is current and which manager stays alive. The fixture registers a panel template, hooks the
 * manager's static show and hide callbacks to record what they report, and builds managers whose
 * handler list follows the order of the given names. One manager subclass keeps the base loader
 * and another replaces it, so both the template path and the asynchronous path are covered.
 * Further down, a parameterised suite compares sorting orders, and the last test looks up types by
 * name.
 */
#include "toolkit/com.toolkit.gui/GUIManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/com.toolkit.gui/Types.h"
#include "toolkit/tests/GUITestPanel.h"

namespace Toolkit::GUI::testing {
namespace {

// Overrides nothing, so tests using it see the base class's own behaviour, including its default
// loader.
class TestGUIManager : public GUIManagerBase {};

// A manager that hands a made panel to the continuation of its loader.
class LoadingGUIManager : public GUIManagerBase {
public:
    // Read anew at each load, so a test can let one load fail and the next succeed on the same
    // manager.
    bool deliver = true;

protected:
    // Runs the continuation before returning, so tests can check the outcome right after the show
    // call without stepping the engine.
    void LoadGuiAsync(GUIHandlerBase& handler, std::function<void(engine::GameObject*)> onLoaded) override {
        if (!deliver) {
            onLoaded(nullptr);
            return;
        }
        // The prefab has to be stored in the handler before the continuation runs. What the
        // continuation receives is the handler's own game object, not the prefab.
        handler.guiPrefabObj = engine::Prefab(GUITestPanel::TemplateName);
        onLoaded(handler.guiPrefabObj ? handler.gameObject() : nullptr);
    }
};

class GUIManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GUITestPanel::RegisterTemplate();
        // These callbacks are static and capture this fixture, so they outlive it unless TearDown
        // clears them.
        GUIManagerBase::OnGUICallShow = [this](const std::string& name) { shownNames.push_back(name); };
        GUIManagerBase::OnHide = [this] { ++hides; };
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so neither that teardown nor a later test can
        // call into a fixture that is going away.
        GUIManagerBase::OnGUICallShow = nullptr;
        GUIManagerBase::OnHide = nullptr;
        EngineTest::TearDown();
    }
    // Appends one handler per name in order, so a name's position in the list is the index the
    // tests use. Repeated names are kept: {"Home", "Shop", "Shop"} gives indexes 0, 1 and 2.
    template <typename Manager = TestGUIManager>
    Manager* MakeManager(const std::vector<std::string>& names, bool withTemplates = true) {
        auto* manager = engine::GameObject::Create("Manager")->AddComponent<Manager>();
        for (const std::string& name : names) {
            auto* handler = engine::GameObject::Create(name, manager->transform())
                                ->template AddComponent<GUIHandlerBase>();
            handler->guiName = name;
            // Without a prefab here, showing the handler depends on what the manager's loader
            // delivers.
            if (withTemplates) handler->guiPrefabObj = engine::Prefab(GUITestPanel::TemplateName);
            handler->processBackKey = true;
            manager->listHandler.emplace_back(handler);
        }
        return manager;
    }

    std::vector<std::string> shownNames;
    int hides = 0;
};

// Traces the index pair: showing Shop moves current from 0 to 1 and leaves last at 0, then showing
// index 0 swaps them to 0 and 1. Hiding Home therefore returns current to 1.
TEST_F(GUIManagerTest, ShowAndHideKeepTheCurrentAndLastIndex) {
    auto* manager = MakeManager({"Home", "Shop", "Shop"});
    manager->ShowGUI("Shop");
    EXPECT_TRUE(manager->IsShowed(1));
    EXPECT_FALSE(manager->IsShowed(2)) << "the first handler of a name is the one shown";
    EXPECT_EQ(manager->CurrentGUIIndex(), 1);
    EXPECT_EQ(manager->lastGUIIndex, 0);
    manager->ShowGUI(0);
    EXPECT_EQ(manager->CurrentGUIIndex(), 0);
    EXPECT_EQ(manager->lastGUIIndex, 1);
    EXPECT_EQ(shownNames, (std::vector<std::string>{"Shop", "Home"}));

    manager->HideGUI("Home");
    EXPECT_FALSE(manager->IsShowed("Home"));
    EXPECT_EQ(manager->CurrentGUIIndex(), 1) << "hiding the current panel goes back to the last one";
    EXPECT_EQ(hides, 1);
    // There is no other panel to go back to here, so the current index stays at 1 although that
    // panel has just been hidden.
    manager->HideGUI(1);
    EXPECT_EQ(manager->CurrentGUIIndex(), 1);
    EXPECT_EQ(hides, 2);
}

TEST_F(GUIManagerTest, IndexesOutsideTheListDoNothing) {
    auto* manager = MakeManager({"Home"});
    // With one handler the valid index is 0, so these cover a negative index, the first one past
    // the end and one well beyond it.
    for (const int32_t index : {-1, 1, 5}) {
        manager->ShowGUI(index);
        EXPECT_EQ(manager->ShowAGetGUI(index), nullptr);
        manager->HideGUI(index);
        EXPECT_FALSE(manager->IsShowed(index));
        EXPECT_EQ(manager->GetGUI<GUIBase>(index), nullptr);
        EXPECT_EQ(manager->GetHandler<GUIHandlerBase>(index), nullptr);
    }
    manager->ShowGUI("Nobody");
    EXPECT_EQ(manager->ShowAGetGUI("Nobody"), nullptr);
    EXPECT_TRUE(shownNames.empty());
    EXPECT_EQ(hides, 0);
    // Zero is also the value before anything is shown, so a current index of 0 does not prove that
    // panel 0 is visible.
    EXPECT_EQ(manager->CurrentGUIIndex(), 0);
}

TEST_F(GUIManagerTest, ShowAGetGUIAnswersThePanelAndTypedLookupsFindIt) {
    auto* manager = MakeManager({"Home"});
    GUIBase* shown = manager->ShowAGetGUI("Home");
    ASSERT_TRUE(shown);
    EXPECT_EQ(manager->GetGUI<GUITestPanel>("Home"), shown);
    EXPECT_TRUE(manager->IsGUI(0, *shown));
    EXPECT_EQ(manager->GetHandler<GUIHandlerBase>(0), manager->listHandler[0].get());
    // Asking for a type the handler does not have gives null instead of a wrongly cast pointer.
    EXPECT_EQ(manager->GetHandler<TestGUIManager>(0), nullptr);
}

TEST_F(GUIManagerTest, HandlerWithoutTemplateNeverShowsThroughTheBaseLoader) {
    auto* manager = MakeManager({"Lazy"}, false);
    int answers = 0;
    manager->ShowGUI(0);
    // The base loader leaves the callback uncalled, not even with null, so a caller cannot count
    // on an answer. The next test's loader does answer null when it has nothing to deliver.
    manager->ShowGUIAsync<GUIBase>(0, [&](GUIBase*) { ++answers; });
    EXPECT_FALSE(manager->IsShowed(0));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(manager->ShowAGetGUI("Lazy"), nullptr);
    EXPECT_TRUE(shownNames.empty());
}

TEST_F(GUIManagerTest, LoaderContinuationShowsOrAnswersNull) {
    auto* manager = MakeManager<LoadingGUIManager>({"Lazy"}, false);
    std::vector<GUITestPanel*> answers;
    // Both calls go to the same handler, which shows that a failed load does not block a later
    // one. The failed attempt answers null and adds no name to shownNames.
    manager->deliver = false;
    manager->ShowGUIAsync<GUITestPanel>(0, [&](GUITestPanel* panel) { answers.push_back(panel); });
    manager->deliver = true;
    manager->ShowGUIAsync<GUITestPanel>(0, [&](GUITestPanel* panel) { answers.push_back(panel); });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], nullptr);
    ASSERT_TRUE(answers[1]);
    EXPECT_TRUE(manager->IsShowed(0));
    EXPECT_EQ(shownNames, (std::vector<std::string>{"Lazy"}));
}

TEST_F(GUIManagerTest, HideAllSparesTheIgnoredAndForceDestroysTheListed) {
    auto* manager = MakeManager({"A", "B", "C"});
    for (int32_t i = 0; i < 3; ++i)
        manager->ShowGUI(i);
    // The single list names panels to spare: B stays shown while A and C are hidden.
    manager->HideAllGUI(std::vector<std::string>{"B"});
    EXPECT_EQ(manager->listHandler[0]->status, GUIStatus::Hidden);
    EXPECT_EQ(manager->listHandler[1]->status, GUIStatus::Showed);
    EXPECT_EQ(manager->listHandler[2]->status, GUIStatus::Hidden);

    for (int32_t i = 0; i < 3; ++i)
        manager->ShowGUI(i);
    // The index form takes the spared panels first and the ones to destroy second. So 0 stays
    // shown, 1 is merely hidden, and 2 ends as Invalid instead of Hidden.
    manager->HideAllGUI(std::vector<int32_t>{0}, std::vector<int32_t>{2});
    EXPECT_EQ(manager->listHandler[0]->status, GUIStatus::Showed);
    EXPECT_EQ(manager->listHandler[1]->status, GUIStatus::Hidden);
    EXPECT_EQ(manager->listHandler[2]->status, GUIStatus::Invalid);

    manager->HideAllGUI();
    EXPECT_EQ(manager->listHandler[0]->status, GUIStatus::Hidden);
}

// One question put to IsGUIOnTop and its expected answer; name serves as the test's suffix and as
// its printed form.
struct TopCase {
    const char* name;
    friend void PrintTo(const TopCase& c, std::ostream* os) { *os << c.name; }
    std::string panel;
    std::vector<std::string> ignored;
    bool onTop;
};

class GUIManagerTopTest : public GUIManagerTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(GUIManagerTopTest, ComparesSortingOrdersOfShownBackKeyPanels) {
    // Home (order 1) and Popup (order 5) are shown; Hidden (order 9) was shown and hidden; Toast (order 7)
    // is shown but does not take the back key.
    auto* manager = MakeManager({"Home", "Popup", "Hidden", "Toast"});
    const std::vector<int32_t> orders{1, 5, 9, 7};
    for (int32_t i = 0; i < 4; ++i) {
        manager->ShowGUI(i);
        manager->listHandler[i]->guiCanvas->setSortingOrder(orders[i]);
    }
    // After these two lines Home (1) and Popup (5) are the panels left to compare, although Hidden
    // and Toast have higher orders.
    manager->HideGUI(2);
    manager->listHandler[3]->processBackKey = false;
    EXPECT_EQ(manager->IsGUIOnTop(GetParam().panel, GetParam().ignored), GetParam().onTop);
}

// Popup wins with 5 against 1, and Home wins once Popup is ignored. Hidden answers false despite
// its order of 9, because it is not shown. The unknown name answers true because ignoring Home and
// Popup leaves nothing to compare it with, whereas an empty name is false.
INSTANTIATE_TEST_SUITE_P(
    Panels, GUIManagerTopTest,
    ::testing::Values(TopCase{"Highest", "Popup", {}, true}, TopCase{"Lower", "Home", {}, false},
                      TopCase{"HigherIgnored", "Home", {"Popup"}, true}, TopCase{"EmptyName", "", {}, false},
                      TopCase{"HiddenHigherOrder", "Hidden", {}, false},
                      TopCase{"UnknownNameAgainstNone", "Nobody", {"Home", "Popup"}, true}),
    [](const ::testing::TestParamInfo<TopCase>& info) { return std::string(info.param.name); });

TEST_F(GUIManagerTest, OnlyShownBackKeyPanelIsOnTop) {
    auto* manager = MakeManager({"Only"});
    manager->ShowGUI(0);
    manager->listHandler[0]->guiCanvas->setSortingOrder(3);
    EXPECT_TRUE(manager->IsGUIOnTop("Only"));
}

TEST_F(GUIManagerTest, OneManagerLivesAndSceneLoadsRemoveNewcomers) {
    auto* first = MakeManager({});
    EXPECT_EQ(GUIManagerBase::instance(), first);

    // The newcomer is already inactive when AddComponent returns, before any engine step, and the
    // first manager remains the instance.
    auto* second = engine::GameObject::Create("Second")->AddComponent<TestGUIManager>();
    EXPECT_FALSE(second->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(GUIManagerBase::Instance(), first);

    // The scene's builder adds a manager while one is already alive, so the load has a newcomer to
    // remove.
    engine::SceneManager::RegisterScene("WithManager", [](engine::Scene&) {
        engine::GameObject::Create("Newcomer")->AddComponent<TestGUIManager>();
    });
    engine::SceneManager::LoadScene("WithManager");
    Step();
    // The list holds the first manager alone, so both the second one and the scene's newcomer are
    // gone by now.
    EXPECT_EQ(engine::FindObjectsOfType<GUIManagerBase>(true), (std::vector<GUIManagerBase*>{first}));
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "kept across the load";
}

TEST_F(GUIManagerTest, InstanceIsNullWithoutAManager) {
    // Asking for the instance does not create one. The check also relies on no manager surviving
    // from an earlier test.
    EXPECT_EQ(GUIManagerBase::instance(), nullptr);
}

struct Registered {};
// Gives the type a short and a full name; the test below finds it by the full one and gets null
// for the short one.
ENGINE_REGISTER_TYPE(Registered, void, "Registered", "Toolkit.GUI.Tests.Registered")

TEST(TypesTest, FindsRegisteredTypesByFullNameOnly) {
    const engine::TypeInfo* found = Types::GetType("Toolkit.GUI.Tests.Registered");
    ASSERT_TRUE(found);
    // Compares addresses, so the lookup must return the registry's own entry and not an equal
    // copy.
    EXPECT_EQ(found, &engine::TypeOf<Registered>());
    EXPECT_EQ(Types::GetType("Registered"), nullptr);
    EXPECT_EQ(Types::GetType("Toolkit.GUI.Tests.Missing"), nullptr);
    EXPECT_EQ(Types::GetType(""), nullptr);
}

}  // namespace
}  // namespace Toolkit::GUI::testing
