#pragma once

#include "platform/Core/Ref.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "screens/Visualizers/NSpectrumBar.h"

namespace NSpectrum {

// A bar drawn by a sprite renderer: on itself, else the first among its children.
class NSpectrumBarSpriteRenderer final : public NSpectrumBar {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void SetColor(const engine::Color& color) override;

protected:
    void Awake() override;
};

}  // namespace NSpectrum
