/*
 * Looks up a renderer once on waking and passes bar colours to it; one assigned beforehand is
 * kept, and without any the colours are ignored.
 */
#include "screens/Visualizers/NSpectrumBarSpriteRenderer.h"

#include "platform/Core/GameObject.h"

namespace NSpectrum {

void NSpectrumBarSpriteRenderer::Awake() {
    if (spriteRenderer) return;
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>();
}

void NSpectrumBarSpriteRenderer::SetColor(const engine::Color& color) {
    if (spriteRenderer) spriteRenderer->color = color;
}

}  // namespace NSpectrum
