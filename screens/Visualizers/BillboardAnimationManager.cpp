/*
 * Holds one entry per animated billboard and, at each tick, writes the current sheet cell into the
 * renderer's property block before moving on to the next frame. BillboardPro registers itself when
 * it starts and unregisters when destroyed. Update limits the tick rate, and _currentIndex carries
 * the sweep's position from one tick to the next.
 */
#include "screens/Visualizers/BillboardAnimationManager.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/Time.h"
#include "platform/Util/Random.h"
#include "screens/Visualizers/BillboardPro.h"
#include "screens/Visualizers/RoundRobin.h"

namespace Screens {

BillboardAnimationManager* BillboardAnimationManager::Instance() {
    if (_instance) return _instance.get();
    if (auto* found = engine::FindObjectOfType<BillboardAnimationManager>()) {
        // Cached here because the found manager's Awake may not have run yet; a newly created one
        // registers itself in Awake.
        _instance = found;
        return found;
    }
    return engine::GameObject::Create("BillboardAnimationManager")->AddComponent<BillboardAnimationManager>();
}

void BillboardAnimationManager::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void BillboardAnimationManager::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

// Rows are flipped because texture v grows upwards while frames count from the top. On a 4 by 4
// sheet frame 5 is column 1, row 1, giving scale (0.25, 0.25) and offset (0.25, 0.5).
engine::Vector4 BillboardAnimationManager::FrameScaleOffset(int32_t frame, int32_t columns, int32_t rows) {
    const float width = 1.0f / static_cast<float>(columns);
    const float height = 1.0f / static_cast<float>(rows);
    return {width, height, static_cast<float>(frame % columns) * width,
            static_cast<float>(rows - 1 - frame / columns) * height};
}

void BillboardAnimationManager::RegisterAnimation(BillboardPro* billboard, int32_t columns, int32_t rows) {
    const engine::Ref<BillboardPro> ref(billboard);
    const bool known = std::any_of(_animations.begin(), _animations.end(),
                                   [&ref](const AnimationData& entry) { return entry.billboard == ref; });
    // A repeated registration keeps the first entry, and an empty grid would divide by zero.
    if (known || columns <= 0 || rows <= 0) return;
    AnimationData data;
    data.billboard = ref;
    // The renderer is taken once; assigning another to the billboard later does not reach this
    // entry.
    data.renderer = billboard->objectRenderer;
    data.columns = columns;
    data.rows = rows;
    // A random first cell keeps billboards with the same sheet from all moving in step.
    data.currentFrame = engine::Random::Range(0, columns * rows);
    data.frameSize = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    _animations.push_back(data);
}

void BillboardAnimationManager::UnregisterAnimation(BillboardPro* billboard) {
    const engine::Ref<BillboardPro> ref(billboard);
    const auto last = std::find_if(_animations.rbegin(), _animations.rend(),
                                   [&ref](const AnimationData& entry) { return entry.billboard == ref; });
    // A reverse iterator's base lies one element further on, so stepping once more before
    // converting yields the matched element itself.
    if (last != _animations.rend()) _animations.erase(std::next(last).base());
}

void BillboardAnimationManager::Update() {
    // A rate of zero or less pauses all animation and keeps the division below valid.
    if (_animations.empty() || animationFPS <= 0) return;
    if (engine::Time::time() - _lastUpdateTime < 1.0f / animationFPS) return;
    _lastUpdateTime = engine::Time::time();
    RoundRobin::Sweep(_animations.size(), _currentIndex, maxAnimationsPerFrame, [this](std::size_t i) {
        AnimationData& animation = _animations[i];
        // Inactive billboards keep their frame and resume from it.
        if (!animation.billboard || !animation.billboard->gameObject()->activeInHierarchy()) return false;
        Advance(animation);
        return true;
    });
}

void BillboardAnimationManager::Advance(AnimationData& animation) {
    if (animation.renderer) {
        _sharedPropertyBlock.SetVector(
            "_MainTex_ST", FrameScaleOffset(animation.currentFrame, animation.columns, animation.rows));
        animation.renderer->SetPropertyBlock(_sharedPropertyBlock);
    }
    // The cell is shown first and advanced afterwards; on a 4 by 4 sheet 15 wraps to 0.
    animation.currentFrame = (animation.currentFrame + 1) % (animation.columns * animation.rows);
}

}  // namespace Screens
