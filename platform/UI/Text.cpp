#include "platform/UI/Text.h"

#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::ui::Text, void, "Text", "engine.ui.Text")

namespace {

[[maybe_unused]] const bool textPropertyRegistered = [] {
    engine::TextProperty::Register<engine::ui::Text>(
        [](const engine::ui::Text& label) { return label.text(); },
        [](engine::ui::Text& label, const std::string& text) { label.setText(text); });
    return true;
}();

}  // namespace

namespace engine::ui {

// Out of line so that whoever makes a label links the registration above.
Text::Text() = default;

}  // namespace engine::ui
