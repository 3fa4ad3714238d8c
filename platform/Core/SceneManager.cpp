/*
 * Keeps the scenes and decides which one a new object joins. LoadScene runs a registered builder
 * inside a creation batch, then picks the active scene and raises sceneLoaded. UnloadScene
 * destroys the roots, takes the scene off the list and hands it to World to bury. User callbacks
 * can run in the middle of both, so each checks afterwards that its scene is still there. All of
 * this works on one static state, which the async variants reach a frame later.
 */
#include "platform/Core/SceneManager.h"

#include <algorithm>
#include <unordered_map>

#include "platform/Async/Waits.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/Log/Debug.h"

namespace engine {
namespace {

constexpr const char* kDontDestroyOnLoadScene = "DontDestroyOnLoad";
constexpr const char* kDefaultScene = "Untitled";

struct SceneState {
    std::unordered_map<std::string, SceneManager::SceneBuilder> registry;
    std::vector<std::unique_ptr<Scene>> loaded;
    // Held apart from the loaded list, so counting, lookup by name or index and single-mode
    // loading pass it by. AllScenes adds it last.
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    // Set while a builder runs; it directs new objects to that scene and blocks nested loads.
    Scene* building = nullptr;
};

SceneState& state() {
    static SceneState instance;
    return instance;
}

Scene* Kept() {
    auto& scenes = state();
    if (!scenes.kept) scenes.kept = std::make_unique<Scene>(kDontDestroyOnLoadScene);
    return scenes.kept.get();
}

void SetActive(Scene* scene) {
    auto& scenes = state();
    Scene* previous = scenes.active;
    if (previous == scene) return;
    // Stored before the event, so a handler that calls GetActiveScene gets the new scene.
    scenes.active = scene;
    SceneManager::activeSceneChanged.Invoke(previous, scene);
}

void Teardown(Scene* scene) {
    for (GameObject* root : scene->GetRootGameObjects())
        World::Instance().DestroyNow(root);
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    state().registry[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return state().registry.contains(name);
}

void SceneManager::ClearRegistry() {
    state().registry.clear();
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto& scenes = state();
    const auto builder = scenes.registry.find(name);
    if (builder == scenes.registry.end()) {
        Debug::LogError("[SceneManager] Scene '" + name + "' is not registered");
        return nullptr;
    }
    // Both refusals come before any unloading, so a rejected load leaves the current scenes as
    // they were.
    if (scenes.building) {
        Debug::LogError("[SceneManager] Cannot load '" + name + "' while scene '" + scenes.building->name() +
                        "' is being built");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // Unloading from the back can activate other scenes on the way: with A and B loaded and B
        // active, A becomes active before it is unloaded too.
        while (!scenes.loaded.empty())
            UnloadScene(scenes.loaded.back().get());
    }
    scenes.loaded.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes.loaded.back().get();
    Ref<Scene> ref(scene);
    {
        CreationBatch batch;
        scenes.building = scene;
        try {
            builder->second(*scene);
        } catch (const std::exception& e) {
            // A failed build is only logged: the scene stays loaded with whatever the builder had
            // added, and the load carries on.
            Debug::LogError("[SceneManager] Building scene '" + name + "' failed: " + e.what());
        }
        // Cleared before the batch closes, so behaviours that wake then may load scenes
        // themselves.
        scenes.building = nullptr;
    }
    // A waking behaviour may have unloaded this very scene; the weak handle shows that where the
    // raw pointer could not.
    if (!ref) return nullptr;
    if (mode == LoadSceneMode::Single || !scenes.active) SetActive(scene);
    sceneLoaded.Invoke(scene, mode);
    return ref.get();
}

bool SceneManager::UnloadScene(Scene* scene) {
    auto& scenes = state();
    // The search compares addresses only, so null, the kept scene or a scene already unloaded
    // gives false without being read.
    const auto found =
        std::find_if(scenes.loaded.begin(), scenes.loaded.end(),
                     [&](const std::unique_ptr<Scene>& loaded) { return loaded.get() == scene; });
    if (!scene || found == scenes.loaded.end()) return false;
    Teardown(scene);
    // The scene may have been unloaded by its own objects' callbacks.
    const auto still =
        std::find_if(scenes.loaded.begin(), scenes.loaded.end(),
                     [&](const std::unique_ptr<Scene>& loaded) { return loaded.get() == scene; });
    if (still == scenes.loaded.end()) return true;
    // Ownership moves out before the erase, which keeps the scene alive for the event handlers
    // below.
    std::unique_ptr<Scene> owned = std::move(*still);
    scenes.loaded.erase(still);
    // The erase has already happened, so the front is a remaining scene: unloading active A from
    // A, B activates B, and unloading the last one leaves null.
    if (scenes.active == scene) SetActive(scenes.loaded.empty() ? nullptr : scenes.loaded.front().get());
    sceneUnloaded.Invoke(scene);
    // Marked only after the event, so handlers still see a live scene; Refs to it read as missing
    // from here on.
    scene->MarkDestroyed();
    World::Instance().Bury(std::move(owned));
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
    return UnloadScene(GetSceneByName(name));
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone. LoadScene looks it up again, as the registry can change in that
// frame.
Task<Scene*> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("[SceneManager] Scene '" + name + "' is not registered");
        co_return nullptr;
    }
    co_await NextFrame();
    co_return LoadScene(name, mode);
}

Task<bool> SceneManager::UnloadSceneAsync(std::string name) {
    co_await NextFrame();
    co_return UnloadScene(name);
}

Scene* SceneManager::GetActiveScene() {
    return state().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // The kept scene is refused, so it does not become the default home of new objects.
    if (!scene || !scene->isLoaded() || scene == state().kept.get()) return false;
    SetActive(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& scene : state().loaded) {
        // With duplicate names the scene loaded first wins.
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(state().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    const auto& loaded = state().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
    return loaded[static_cast<std::size_t>(index)].get();
}

void SceneManager::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject) {
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
    }
    if (!Object::IsAlive(gameObject)) return;
    if (gameObject->transform()->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    MoveGameObjectToScene(gameObject, Kept());
}

void SceneManager::MoveGameObjectToScene(GameObject* gameObject, Scene* scene) {
    if (!Object::IsAlive(gameObject) || !scene || gameObject->scene() == scene) return;
    if (gameObject->transform()->parent()) {
        Debug::LogError("[SceneManager] Only root objects can move to another scene");
        return;
    }
    // Detach finds the owning list through the object's current scene, so it must run before
    // SetSceneRecursive. In the other order it would search the target scene's roots and find
    // nothing.
    auto owned = Detach(gameObject);
    gameObject->SetSceneRecursive(scene);
    scene->_roots.push_back(std::move(owned));
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> result;
    for (const auto& scene : state().loaded)
        result.push_back(scene.get());
    if (state().kept) result.push_back(state().kept.get());
    return result;
}

Scene* SceneManager::SceneForNewObjects() {
    auto& scenes = state();
    // The scene being built comes before the active one, so an additive load fills its own scene
    // even while another is active.
    if (scenes.building) return scenes.building;
    if (scenes.active) return scenes.active;
    // With neither, a default scene is made on demand; it raises activeSceneChanged but not
    // sceneLoaded.
    scenes.loaded.push_back(std::make_unique<Scene>(kDefaultScene));
    SetActive(scenes.loaded.back().get());
    return scenes.active;
}

std::unique_ptr<GameObject> SceneManager::Detach(GameObject* gameObject) {
    auto& siblings = gameObject->_parent ? gameObject->_parent->_children : gameObject->_scene->_roots;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [&](const std::unique_ptr<GameObject>& owned) { return owned.get() == gameObject; });
    if (found == siblings.end()) return nullptr;
    // The caller becomes the owner; dropping the result would free the object and its children.
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

void SceneManager::UnloadAll() {
    auto& scenes = state();
    while (!scenes.loaded.empty())
        UnloadScene(scenes.loaded.back().get());
    if (scenes.kept) {
        Teardown(scenes.kept.get());
        scenes.kept->MarkDestroyed();
        // The move leaves the kept pointer null, so a later DontDestroyOnLoad starts with a new
        // scene.
        World::Instance().Bury(std::move(scenes.kept));
    }
    scenes.active = nullptr;
    scenes.building = nullptr;
}

}  // namespace engine
