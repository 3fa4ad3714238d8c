#pragma once

#include <functional>
#include <string>
#include <utility>

// The menus' confirmation popup belongs to the screens, which link after the toolkit: they install how the
// debug panel asks for a confirmation. With nothing installed no popup can open, so nothing is confirmed.
class DevDeckConfirmHook final {
public:
    using ConfirmFunction = std::function<void(const std::string& title, const std::string& message,
                                               const std::string& confirmText, const std::string& cancelText,
                                               std::function<void()> onConfirm)>;

    static void Install(ConfirmFunction confirm) { _confirm = std::move(confirm); }
    static void Uninstall() { _confirm = nullptr; }
    // Opens the confirmation; onConfirm runs only when the player confirms. False when nothing is installed.
    static bool Confirm(const std::string& title, const std::string& message, const std::string& confirmText,
                        const std::string& cancelText, std::function<void()> onConfirm) {
        if (!_confirm) return false;
        _confirm(title, message, confirmText, cancelText, std::move(onConfirm));
        return true;
    }

private:
    static inline ConfirmFunction _confirm;
};
