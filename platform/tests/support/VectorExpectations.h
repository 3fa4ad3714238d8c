#pragma once

#include <string_view>

#include "platform/Math/Vector.h"

namespace engine::testing {

// Expects every component of actual within tolerance of expected; a failure prints both vectors after what.
void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance,
                      std::string_view what = {});
void ExpectVectorNear(const Vector2& actual, const Vector2& expected, float tolerance,
                      std::string_view what = {});

}  // namespace engine::testing
