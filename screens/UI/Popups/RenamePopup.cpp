/*
 * Setup takes the data and profile and resets the texts and the input through UpdateUI. Each edit
 * is filtered, then validated, which switches the rename button and the error line. A click on the
 * button checks the name and the free renames again, asks for confirmation, and only then does
 * PerformRename change the profile, report success and close the popup. One tween sequence drives
 * the error line, and _errorIsBrief tells a typing notice from a validation error.
 */
#include "screens/UI/Popups/RenamePopup.h"

#include <fmt/format.h>

#include "platform/Text/Unicode.h"
#include "platform/Text/Utf16.h"
#include "platform/Tween/Tweens.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/NameValidator.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

namespace {

constexpr float kRenameToastSeconds = 1;
constexpr float kBriefErrorSeconds = 1.5f;
constexpr float kValidationErrorSeconds = 2;
constexpr const char* kSameNameError = "New name must be different from current name!";
constexpr const char* kRenameCardRequired = "Rename Card required";

// Letters and digits of every script; everything else goes.
std::string LettersAndDigits(std::string_view text) {
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        // DecodeNext moves at past the character it reads, so start to at spans that character's
        // bytes, and a kept character is copied in its original encoding.
        const char32_t c = engine::Utf16::DecodeNext(text, at);
        if (engine::Unicode::IsLetter(c) || engine::Unicode::IsDecimalDigit(c))
            kept.append(text.substr(start, at - start));
    }
    return kept;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Works byte by byte and folds only A to Z: "Anna" equals "ANNA", but letters outside ASCII must
// match in case too.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

void Toast(const std::string& message) {
    Keltonar::Vantrel::ToastNotification::Show(message, kRenameToastSeconds);
}

}  // namespace

void RenamePopup::Awake() {
    KViewBaseView::Awake();
    if (_renameButton)
        _renameButton->onClick += engine::Delegate<>(this, &RenamePopup::OnRenameButtonClicked);
    if (_nameInputField)
        _nameInputField->onValueChanged +=
            engine::Delegate<const std::string&>(this, &RenamePopup::OnNameInputChanged);
    if (_closeButton) _closeButton->onClick += engine::Delegate<>(this, &RenamePopup::OnCloseButtonClicked);
}

engine::Task<> RenamePopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    _profile = Profile::Instance();
    if (_titleText) _titleText->setText("Rename");
    if (_nameInputField) _nameInputField->setCharacterLimit(CharacterLimit);
    UpdateUI();
    return KViewBaseView::Setup(std::move(detail));
}

void RenamePopup::UpdateUI() {
    // Every reset starts over, so the first characters of a new entry again bring no "too short"
    // error.
    _hasEverHadValidName = false;
    // Clearing without notice keeps OnNameInputChanged from running; the validation at the end of
    // this method sets the button and error line instead.
    if (_nameInputField) _nameInputField->SetTextWithoutNotify("");
    const int32_t left =
        _profile && _profile->Progression ? _profile->Progression->RenameFreeTimesRemaining : 0;
    // With left = 1 the counter reads "Free renames: 1/2" and the description uses its singular
    // sentence; a missing profile counts as 0 and shows the card text.
    if (_renameCountText)
        _renameCountText->setText(left <= 0 ? std::string(kRenameCardRequired)
                                            : fmt::format("Free renames: {0}/2", left));
    if (_descriptionText)
        _descriptionText->setText(left == 1 ? std::string("You have one chance to change your name!")
                                            : fmt::format("You have {0} chances to change your name!", left));
    ValidateNameInput();
}

void RenamePopup::OnNameInputChanged(const std::string& text) {
    const std::string kept = LettersAndDigits(text);
    // Typing "Ann!" gives "Ann": the field is rewritten without a notification, so this handler
    // does not call itself, and the cursor goes back to the end.
    if (kept != text && _nameInputField) {
        _nameInputField->SetTextWithoutNotify(kept);
        _nameInputField->MoveTextEnd();
        // Shown before the validation below: if that finds no error, ClearValidationError lets
        // this notice run on; if it finds one, the new error replaces the notice.
        ShowErrorBriefly("This character is not supported!");
    }
    ValidateNameInput();
}

void RenamePopup::ValidateNameInput() {
    if (!_nameInputField || !_renameButton) return;
    const std::string& name = _nameInputField->text();
    if (name.empty()) {
        _renameButton->setInteractable(false);
        ClearValidationError();
        return;
    }
    // Tested before the general rules, because the current name may well pass them and would
    // otherwise enable the button.
    if (IsCurrentName(name)) {
        _renameButton->setInteractable(false);
        SetErrorText(kSameNameError);
        return;
    }
    const NameValidator::ValidationResult result = NameValidator::Validate(name);
    _renameButton->setInteractable(result == NameValidator::ValidationResult::Valid);
    switch (result) {
        case NameValidator::ValidationResult::Valid:
            ClearValidationError();
            // From now on, shortening the name does bring the "too short" error, until UpdateUI
            // resets the flag.
            _hasEverHadValidName = true;
            return;
        case NameValidator::ValidationResult::TooShort:
            // Nobody is told off for the first characters of a name.
            if (!_hasEverHadValidName) {
                ClearValidationError();
                return;
            }
            SetErrorText(fmt::format("Name must be at least {0} characters long!", NameValidator::MinLength));
            return;
        case NameValidator::ValidationResult::TooLong:
            SetErrorText(
                fmt::format("Name must be less than {0} characters long!", NameValidator::MaxLength));
            return;
        case NameValidator::ValidationResult::InvalidCharacters:
            SetErrorText("Invalid name format!");
            return;
    }
}

