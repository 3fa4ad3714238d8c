/*
 * Passes bar colours to the assigned image, ignoring them without one.
 */
#include "screens/Visualizers/NSpectrumBarUIImage.h"

namespace NSpectrum {

void NSpectrumBarUIImage::SetColor(const engine::Color& color) {
    if (_img) _img->setColor(color);
}

}  // namespace NSpectrum
