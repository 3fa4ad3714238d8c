#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Routine.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Effects/AnimationClip.h"
#include "platform/Events/Event.h"
#include "platform/Math/AnimationCurve.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Camera.h"
#include "platform/UI/Canvas.h"
#include "toolkit/com.toolkit.gui/GUIAnimShowHide.h"
#include "toolkit/com.toolkit.gui/GUIAnimationType.h"
#include "toolkit/com.toolkit.gui/GUIBase.h"
#include "toolkit/com.toolkit.gui/GUIHideAction.h"
#include "toolkit/com.toolkit.gui/GUIParameters.h"
#include "toolkit/com.toolkit.gui/GUIStatus.h"

namespace Toolkit::GUI {

// Owns one panel: makes it from its template on first use, shows and hides it with an optional clip or
// scripted animation, and disables or destroys it once hidden.
class GUIHandlerBase : public engine::Behaviour {
public:
    static constexpr const char* RootName = "GUIRoot";
    static constexpr const char* ShowClipName = "showAnimClip";
    static constexpr const char* HideClipName = "hideAnimClip";
    static constexpr const char* NoAnimParameter = "NoAnim";
    // Scripted movements step at this interval of game time.
    static constexpr double ScriptStep = 0.02;
    // A destroyed panel stays hidden this long before it goes.
    static constexpr double DestroyDelay = 0.2;

    GUIHandlerBase() = default;

    engine::Prefab guiPrefabObj;
    bool processBackKey = false;
    std::string guiName;
    engine::Ref<engine::Camera> guiCamera;
    GUIAnimationType guiAnimType = GUIAnimationType::None;
    GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
    GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
    engine::AnimationCurve showCurve;
    engine::AnimationCurve hideCurve;
    std::shared_ptr<engine::AnimationClip> showAnimClip;
    std::shared_ptr<engine::AnimationClip> hideAnimClip;
    GUIHideAction hideAction = GUIHideAction::Disable;

    GUIStatus status = GUIStatus::Invalid;
    engine::Ref<engine::GameObject> guiObject;
    engine::Ref<GUIBase> gui;
    engine::Ref<engine::ui::Canvas> guiCanvas;
    // Where panels are made; the object named "GUIRoot" when not set.
    engine::Ref<engine::Transform> rootGUI;
    engine::Routine showingGUI;
    engine::Routine hiddingGUI;
    // The pose of each rectangle child of the canvas when the panel was made.
    std::vector<engine::Vector3> oPosition;
    std::vector<engine::Vector3> oEulerAngles;
    std::vector<engine::Vector3> oScale;

    engine::Event<> onBeginShowing;
    engine::Event<> onEndShowing;
    engine::Event<> onBeginHidding;
    engine::Event<> onEndHidding;

    // Makes the panel unless it exists; false, with a logged error, when making it failed.
    bool Init();
    // Instantiates the template under the panel root and binds the panel; none on failure.
    virtual engine::GameObject* InitExc();
    // False when the panel could not be made.
    virtual bool Show(const GUIParameters& parameters = {});
    virtual void Hide(const GUIParameters& parameters = {});
    void ForceDestroy(const GUIParameters& parameters = {});
    void ForceDestroyWithoutEvent();
    bool IsShowed() const { return status == GUIStatus::Showed; }

    template <typename T>
    T* GetGUI() const {
        return dynamic_cast<T*>(gui.get());
    }

protected:
    void OnEnable() override;

private:
    void RebindEvents();
    void RecordPose();
    void StartShowHide(bool showing, const GUIParameters& parameters);
    engine::Task<void> ShowHideRoutine(bool showing, GUIAnimShowHide movement, engine::AnimationCurve curve,
                                       GUIParameters parameters);
    void AfterHide(const GUIParameters& parameters);
    engine::Task<void> DestroyAfterDelay();
    void DestroyPanel();
    // The canvas's children with a rectangle, which scripted movements animate.
    std::vector<engine::Transform*> AnimatedItems() const;
    const std::vector<engine::Vector3>& RecordFor(GUIAnimShowHide movement) const;
    void CallGuiShow(const GUIParameters& parameters);
    void CallGuiHide(const GUIParameters& parameters);

    engine::Routine _destroyTimer;
};

}  // namespace Toolkit::GUI
