#pragma once

#include <functional>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Effects/Animation.h"
#include "toolkit/com.toolkit.gui/GUIParameters.h"

namespace Toolkit::GUI {

class GUIHandlerBase;

// The component on a panel's root that its handler shows and hides. Panels derive from it and override the
// hooks; the base accepts every show.
class GUIBase : public engine::Behaviour {
public:
    GUIBase() = default;

    engine::Ref<GUIHandlerBase> handler;
    // The panel's clip player; found on the panel when not set.
    engine::Ref<engine::Animation> animController;
    bool isCheckScale = false;
    // The panel hides itself, so the handler does not call Hide on it.
    bool selfHide = false;
    std::function<void()> onBackKeyAndroid;

    // Called as the panel becomes visible, with the show's parameters; panels report whether they could show.
    virtual bool Show(const GUIParameters& parameters);
    virtual void Hide(const GUIParameters& parameters);
    virtual void OnBeginShowing() {}
    virtual void OnEndShowing() {}
    virtual void OnBeginHidding() {}
    virtual void OnEndHidding() {}
    // The back key: the panel's own callback when set, else its handler hides it when it handles the key.
    virtual void OnBackKeyAndroid();

protected:
    void Awake() override;
};

}  // namespace Toolkit::GUI
