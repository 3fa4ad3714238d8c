#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math/Vector.h"
#include "platform/Rendering/Material.h"

namespace Toolkit::Vectrix {

// Shader arrays on a material that stores only single values: entry i of "name" is kept as "name[i]".
class MaterialArrays {
public:
    static std::string ElementName(std::string_view name, std::size_t index);

    static void SetFloatArray(engine::Material& material, std::string_view name,
                              std::span<const float> values);
    static void SetColorArray(engine::Material& material, std::string_view name,
                              std::span<const engine::Color> values);
    // count entries; those never set read 0 or transparent black.
    static std::vector<float> GetFloatArray(const engine::Material& material, std::string_view name,
                                            std::size_t count);
    static std::vector<engine::Color> GetColorArray(const engine::Material& material, std::string_view name,
                                                    std::size_t count);
};

}  // namespace Toolkit::Vectrix