void RenamePopup::OnRenameButtonClicked() {
    if (!_profile || !_profile->Progression || !_nameInputField) return;
    // A copy, because the confirmation is answered later: the name the player was asked about is
    // the one used, whatever the field holds by then.
    const std::string name = _nameInputField->text();
    if (IsCurrentName(name)) {
        ShowErrorBriefly(kSameNameError);
        return;
    }
    // Checked before the confirmation, so nobody confirms a rename that has no free try left.
    if (!_profile->Progression->CanRenameForFree()) {
        Toast(kRenameCardRequired);
        return;
    }
    auto confirm = std::make_shared<ConfirmPopup::Data>();
    confirm->Title = "Confirmation";
    // The name holds only letters and digits, so it cannot break out of the markup.
    confirm->Message =
        "Are you sure you want to change your name to: <color=#4ECDC4><b>" + name + "</b></color>?";
    // The confirmation may outlive this popup, so the callback holds a checked reference instead
    // of a bare this.
    confirm->OnConfirm = [popup = engine::Ref<RenamePopup>(this), name] {
        if (popup) popup->PerformRename(name);
    };
    ShowPopup::Confirm(std::move(confirm));
}

void RenamePopup::PerformRename(const std::string& name) {
    if (!_profile || !_profile->Progression) return;
    std::string error;
    // On failure TryRename supplies the message; it goes to the toast and the error line, and the
    // popup stays open for another try.
    if (!_profile->Progression->TryRename(name, TypeOpen(), error)) {
        Toast(error);
        SetErrorText(error);
        return;
    }
    Toast("Name changed successfully!");
    const auto onSuccess = _data ? _data->OnRenameSuccess : nullptr;
    // Runs after the profile has changed and before the popup closes.
    if (onSuccess) onSuccess();
    PopupCloser::Close();
}

void RenamePopup::OnCloseButtonClicked() {
    // Closing also counts as an answer to the rename prompt: once GameEndCount has reached the
    // prompt's threshold, the topic is marked done. Before that, closing leaves the topic open.
    if (_profile && _profile->Tutorial && _profile->Progression &&
        !_profile->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed) &&
        _profile->Progression->GameEndCount >= PlayerProfile::RenamePromptSongEnds())
        _profile->Tutorial->MarkTopicDone(TutorialTopic::ProfileRenamed);
    PopupCloser::Close();
}

void RenamePopup::ShowErrorBriefly(const std::string& text) {
    PlayError(text, kBriefErrorSeconds, true);
}

void RenamePopup::SetErrorText(const std::string& text) {
    if (text.empty()) {
        HideError();
        return;
    }
    PlayError(text, kValidationErrorSeconds, false);
}

void RenamePopup::ClearValidationError() {
    // The notice needs no help to end: its sequence calls HideError on completion.
    if (_errorIsBrief && _errorSequence) return;
    HideError();
}

void RenamePopup::PlayError(const std::string& text, float holdSeconds, bool brief) {
    engine::ui::Text* label = _errorText.get();
    if (!label) return;
    // The old sequence and any other tweens on the label must stop first, or they would go on
    // changing the alpha and scale that are reset below.
    if (_errorSequence) _errorSequence->Kill();
    engine::Tweens::Kill(label->gameObject());
    engine::Transform* transform = label->transform();
    label->setText(text);
    label->gameObject()->SetActive(true);
    transform->setLocalScale(engine::Vector3(1));
    engine::Color color = label->color();
    color.a = 0;
    label->setColor(color);
    _errorIsBrief = brief;
    _errorSequence = engine::Tweens::Sequence();
    // Fade-in and punch run together, the text holds for holdSeconds, then fade-out and shrinking
    // run together before OnComplete hides the label.
    _errorSequence->Append(engine::Tweens::Fade(label, 1, 0.3f))
        .Join(engine::Tweens::PunchScale(transform, engine::Vector3(0.2f), 0.4f, 5, 0.5f))
        .AppendInterval(holdSeconds)
        .Append(engine::Tweens::Fade(label, 0, 0.2f))
        .Join(engine::Tweens::Scale(transform, engine::Vector3(0.8f), 0.2f))
        .SetLink(label->gameObject())
        .OnComplete([popup = engine::Ref<RenamePopup>(this)] {
            if (popup) popup->HideError();
        });
}

void RenamePopup::HideError() {
    if (_errorSequence) _errorSequence->Kill();
    // Dropping the sequence matters as well as killing it, because ClearValidationError takes a
    // non-null one for a running notice.
    _errorSequence.reset();
    _errorIsBrief = false;
    engine::ui::Text* label = _errorText.get();
    if (!label) return;
    engine::Tweens::Kill(label->gameObject());
    label->gameObject()->SetActive(false);
    // The fade-out ends at scale 0.8 and a killed punch can stop anywhere, so the scale is put
    // back.
    label->transform()->setLocalScale(engine::Vector3(1));
}

bool RenamePopup::IsCurrentName(const std::string& name) const {
    return _profile && _profile->Progression && EqualsIgnoreCase(name, _profile->Progression->UserName);
}

const std::string& RenamePopup::TypeOpen() const {
    // Static because the method returns a reference, which must stay valid after the call when
    // there is no data.
    static const std::string kExplore = "explore";
    return _data ? _data->TypeOpen : kExplore;
}

}  // namespace Screens
