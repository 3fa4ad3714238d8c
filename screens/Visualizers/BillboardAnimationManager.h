#pragma once

#include <cstddef>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/MaterialPropertyBlock.h"
#include "platform/Rendering/Renderer.h"

namespace Screens {

class BillboardPro;

// Steps the billboards' sprite sheets at a fixed rate, round-robin within a budget per tick, through one
// shared property block.
class BillboardAnimationManager final : public engine::Behaviour {
public:
    struct AnimationData {
        engine::Ref<BillboardPro> billboard;
        engine::Ref<engine::Renderer> renderer;
        int32_t columns = 1;
        int32_t rows = 1;
        int32_t currentFrame = 0;
        engine::Vector2 frameSize{1.0f};
    };

    float animationFPS = 10;
    int32_t maxAnimationsPerFrame = 20;

    static BillboardAnimationManager* Instance();
    static BillboardAnimationManager* Existing() { return _instance.get(); }

    void RegisterAnimation(BillboardPro* billboard, int32_t columns, int32_t rows);
    void UnregisterAnimation(BillboardPro* billboard);
    const std::vector<AnimationData>& animations() const { return _animations; }

    // "_MainTex_ST" of a sheet cell: scale (1/columns, 1/rows), offset of the frame read row by row from the
    // top-left cell.
    static engine::Vector4 FrameScaleOffset(int32_t frame, int32_t columns, int32_t rows);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Advance(AnimationData& animation);

    static inline engine::Ref<BillboardAnimationManager> _instance;
    std::vector<AnimationData> _animations;
    float _lastUpdateTime = 0;
    std::size_t _currentIndex = 0;
    engine::MaterialPropertyBlock _sharedPropertyBlock;
};

}  // namespace Screens
