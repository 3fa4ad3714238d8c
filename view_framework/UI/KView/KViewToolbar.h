#pragma once

#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/VisualState.h"
#include "view_framework/EventBus/KEventArgs.h"

namespace Keltonar::Vantrel {

// A toolbar shown while a listed view is current on any layer of the root, or by hand in manual mode.
class KViewToolbar : public engine::Behaviour {
public:
    std::vector<std::string> showOnStates;
    // State 1 when shown, 0 when not; without one the toolbar's own object is switched.
    engine::Ref<engine::ui::VisualState> visualState;

    bool IsManualMode() const { return _manualMode; }
    bool IsAutoMode() const { return !_manualMode; }
    bool isShown() const { return _show; }

    void UpdateVisibility();
    bool ShouldShowToolbar() const;
    void Show();
    void Hide();
    // Follows the views again from the next state change on.
    void SetAutoMode() { _manualMode = false; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChanged(KEventArgs& args);

    bool _manualMode = false;
    bool _show = false;
    bool _listening = false;
};

}  // namespace Keltonar::Vantrel
