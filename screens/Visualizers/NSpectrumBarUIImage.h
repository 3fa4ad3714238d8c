#pragma once

#include "platform/Core/Ref.h"
#include "platform/UI/Image.h"
#include "screens/Visualizers/NSpectrumBar.h"

namespace NSpectrum {

// A bar drawn by a canvas image.
class NSpectrumBarUIImage final : public NSpectrumBar {
public:
    engine::Ref<engine::ui::Image> _img;

    void SetColor(const engine::Color& color) override;
};

}  // namespace NSpectrum
