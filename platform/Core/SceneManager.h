#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Scene.h"
#include "platform/Events/Event.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are registered builder functions. Loading one builds all its objects first and only then
// wakes them (Awake, OnEnable); their Start comes with the next frame's update.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static void ClearRegistry();

    // Builds the scene now. Single first unloads every loaded scene (objects kept with DontDestroyOnLoad
    // stay). Returns null, with an error logged, when no scene has that name.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Runs every object's OnDisable and OnDestroy now and removes the scene; false if it was not loaded.
    static bool UnloadScene(Scene* scene);
    static bool UnloadScene(const std::string& name);
    // The same as tasks: the scene is built (or torn down) in the next frame's update, then the task ends;
    // the new scene's objects are awake by then and start on the frame after.
    static Task<Scene*> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static Task<bool> UnloadSceneAsync(std::string name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Moves a root object (or the root of a component's object) to the scene that survives every load.
    static void DontDestroyOnLoad(Object* object);
    static void MoveGameObjectToScene(GameObject* gameObject, Scene* scene);

    // First match over every loaded scene, the kept objects included, roots in order, depth-first.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : AllScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> result;
        for (Scene* scene : AllScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (auto* found : root->GetComponentsInChildren<T>(includeInactive))
                    result.push_back(found);
            }
        }
        return result;
    }

    static inline Event<Scene*, LoadSceneMode> sceneLoaded;
    static inline Event<Scene*> sceneUnloaded;
    static inline Event<Scene*, Scene*> activeSceneChanged;

    // Engine internals.
    static std::vector<Scene*> AllScenes();
    static Scene* SceneForNewObjects();
    static std::unique_ptr<GameObject> Detach(GameObject* gameObject);
    static void UnloadAll();
};

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return SceneManager::FindObjectOfType<T>(includeInactive);
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::FindObjectsOfType<T>(includeInactive);
}

inline void DontDestroyOnLoad(Object* object) {
    SceneManager::DontDestroyOnLoad(object);
}

}  // namespace engine
