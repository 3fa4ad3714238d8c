#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Selectable.h"

namespace engine::ui {

class Text;

// A list of options of which one is chosen. The value is the chosen index, or -1 when none is; the caption
// label, when set, shows the chosen option's text.
class Dropdown final : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;

    const std::vector<OptionData>& options() const { return _options; }
    void setOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Removes every option; nothing is chosen then.
    void ClearOptions();

    int32_t value() const { return _value; }
    // Clamped to -1 .. options - 1; onValueChanged is raised when the index really changes.
    void setValue(int32_t index) { Set(index, true); }
    void SetValueWithoutNotify(int32_t index) { Set(index, false); }

    Text* captionText() const { return _captionText.get(); }
    void setCaptionText(Text* caption);
    void RefreshShownValue();

    // The simulated list: a tap opens it, choosing an option sets the value and closes it. Both need a
    // tap that can act; true when it did.
    bool isExpanded() const { return _expanded; }
    bool Show();
    void Hide() { _expanded = false; }
    bool Choose(int32_t index);

    Event<int32_t> onValueChanged;

protected:
    void OnDisable() override;

private:
    void Set(int32_t index, bool notify);

    std::vector<OptionData> _options;
    int32_t _value = -1;
    Ref<Text> _captionText;
    bool _expanded = false;
};

}  // namespace engine::ui
