#pragma once

#include <cstdint>

namespace engine {

// How the editor keeps an object: hidden objects are left out of the scene hierarchy's listing, and
// DontSave marks generated objects that are never written with a scene.
enum class HideFlags : int32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr bool HasHideFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

}  // namespace engine
