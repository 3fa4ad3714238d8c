#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Events/Delegate.h"

namespace Toolkit::GUI {

// A scene component of which one instance lives: the first one made registers itself (and, as a root, is
// kept across scene loads); later ones destroy their objects. After every scene load, the other instances
// that the new scene brought are removed. T derives from SingletonMono<T>.
template <typename T>
class SingletonMono : public engine::Behaviour {
public:
    static inline engine::Ref<T> singleton;

    // The registered instance, else the first one in the loaded scenes; never made here.
    static T* instance() {
        if (!singleton) singleton = engine::FindObjectOfType<T>();
        return singleton.get();
    }
    static T* Instance() { return instance(); }

protected:
    SingletonMono() = default;

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!singleton || singleton.get() == self) {
            singleton = self;
            if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
        } else {
            DestroyObject(gameObject());
        }
        engine::SceneManager::sceneLoaded += SceneLoadedHook();
    }

    void OnDestroy() override { engine::SceneManager::sceneLoaded -= SceneLoadedHook(); }

private:
    engine::Delegate<engine::Scene*, engine::LoadSceneMode> SceneLoadedHook() {
        return {this, &SingletonMono::OnSceneLoaded};
    }

    void OnSceneLoaded(engine::Scene* /*scene*/, engine::LoadSceneMode /*mode*/) {
        for (T* other : engine::FindObjectsOfType<T>(true)) {
            if (other != singleton.get()) DestroyObject(other->gameObject());
        }
    }

    // Destroys take effect at the end of the frame; switching the object off first takes it out of play now.
    static void DestroyObject(engine::GameObject* object) {
        object->SetActive(false);
        engine::Object::Destroy(object);
    }
};

}  // namespace Toolkit::GUI
