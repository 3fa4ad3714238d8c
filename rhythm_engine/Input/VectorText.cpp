/*
 * Formats the components one by one, so (1, 2.5, 0) reads "(1.00, 2.50, 0.00)".
 */
#include "rhythm_engine/Input/VectorText.h"

#include "platform/Util/Format.h"

namespace Rhythm {

std::string VectorText(const engine::Vector3& vector) {
    return "(" + engine::Format::Number(vector.x, "F2") + ", " + engine::Format::Number(vector.y, "F2") +
           ", " + engine::Format::Number(vector.z, "F2") + ")";
}

}  // namespace Rhythm
