#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Math/Vector.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light of the scene, kept as state: what kind it is, its colour and strength, and whether it is on
// (its object active and the component enabled).
class Light final : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    // Reach of point and spot lights, in world units.
    float range = 10.0f;
    // Full cone angle of a spot light, in degrees.
    float spotAngle = 30.0f;

    // Lit: the component enabled on an active object.
    bool isLit() const { return enabled() && gameObject() && gameObject()->activeInHierarchy(); }
};

}  // namespace engine
