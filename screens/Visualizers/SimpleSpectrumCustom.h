#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Rendering/Gradient.h"
#include "platform/UI/Image.h"
#include "screens/Visualizers/SimpleSpectrum.h"

namespace Screens {

// The visualiser rebuilt as canvas image bars sharing one material, coloured along the line.
class SimpleSpectrumCustom final : public SimpleSpectrum {
public:
    bool useGradientHorizontal = false;
    engine::Gradient gradientHorizontal;
    std::shared_ptr<engine::Material> sharedBarMaterial;
    std::vector<engine::Ref<engine::ui::Image>> images;

    void RebuildSpectrum() override;

private:
    void ColorImages();
    bool _warned = false;
};

}  // namespace Screens
