/*
 * Edits a sorting layer id in the immediate-mode GUI: the current layer's name is drawn as a
 * label, and a click on a layer's button writes its index back.
 */
#include "toolkit/UIViewManager/SortingLayerAttribute.h"

#include "platform/GUI/GUILayout.h"
#include "platform/UI/SortingLayer.h"

namespace Toolkit::Views {

const std::vector<std::string>& SortingLayerAttribute::Options() {
    return engine::SortingLayer::layers();
}

const std::string& SortingLayerAttribute::Shown(int32_t id) {
    return engine::SortingLayer::IDToName(id);
}

bool SortingLayerAttribute::OnGUI(std::string_view label, int32_t& id) {
    engine::GUILayout::Label(std::string(label) + ": " + Shown(id));
    const std::vector<std::string>& options = Options();
    for (std::size_t layer = 0; layer < options.size(); ++layer) {
        if (!engine::GUILayout::Button(options[layer])) continue;
        // A layer's id is its place among the layers.
        const auto chosen = static_cast<int32_t>(layer);
        // Clicking the layer already stored is no change: with id 2, button 2 returns false and
        // button 0 stores 0 and returns true.
        if (chosen == id) return false;
        id = chosen;
        return true;
    }
    return false;
}

}  // namespace Toolkit::Views
