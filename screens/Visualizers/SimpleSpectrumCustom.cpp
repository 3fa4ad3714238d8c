/*
 * Replaces the base rebuild with one that also accepts canvas images as bars. Images get one
 * shared material, are collected in a list and are tinted once by ColorImages, while the per-frame
 * work stays in the base class. That work reads the arrays filled here, so the order of reset,
 * place, collect and finish must be kept.
 */
#include "screens/Visualizers/SimpleSpectrumCustom.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Rendering/Renderer.h"
#include "screens/Visualizers/SpectrumBars.h"

namespace Screens {

void SimpleSpectrumCustom::RebuildSpectrum() {
    ResetBars();
    images.clear();
    PlaceBars();
    for (size_t i = 0; i < _bars.size(); ++i) {
        const auto& bar = _bars[i];
        if (!bar || bar->transform()->childCount() == 0) continue;
        auto* child = bar->transform()->GetChild(0)->gameObject();
        // A renderer wins over an image on the same child, and such a bar is not tinted by
        // ColorImages.
        if (auto* renderer = child->GetComponent<engine::Renderer>()) {
            _barMaterials[i] = renderer->material();
            continue;
        }
        if (auto* image = child->GetComponent<engine::ui::Image>()) {
            // Made from the first image found and then kept across rebuilds. It is a copy, so
            // values written to it do not reach that image's own material.
            if (!sharedBarMaterial)
                sharedBarMaterial = image->material() ? std::make_shared<engine::Material>(*image->material())
                                                      : std::make_shared<engine::Material>("UI/Default");
            image->setMaterial(sharedBarMaterial);
            _barMaterials[i] = sharedBarMaterial;
            images.push_back(image);
            continue;
        }
        // Logged once per component, not for each bar or rebuild.
        if (!_warned) {
            engine::Debug::LogWarning(
                "SimpleSpectrumCustom: the bar template has neither a renderer nor an image as its first "
                "child; "
                "dynamic colouring will not work");
            _warned = true;
        }
        _materialColourCanBeUsed = false;
    }
    ColorImages();
    FinishRebuild();
}

void SimpleSpectrumCustom::ColorImages() {
    const float n = static_cast<float>(barAmount);
    const float halfWidth =
        NSpectrum::SpectrumBars::Width({barAmount, barXSpacing, barXRotation, barCurveAngle}) / 2;
    for (size_t i = 0; i < images.size() && i < _bars.size(); ++i) {
        const auto& image = images[i];
        if (!image) continue;
        if (barCurveAngle > 0) {
            image->setColor(colorMin);
            continue;
        }
        if (useGradientHorizontal) {
            image->setColor(gradientHorizontal.Evaluate(static_cast<float>(i) / n));
            continue;
        }
        // Distance from the middle as a share of half the width: 32 bars without spacing give 16,
        // so the first bar at -16 gets 1 and bar 16 at 0 gets 0.
        const float x =
            halfWidth > 0 && _bars[i] ? std::abs(_bars[i]->transform()->localPosition().x) / halfWidth : 0;
        const float c = colorValueCurve.Evaluate(x);
        const float t = std::clamp(c, 0.0f, 1.0f);
        engine::Color color = colorMin + (colorMax - colorMin) * t;
        // The unclamped curve value replaces the blended alpha, so the alphas of colorMin and
        // colorMax have no effect here.
        color.a = c;
        image->setColor(color);
    }
}

}  // namespace Screens
