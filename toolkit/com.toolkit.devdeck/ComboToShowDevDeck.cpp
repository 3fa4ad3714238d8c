/*
 * Numbers the child buttons at start, appends each tapped number to a buffer and compares the
 * whole buffer with the password, while the frame update empties it on timeout.
 */
#include "toolkit/com.toolkit.devdeck/ComboToShowDevDeck.h"

#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/UI/Button.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

void ComboToShowDevDeck::Start() {
    Init();
}

void ComboToShowDevDeck::Init() {
    int32_t number = 0;
    for (engine::ui::Button* button : GetComponentsInChildren<engine::ui::Button>()) {
        const int32_t index = ++number;
        button->onClick += engine::Delegate<>::Owned(this, [this, index] { OnButtonClick(index); });
    }
}

void ComboToShowDevDeck::OnButtonClick(int32_t index) {
    engine::Debug::Log(fmt::format("[ComboToShowDevDeck] OnButtonClick | {}", index));
    if (!input) input.emplace();
    *input += std::to_string(index);
    // The buffer stays as it is after a match: only the window's end empties it.
    if (*input == passWord) DevDeck2::Instance()->ActiveDevDeck2(true);
}

void ComboToShowDevDeck::Update() {
    // The clock runs only while something is typed, and later taps do not restart it: with a
    // timeout of 7, taps at 0 and 6 seconds are both dropped at about 7.
    if (!input || input->empty()) return;
    counter += engine::Time::deltaTime();
    if (counter < timeout) return;
    input->clear();
    counter = 0.0f;
}
