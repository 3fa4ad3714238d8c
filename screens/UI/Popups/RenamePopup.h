#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/Tween/Sequence.h"
#include "platform/UI/Button.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"
#include "view_framework/UI/KView/KViewBaseView.h"

class Profile;

namespace Screens {

// The stacked popup "RenamePopup": name entry with live validation, the free-rename counter and a
// confirmation before the profile is renamed. Only letters and digits can be typed; the rest is removed at
// once with a brief notice.
class RenamePopup : public Keltonar::Vantrel::KViewBaseView {
public:
    struct Data {
        // The analytics source of the rename.
        std::string TypeOpen = "explore";
        std::function<void()> OnRenameSuccess;
    };

    static constexpr const char* ViewId = "RenamePopup";
    static constexpr int32_t CharacterLimit = 12;

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _renameCountText;
    engine::Ref<engine::ui::Text> _errorText;
    engine::Ref<engine::ui::InputField> _nameInputField;
    engine::Ref<engine::ui::Button> _renameButton;
    engine::Ref<engine::ui::Button> _closeButton;

    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    // Texts from the free renames left; clears the input.
    void UpdateUI();
    void OnNameInputChanged(const std::string& text);
    void ValidateNameInput();
    void OnRenameButtonClicked();
    void OnCloseButtonClicked();
    // The error line for a moment (1.5 s), and the line of a validation (2 s; empty hides it).
    void ShowErrorBriefly(const std::string& text);
    void SetErrorText(const std::string& text);

protected:
    void Awake() override;

private:
    void PerformRename(const std::string& name);
    void PlayError(const std::string& text, float holdSeconds, bool brief);
    void HideError();
    // Hides a validation error; a brief notice stays for its time.
    void ClearValidationError();
    bool IsCurrentName(const std::string& name) const;
    const std::string& TypeOpen() const;

    std::shared_ptr<Profile> _profile;
    std::shared_ptr<Data> _data;
    std::shared_ptr<engine::Sequence> _errorSequence;
    bool _errorIsBrief = false;
    bool _hasEverHadValidName = false;
};

}  // namespace Screens
