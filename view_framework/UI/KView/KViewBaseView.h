#pragma once

#include <memory>
#include <string_view>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/GraphicRaycaster.h"
#include "view_framework/UI/KView/INavigatorHandler.h"
#include "view_framework/UI/Transition/ITransitionHandler.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Keltonar::Vantrel {

class KViewChangeContext;
class KViewDetail;

// The base of every screen and popup. Overrides of its operations call the base, so the base steps (the
// child navigator, the view's touch input) still run. The view takes no touches from the start of a show
// or a hide until a show ends.
class KViewBaseView : public engine::Behaviour, public ITransitionHandler {
public:
    // How the view comes into view and leaves it; none switches at once.
    std::shared_ptr<TransitionBase> transition;

    // Logs every step when set.
    void setDebug(bool debug) { _debug = debug; }
    const std::shared_ptr<KViewDetail>& detail() const { return _detail; }

    // Once, right after the instance is made.
    virtual void Init();
    // A navigation handler inside the view whose state joins the navigation address; none by default.
    virtual INavigatorHandler* childNavigator() { return nullptr; }
    // Keeps the detail and registers the child navigator; overrides read the detail's data first.
    virtual engine::Task<> Setup(std::shared_ptr<KViewDetail> detail);
    virtual void Show(const KViewChangeContext* context);
    // Without a context the transition plays with its own duration, not inverted.
    virtual void Hide(const KViewChangeContext* context);
    virtual void HideImmediately();

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

protected:
    void Awake() override;

private:
    void SetInputEnabled(bool enabled);
    void LogStep(std::string_view step) const;

    std::shared_ptr<KViewDetail> _detail;
    bool _debug = false;
    engine::Ref<engine::ui::GraphicRaycaster> _raycaster;
};

}  // namespace Keltonar::Vantrel
