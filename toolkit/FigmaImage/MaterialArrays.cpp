/*
 * Spreads an array over single material values, one per entry, and gathers it back entry by entry.
 * Setters and getters build names through ElementName, so data is found again only under the same
 * base name and index.
 */
#include "toolkit/FigmaImage/MaterialArrays.h"

#include <fmt/format.h>

namespace Toolkit::Vectrix {

// For example, "_GradientStops" with index 2 gives "_GradientStops[2]".
std::string MaterialArrays::ElementName(std::string_view name, std::size_t index) {
    return fmt::format("{}[{}]", name, index);
}

// Writes just the entries given; a shorter array leaves the later entries of an earlier one in
// place.
void MaterialArrays::SetFloatArray(engine::Material& material, std::string_view name,
                                   std::span<const float> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        material.SetFloat(ElementName(name, i), values[i]);
}

void MaterialArrays::SetColorArray(engine::Material& material, std::string_view name,
                                   std::span<const engine::Color> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        material.SetColor(ElementName(name, i), values[i]);
}

std::vector<float> MaterialArrays::GetFloatArray(const engine::Material& material, std::string_view name,
                                                 std::size_t count) {
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = material.GetFloat(ElementName(name, i));
    return values;
}

std::vector<engine::Color> MaterialArrays::GetColorArray(const engine::Material& material,
                                                         std::string_view name, std::size_t count) {
    std::vector<engine::Color> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = material.GetColor(ElementName(name, i));
    return values;
}

}  // namespace Toolkit::Vectrix
