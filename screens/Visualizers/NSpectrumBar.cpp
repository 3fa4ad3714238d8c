/*
 * Writes a bar's placement to its own transform in values relative to the parent, so moving the
 * parent carries the bars along.
 */
#include "screens/Visualizers/NSpectrumBar.h"

#include "platform/Core/Transform.h"

namespace NSpectrum {

void NSpectrumBar::SetPosition(const engine::Vector3& position) {
    transform()->setLocalPosition(position);
}

void NSpectrumBar::SetScale(const engine::Vector3& scale) {
    transform()->setLocalScale(scale);
}

void NSpectrumBar::SetRotation(const engine::Quaternion& rotation) {
    transform()->setLocalRotation(rotation);
}

void NSpectrumBar::SetYScale(float y) {
    // The scale is a local copy, so the new y takes effect only through the setter.
    engine::Vector3 scale = transform()->localScale();
    scale.y = y;
    transform()->setLocalScale(scale);
}

}  // namespace NSpectrum
