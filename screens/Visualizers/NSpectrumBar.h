#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Math/Vector.h"

namespace NSpectrum {

// One bar of a spectrum visualiser, placed, scaled and coloured by it.
class NSpectrumBar : public engine::Behaviour {
public:
    virtual void SetPosition(const engine::Vector3& position);
    virtual void SetScale(const engine::Vector3& scale);
    virtual void SetRotation(const engine::Quaternion& rotation);
    // Changes only the y of the local scale.
    virtual void SetYScale(float y);
    virtual void SetColor(const engine::Color& color) = 0;
};

}  // namespace NSpectrum
