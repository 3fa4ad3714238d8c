#pragma once

#include <string>

#include "platform/Math/Vector.h"

namespace Rhythm {

// A vector as the engine prints it: "(x, y, z)" with two decimals each.
std::string VectorText(const engine::Vector3& vector);

}  // namespace Rhythm
