/*
 * Checks when and in what order the engine calls behaviours as objects are created, switched,
 * loaded, instantiated and destroyed. Recorder behaviours append each call to one global list; a
 * test steps frames, takes the list and compares it with the exact sequence expected. Within a
 * frame, Start calls come first, then Update, then LateUpdate, and deferred destruction comes
 * last. Awake and OnEnable run at once when a component is added to an active object, but wait
 * until the whole tree exists when a scene or template is being built. Hooks on the recorder let a
 * test change objects in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

// Shared by both recorder types below. SetUp empties it so that calls from one test cannot appear
// in the next.
std::vector<std::string> gLifecycleCalls;

// Records every lifecycle call as "<object>:<call>@<frame>".
class LifecycleRecorder : public Behaviour {
public:
    // Optional hooks, skipped while empty. Each runs inside its call, after that call has been
    // recorded, so whatever it triggers is listed later. An onAwake hook is of use only where
    // waking is delayed, as in a scene builder; otherwise Awake has already run when AddComponent
    // returns.
    std::function<void(LifecycleRecorder&)> onAwake;
    std::function<void(LifecycleRecorder&)> onStart;
    std::function<void(LifecycleRecorder&)> onUpdate;

protected:
    void Awake() override {
        Record("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* call) {
        // The name and frame are read at the moment of the call, so a first step gives entries
        // such as "A:Start@1", and calls made before stepping carry @0.
        gLifecycleCalls.push_back(gameObject()->name() + ":" + call + "@" +
                                  std::to_string(Time::frameCount()));
    }
};

// Records its own label, to tell apart the behaviours of one object.
class LabelledRecorder : public Behaviour {
public:
    // Assigned after AddComponent returns, so on an active object the first OnEnable is recorded
    // with an empty label. Tests discard that entry with TakeCalls.
    std::string label;

protected:
    void OnEnable() override { gLifecycleCalls.push_back(label + ":OnEnable"); }
    void OnDisable() override { gLifecycleCalls.push_back(label + ":OnDisable"); }
};

class ObjectLifecycleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLifecycleCalls.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Scenes and prefabs are registered through static calls, so names left here would still
        // be known to the next test.
        SceneManager::ClearRegistry();
        Prefabs::Clear();
    }
    // Hands over the list and leaves it empty, so each expectation covers only the calls since the
    // previous take.
    static std::vector<std::string> TakeCalls() { return std::exchange(gLifecycleCalls, {}); }
};

TEST_F(ObjectLifecycleTest, SceneObjectsAllExistBeforeAnyLifecycleCall) {
    std::vector<std::string> seenDuringBuild;
    SceneManager::RegisterScene("Stage", [&](Scene&) {
        auto* a = GameObject::Create("A");
        a->AddComponent<LifecycleRecorder>();
        // A already has its recorder at this point, so an empty snapshot shows that adding a
        // component in a scene builder does not wake it.
        seenDuringBuild = gLifecycleCalls;
        auto* b = GameObject::Create("B", a->transform());
        b->AddComponent<LifecycleRecorder>()->onAwake = [](LifecycleRecorder& self) {
            // Every object of the scene is there when the first Awake runs.
            EXPECT_NE(GameObject::Find("A"), nullptr);
            EXPECT_EQ(self.transform()->parent()->name(), "A");
        };
    });
    ASSERT_NE(SceneManager::LoadScene("Stage"), nullptr);
    EXPECT_TRUE(seenDuringBuild.empty());
    // Waking goes object by object, with A both awake and enabled before B wakes. The per-frame
    // passes below go call by call instead, finishing Start for both before the first Update.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"A:Awake@0", "A:OnEnable@0", "B:Awake@0", "B:OnEnable@0"}));

    Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A:Start@1", "B:Start@1", "A:Update@1", "B:Update@1",
                                                     "A:LateUpdate@1", "B:LateUpdate@1"}));
    Step();
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"A:Update@2", "B:Update@2", "A:LateUpdate@2", "B:LateUpdate@2"}));
}

TEST_F(ObjectLifecycleTest, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<LifecycleRecorder>();
    spawner->onUpdate = [](LifecycleRecorder& self) {
        if (Time::frameCount() == 2) GameObject::Create("Child")->AddComponent<LifecycleRecorder>();
        self.onUpdate = nullptr;
    };
    Step();
    TakeCalls();
    spawner->onUpdate = [](LifecycleRecorder&) {
        GameObject::Create("Child")->AddComponent<LifecycleRecorder>();
    };
    Step();
    spawner->onUpdate = nullptr;
    // The child wakes at once, inside the spawner's Update, but gets no LateUpdate in frame 2
    // because it has not started yet.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Spawner:Update@2", "Child:Awake@2", "Child:OnEnable@2",
                                                     "Spawner:LateUpdate@2"}));
    Step();
    // Start calls form a pass of their own ahead of Update, so the child's Start precedes even the
    // Update of the older spawner.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Child:Start@3", "Spawner:Update@3", "Child:Update@3",
                                                     "Spawner:LateUpdate@3", "Child:LateUpdate@3"}));
}

TEST_F(ObjectLifecycleTest, AnUpdatePassRunInsideAnotherLeavesTheOuterPassWhole) {
    auto* a = GameObject::Create("A")->AddComponent<LifecycleRecorder>();
    GameObject::Create("B")->AddComponent<LifecycleRecorder>();
    Step();
    TakeCalls();
    bool nested = false;
    a->onUpdate = [&nested](LifecycleRecorder&) {
        // The inner pass calls A's Update again, and without this flag that would recurse without
        // end.
        if (nested) return;
        nested = true;
        World::Instance().RunStartAndUpdate();
    };
    Step();
    // The order is A from the outer pass, A and B from the inner one, then B from the outer pass,
    // which carries on where it stopped. LateUpdate appears once per object because the inner run
    // covers only Start and Update.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A:Update@2", "A:Update@2", "B:Update@2", "B:Update@2",
                                                     "A:LateUpdate@2", "B:LateUpdate@2"}));
}

TEST_F(ObjectLifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* victim = GameObject::Create("Victim");
    victim->AddComponent<LifecycleRecorder>();
    auto* child = GameObject::Create("Child", victim->transform());
    child->AddComponent<LifecycleRecorder>();
    auto* killer = GameObject::Create("Killer")->AddComponent<LifecycleRecorder>();
    // A Ref turns false once its object is gone, which the raw pointer could not show.
    Ref<GameObject> victimRef(victim);
    Ref<LifecycleRecorder> childRecorder(child->GetComponent<LifecycleRecorder>());
    Step();
    TakeCalls();

    killer->onUpdate = [&](LifecycleRecorder&) {
        Object::Destroy(victim);
        // Still there for the rest of the frame.
        EXPECT_TRUE(victimRef);
    };
    Step();
    killer->onUpdate = nullptr;
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRecorder);
    // The victim and its child still get LateUpdate in the frame of the Destroy call. At its end
    // OnDisable reaches the whole tree, parent first, before the first OnDestroy.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                               "Victim:Update@2", "Child:Update@2", "Killer:Update@2", "Victim:LateUpdate@2",
                               "Child:LateUpdate@2", "Killer:LateUpdate@2", "Victim:OnDisable@2",
                               "Child:OnDisable@2", "Victim:OnDestroy@2", "Child:OnDestroy@2"}));
    Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Killer:Update@3", "Killer:LateUpdate@3"}));
}

TEST_F(ObjectLifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto* object = GameObject::Create("Timed");
    Ref<GameObject> ref(object);
    Object::Destroy(object, 0.5f);
    // 29 steps must fall short of 0.5 seconds and the 30th must reach it, as with steps of 1/60 s,
    // where 29 make about 0.483.
    Step(29);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Time::frameCount(), 30);
}

TEST_F(ObjectLifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* object = GameObject::Create("Host");
    auto* recorder = object->AddComponent<LifecycleRecorder>();
    TakeCalls();
    // Destroyed before its first frame, the recorder still gets Start, Update and LateUpdate in
    // frame 1, since removal waits for the end of that frame.
    Object::Destroy(recorder);
    Step();
    EXPECT_EQ(object->GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(object));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Host:Start@1", "Host:Update@1", "Host:LateUpdate@1",
                                                     "Host:OnDisable@1", "Host:OnDestroy@1"}));
}

TEST_F(ObjectLifecycleTest, SwitchingAnObjectReachesItsBehavioursInOrderWithoutRemovedOnes) {
    auto* host = GameObject::Create("Host");
    const auto add = [](GameObject* object, const char* label) {
        object->AddComponent<LabelledRecorder>()->label = label;
    };
    add(host, "a");
    // Left without a label, so if it were still reached after removal, a bare ":OnDisable" would
    // appear in the lists below.
    auto* removed = host->AddComponent<LabelledRecorder>();
    add(host, "c");
    add(GameObject::Create("Child", host->transform()), "d");
    Object::Destroy(removed);
    // Destroy takes effect only at the end of a frame, so this step removes the component, and
    // TakeCalls then drops its own closing calls.
    Step();
    TakeCalls();

    host->SetActive(false);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"a:OnDisable", "c:OnDisable", "d:OnDisable"}));
    host->SetActive(true);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"a:OnEnable", "c:OnEnable", "d:OnEnable"}));
    // One added later follows the others of its object, ahead of the children.
    add(host, "e");
    TakeCalls();
    host->SetActive(false);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"a:OnDisable", "c:OnDisable", "e:OnDisable", "d:OnDisable"}));
}

TEST_F(ObjectLifecycleTest, InactiveObjectsWakeWhenActivatedAndStopUpdating) {
    auto* parent = GameObject::Create("Parent");
    // Switched off before the child exists, so adding a component to the child does not wake it.
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<LifecycleRecorder>();
    Step();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Waking happens inside SetActive rather than on the next step, so both calls still carry
    // frame 1.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Child:Awake@1", "Child:OnEnable@1"}));
    Step();
    TakeCalls();
    parent->SetActive(false);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Child:OnDisable@2"}));
    Step();
    EXPECT_TRUE(TakeCalls().empty());
    // Destroying an inactive object runs OnDestroy without another OnDisable.
    Object::Destroy(parent);
    Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Child:OnDestroy@4"}));
}

TEST_F(ObjectLifecycleTest, DisabledBehaviourStartsOnlyOnceEnabled) {
    auto* object = GameObject::Create("Lazy");
    auto* recorder = object->AddComponent<LifecycleRecorder>();
    // AddComponent has already run Awake and OnEnable, so this only adds OnDisable. Start stays
    // pending until a Start pass finds the behaviour enabled, which is why it comes at frame 2
    // below without a second Awake.
    recorder->setEnabled(false);
    Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Lazy:Awake@0", "Lazy:OnEnable@0", "Lazy:OnDisable@0"}));
    EXPECT_FALSE(recorder->isActiveAndEnabled());
    recorder->setEnabled(true);
    Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Lazy:OnEnable@1", "Lazy:Start@2", "Lazy:Update@2",
                                                     "Lazy:LateUpdate@2"}));
}

// A behaviour switched on during a pass is reached in that pass when it comes later in creation order than
// the one running, and waits for the next frame when it comes earlier.
TEST_F(ObjectLifecycleTest, BehavioursEnabledDuringAPassAreReachedOnlyAheadOfIt) {
    auto* behind = GameObject::Create("Behind")->AddComponent<LifecycleRecorder>();
    auto* runner = GameObject::Create("Runner")->AddComponent<LifecycleRecorder>();
    auto* ahead = GameObject::Create("Ahead")->AddComponent<LifecycleRecorder>();
    auto* fresh = GameObject::Create("Fresh")->AddComponent<LifecycleRecorder>();
    // Disabled before the first step, so it has never started, while Behind and Ahead are disabled
    // only after starting in frame 1.
    fresh->setEnabled(false);
    Step();
    behind->setEnabled(false);
    ahead->setEnabled(false);
    TakeCalls();

    runner->onUpdate = [&](LifecycleRecorder& self) {
        behind->setEnabled(true);
        ahead->setEnabled(true);
        // Never started: its Start waits for the next Start pass, and nothing else runs before it.
        fresh->setEnabled(true);
        self.onUpdate = nullptr;
    };
    Step();
    // Behind's turn in the Update pass is over when Runner enables it, but the LateUpdate pass
    // begins afterwards and does reach it. Ahead's turn is still to come, so it gets both calls.
    // Fresh gets neither, because it has not started.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Runner:Update@2", "Behind:OnEnable@2", "Ahead:OnEnable@2",
                                        "Fresh:OnEnable@2", "Ahead:Update@2", "Behind:LateUpdate@2",
                                        "Runner:LateUpdate@2", "Ahead:LateUpdate@2"}));
    Step();
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Fresh:Start@3", "Behind:Update@3", "Runner:Update@3",
                                        "Ahead:Update@3", "Fresh:Update@3", "Behind:LateUpdate@3",
                                        "Runner:LateUpdate@3", "Ahead:LateUpdate@3", "Fresh:LateUpdate@3"}));
}

TEST_F(ObjectLifecycleTest, AStartThatSwitchesOthersOnStartsThoseAheadOfItInTheSamePass) {
    auto* early = GameObject::Create("Early")->AddComponent<LifecycleRecorder>();
    auto* starter = GameObject::Create("Starter")->AddComponent<LifecycleRecorder>();
    auto* late = GameObject::Create("Late")->AddComponent<LifecycleRecorder>();
    early->setEnabled(false);
    late->setEnabled(false);
    starter->onStart = [&](LifecycleRecorder&) {
        early->setEnabled(true);
        late->setEnabled(true);
        // Disabled before the pass reaches it again: it neither starts nor updates.
        starter->setEnabled(false);
    };
    TakeCalls();
    Step();
    // Late comes after Starter, so it starts and updates in frame 1. Early's turn has passed, so
    // its Start waits for frame 2, and it gets no Update before that.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Starter:Start@1", "Early:OnEnable@1", "Late:OnEnable@1",
                                                     "Starter:OnDisable@1", "Late:Start@1", "Late:Update@1",
                                                     "Late:LateUpdate@1"}));
    Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Early:Start@2", "Early:Update@2", "Late:Update@2",
                                                     "Early:LateUpdate@2", "Late:LateUpdate@2"}));
}

// The frame loop calls only the per-frame calls a type overrides, wherever in its bases and whatever
// their access.
class OnlyStarts : public Behaviour {};
class Updates : public Behaviour {
protected:
    void Update() override {}
};
// Declares nothing itself, so its Update can only be found through its base.
class InheritsUpdate final : public Updates {};
class PublicLateUpdate final : public Behaviour {
public:
    void LateUpdate() override {}
};
// These are checked while compiling, so BehaviourCalls::Of has to be usable in constant
// expressions.
static_assert(!BehaviourCalls::Of<OnlyStarts>().update && !BehaviourCalls::Of<OnlyStarts>().lateUpdate);
static_assert(BehaviourCalls::Of<Updates>().update && !BehaviourCalls::Of<Updates>().lateUpdate);
static_assert(BehaviourCalls::Of<InheritsUpdate>().update);
static_assert(!BehaviourCalls::Of<PublicLateUpdate>().update &&
              BehaviourCalls::Of<PublicLateUpdate>().lateUpdate);
static_assert(BehaviourCalls::Of<LifecycleRecorder>().update &&
              BehaviourCalls::Of<LifecycleRecorder>().lateUpdate);

TEST_F(ObjectLifecycleTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    testing::LogCapture log;
    GameObject::Create("Bad")->AddComponent<LifecycleRecorder>()->onUpdate = [](LifecycleRecorder&) {
        throw std::runtime_error("update failed");
    };
    GameObject::Create("Good")->AddComponent<LifecycleRecorder>();
    TakeCalls();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "update failed"));
    // Bad's Update is listed because it is recorded before the hook throws. The exception ends
    // only that one call: Good still updates, and Bad itself still gets LateUpdate in the same
    // frame.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Bad:Start@1", "Good:Start@1", "Bad:Update@1", "Good:Update@1",
                                        "Bad:LateUpdate@1", "Good:LateUpdate@1"}));
}

TEST_F(ObjectLifecycleTest, SingleLoadDestroysEverythingButKeptObjects) {
    SceneManager::RegisterScene(
        "Menu", [](Scene&) { GameObject::Create("MenuObject")->AddComponent<LifecycleRecorder>(); });
    SceneManager::RegisterScene(
        "Game", [](Scene&) { GameObject::Create("GameObject")->AddComponent<LifecycleRecorder>(); });
    SceneManager::LoadScene("Menu");
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<LifecycleRecorder>();
    // The object moves to a scene of its own named "DontDestroyOnLoad", which is not included in
    // the scene counts below.
    SceneManager::DontDestroyOnLoad(kept);
    Step();
    TakeCalls();

    // An additive load keeps the first scene loaded and active.
    Scene* game = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);
    TakeCalls();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    Ref<Scene> gameRef(game);

    // Loading without a mode replaces what is loaded, even when the same scene is asked for again.
    // The old objects are destroyed during this call instead of at the end of a frame, and before
    // the new ones wake, so every entry carries frame 1.
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(gameRef);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"GameObject:OnDisable@1", "GameObject:OnDestroy@1",
                                                     "MenuObject:OnDisable@1", "MenuObject:OnDestroy@1",
                                                     "MenuObject:Awake@1", "MenuObject:OnEnable@1"}));
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(kept->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(ObjectLifecycleTest, UnknownSceneIsAnErrorAndLoadsNothing) {
    testing::LogCapture log;
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(ObjectLifecycleTest, InstantiateBuildsTheWholeTreeBeforeWaking) {
    Prefabs::Register("Tile", [](GameObject& root) {
        root.AddComponent<LifecycleRecorder>();
        // The root already has its recorder but must stay silent until the template has also built
        // its child.
        EXPECT_TRUE(gLifecycleCalls.empty());
        GameObject::Create("Glow", root.transform())->AddComponent<LifecycleRecorder>();
    });
    auto* parent = GameObject::Create("Lane");
    GameObject* tile =
        Instantiate(Prefab("Tile"), Vector3(1, 2, 3), Quaternion(1, 0, 0, 0), parent->transform());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name(), "Tile(Clone)");
    EXPECT_EQ(tile->transform()->parent(), parent->transform());
    EXPECT_EQ(tile->transform()->position(), Vector3(1, 2, 3));
    // The recorded name already ends in "(Clone)", so the root is renamed before it wakes.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Tile(Clone):Awake@0", "Tile(Clone):OnEnable@0",
                                                     "Glow:Awake@0", "Glow:OnEnable@0"}));

    // Copying an instance of a template brings its child along. A plain object made without a
    // template cannot be copied this way and gives null, as the next test shows.
    GameObject* copy = Instantiate(tile);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(ObjectLifecycleTest, FailedTemplatesAreErrorsAndLeaveNothingBehind) {
    testing::LogCapture log;
    EXPECT_EQ(Instantiate(Prefab("Missing")), nullptr);
    Prefabs::Register("Broken", [](GameObject& root) {
        root.AddComponent<LifecycleRecorder>();
        // Throws with a component already in place, so the half-built root has to be removed
        // without waking: no calls are recorded and no root object remains.
        throw std::runtime_error("bad template");
    });
    EXPECT_EQ(Instantiate(Prefab("Broken")), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Missing"));
    EXPECT_TRUE(log.Contains(LogType::Error, "bad template"));
    EXPECT_TRUE(gLifecycleCalls.empty());
    // Checked before the plain object below is created, since that one adds a root to the scene.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
    EXPECT_EQ(Instantiate(GameObject::Create("Plain")), nullptr);
}

TEST_F(ObjectLifecycleTest, ApplicationEventsReachActiveBehaviours) {
    GameObject::Create("On")->AddComponent<LifecycleRecorder>();
    auto* off = GameObject::Create("Off");
    off->AddComponent<LifecycleRecorder>();
    // Deactivated after it has woken, so it misses the events for being inactive, not for never
    // having been awake.
    off->SetActive(false);
    TakeCalls();

    Application::SetPaused(true);
    // Setting the same state again sends nothing, so only one Pause is recorded.
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::Quit();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"On:Pause@0", "On:Blur@0", "On:Quit@0"}));
}

}  // namespace
}  // namespace engine
