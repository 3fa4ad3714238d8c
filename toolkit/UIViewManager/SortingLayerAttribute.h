#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit::Views {

// Marks an integer field as a sorting layer's id (LayerSetting::sortingLayerID): the field is edited by
// choosing one of the engine's sorting layers by name, and what it stores is the chosen layer's id.
class SortingLayerAttribute {
public:
    SortingLayerAttribute() = delete;

    // The names offered, in the engine's layer order.
    static const std::vector<std::string>& Options();
    // What the field shows for a stored id: its layer's name, "Default" for an id no layer has.
    static const std::string& Shown(int32_t id);
    // Draws the field with the immediate-mode GUI, "<label>: <layer>" and a button per layer; a click
    // stores that layer's id. Returns whether the id changed.
    static bool OnGUI(std::string_view label, int32_t& id);
};

}  // namespace Toolkit::Views
