#include "platform/Rendering/TextMesh.h"

#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::TextMesh, void, "TextMesh", "engine.TextMesh")

namespace {

[[maybe_unused]] const bool textPropertyRegistered = [] {
    engine::TextProperty::Register<engine::TextMesh>(
        [](const engine::TextMesh& label) { return label.text(); },
        [](engine::TextMesh& label, const std::string& text) { label.setText(text); });
    return true;
}();

}  // namespace

namespace engine {

// Out of line so that whoever makes a label links the registration above.
TextMesh::TextMesh() = default;

}  // namespace engine
