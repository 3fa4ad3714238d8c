/*
 * Drives one panel from creation through show and hide to being switched off or destroyed, with
 * status deciding what a call may do next. Show makes the panel through Init when needed; animated
 * shows and calls to Hide then run ShowHideRoutine, which calls the panel, fires the events, plays
 * the clip or moves the canvas children, and hands over to the final status. Poses recorded when
 * the panel is made are both the base of scripted movement and the place children return to.
 */
#include "toolkit/com.toolkit.gui/GUIHandlerBase.h"

#include <stdexcept>
#include <string>

#include "platform/App/Screen.h"
#include "platform/Async/Waits.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/UI/RectTransform.h"
#include "toolkit/com.toolkit.gui/GUIAnimation.h"

namespace Toolkit::GUI {

namespace {
// The pointer form of any_cast gives null on a type mismatch instead of throwing, so other kinds
// of value answer false. A string literal put into std::any is held as const char*, not
// std::string, which is why both are tried.
bool IsNoAnim(const std::any& parameter) {
    if (const auto* text = std::any_cast<std::string>(&parameter))
        return *text == GUIHandlerBase::NoAnimParameter;
    if (const auto* text = std::any_cast<const char*>(&parameter))
        return *text && std::string(*text) == GUIHandlerBase::NoAnimParameter;
    return false;
}

// The pose part a movement animates, at curve value c.
engine::Vector3 Moved(GUIAnimShowHide movement, const engine::Vector3& recorded, float c) {
    // For moves and turns c scales an offset, so 0 is the recorded pose; for Zoom it multiplies,
    // so 1 is. With a screen 1920 wide and a recorded x of 100, MoveHorizontal gives 1060 at c =
    // 0.5 and 100 at c = 0; a recorded scale of 2 under Zoom gives 1 at c = 0.5.
    switch (movement) {
        case GUIAnimShowHide::MoveHorizontal:
            return recorded + engine::Vector3(static_cast<float>(engine::Screen::width()), 0, 0) * c;
        case GUIAnimShowHide::MoveVertical:
            return recorded + engine::Vector3(0, static_cast<float>(engine::Screen::height()), 0) * c;
        case GUIAnimShowHide::RotateX:
            return recorded + engine::Vector3(90, 0, 0) * c;
        case GUIAnimShowHide::RotateY:
            return recorded + engine::Vector3(0, 90, 0) * c;
        case GUIAnimShowHide::RotateZ:
            return recorded + engine::Vector3(0, 0, 90) * c;
        case GUIAnimShowHide::Zoom:
            return recorded * c;
        case GUIAnimShowHide::Direct:
            break;
    }
    return recorded;
}

// Writes the same part of the pose that RecordFor picks for the movement; a new movement must be
// added to both, and to Moved, or recorded values would land in the wrong property.
void SetPose(engine::Transform& item, GUIAnimShowHide movement, const engine::Vector3& value) {
    switch (movement) {
        case GUIAnimShowHide::MoveHorizontal:
        case GUIAnimShowHide::MoveVertical:
            item.setLocalPosition(value);
            break;
        case GUIAnimShowHide::RotateX:
        case GUIAnimShowHide::RotateY:
        case GUIAnimShowHide::RotateZ:
            item.setLocalEulerAngles(value);
            break;
        case GUIAnimShowHide::Zoom:
            item.setLocalScale(value);
            break;
        case GUIAnimShowHide::Direct:
            break;
    }
}

// Tags that keep the four rebound callbacks apart under one owner.
enum HookTag : int64_t { BeginShowingTag = 1, EndShowingTag, BeginHiddingTag, EndHiddingTag };
}  // namespace

bool GUIHandlerBase::Init() {
    try {
        if (status != GUIStatus::Invalid && gui) return true;
        // A panel made earlier without a GUIBase is replaced, not left behind under the root.
        if (guiObject) ForceDestroyWithoutEvent();
        status = GUIStatus::Invalid;
        guiObject = InitExc();
        if (guiObject) {
            status = GUIStatus::Ready;
            // Runs before the first animation, while the children still stand where the template
            // put them; poses taken later could be mid-movement ones and would become the resting
            // place.
            RecordPose();
        }
        if (guiAnimType == GUIAnimationType::AnimationClip && gui && gui->animController) {
            if (showAnimClip)
                gui->animController->AddClip(ShowClipName, showAnimClip->length, showAnimClip->loop);
            if (hideAnimClip)
                gui->animController->AddClip(HideClipName, hideAnimClip->length, hideAnimClip->loop);
        }
        return true;
    } catch (const std::exception& exception) {
        engine::Debug::LogError("Init GUI panel - Init " + GetTypeName() + "Exception - " + exception.what());
        return false;
    }
}

// Failures are caught here and turned into null, so Init leaves the status Invalid and Show then
// answers false. A root created here carries RootName, so a later lookup by name can find it
// again.
engine::GameObject* GUIHandlerBase::InitExc() {
    try {
        engine::Transform* root = rootGUI.get();
        if (!root) {
            engine::GameObject* found = engine::GameObject::Find(RootName);
            root = found ? found->transform() : engine::GameObject::Create(RootName)->transform();
        }
        engine::GameObject* panel = engine::Instantiate(guiPrefabObj, root);
        if (!panel)
            throw std::runtime_error("the panel template \"" + guiPrefabObj.name + "\" could not be made");
        gui = panel->GetComponentInChildren<GUIBase>(true);
        if (gui) RebindEvents();
        guiCanvas = panel->GetComponentInChildren<engine::ui::Canvas>(true);
        if (guiCanvas) {
            guiCanvas->setRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
            guiCanvas->setWorldCamera(guiCamera.get());
        }
        return panel;
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string("Error:") + exception.what());
        return nullptr;
    }
}

void GUIHandlerBase::OnEnable() {
    if (gui) RebindEvents();
}

// Starts from empty events, so running it both when the panel is made and on each enable leaves
// one set of callbacks, not duplicates. Clearing also drops listeners added from elsewhere; they
// have to subscribe again afterwards.
void GUIHandlerBase::RebindEvents() {
    onBeginShowing.Clear();
    onEndShowing.Clear();
    onBeginHidding.Clear();
    onEndHidding.Clear();
    gui->handler = this;
    // The panel may be destroyed while the handler lives on, so the callbacks hold it weakly.
    const engine::Ref<GUIBase> panel = gui;
    onBeginShowing += engine::Delegate<>::Owned(
        this,
        [panel] {
            if (panel) panel->OnBeginShowing();
        },
        BeginShowingTag);
    onEndShowing += engine::Delegate<>::Owned(
        this,
        [panel] {
            if (panel) panel->OnEndShowing();
        },
        EndShowingTag);
    onBeginHidding += engine::Delegate<>::Owned(
        this,
        [panel] {
            if (panel) panel->OnBeginHidding();
        },
        BeginHiddingTag);
    onEndHidding += engine::Delegate<>::Owned(
        this,
        [panel] {
            if (panel) panel->OnEndHidding();
        },
        EndHiddingTag);
}

// The three lists run parallel to AnimatedItems, one entry per child in child order;
// ShowHideRoutine pairs them by index.
void GUIHandlerBase::RecordPose() {
    oPosition.clear();
    oEulerAngles.clear();
    oScale.clear();
    for (engine::Transform* item : AnimatedItems()) {
        oPosition.push_back(item->localPosition());
        oEulerAngles.push_back(item->localEulerAngles());
        oScale.push_back(item->localScale());
    }
}

std::vector<engine::Transform*> GUIHandlerBase::AnimatedItems() const {
    std::vector<engine::Transform*> items;
    if (!guiCanvas) return items;
    engine::Transform* canvasTransform = guiCanvas->transform();
    for (int i = 0; i < canvasTransform->childCount(); ++i) {
        engine::Transform* child = canvasTransform->GetChild(i);
        if (child->GetComponent<engine::RectTransform>()) items.push_back(child);
    }
    return items;
}

const std::vector<engine::Vector3>& GUIHandlerBase::RecordFor(GUIAnimShowHide movement) const {
    switch (movement) {
        case GUIAnimShowHide::RotateX:
        case GUIAnimShowHide::RotateY:
        case GUIAnimShowHide::RotateZ:
            return oEulerAngles;
        case GUIAnimShowHide::Zoom:
            return oScale;
        default:
            return oPosition;
    }
}

void GUIHandlerBase::CallGuiShow(const GUIParameters& parameters) {
    if (gui) gui->Show(parameters);
}

void GUIHandlerBase::CallGuiHide(const GUIParameters& parameters) {
    if (gui && !gui->selfHide) gui->Hide(parameters);
}

bool GUIHandlerBase::Show(const GUIParameters& parameters) {
    // A panel shown again must outlive the destroy its last hide asked for.
    _destroyTimer.Stop();
    // Covers the first show and one after a destroy, as both find the status Invalid; if the panel
    // still cannot be made, the Invalid case below answers false.
    if (status == GUIStatus::Invalid || !gui) Init();
    const bool skipAnimation = !parameters.empty() && IsNoAnim(parameters.front());
    switch (status) {
        case GUIStatus::Ready:
        case GUIStatus::Hidden:
            if (!skipAnimation && guiAnimType != GUIAnimationType::None) {
                status = GUIStatus::Showing;
                StartShowHide(true, parameters);
            } else {
                // Without animation the whole show happens within this call: the object is active
                // before the panel's own Show runs, and both events follow at once.
                status = GUIStatus::Showed;
                if (guiObject) guiObject->SetActive(true);
                CallGuiShow(parameters);
                onBeginShowing();
                onEndShowing();
            }
            break;
        case GUIStatus::Showing:
        case GUIStatus::Showed:
            break;
        case GUIStatus::Hiding:
            // Stopping the hide first keeps it from reaching AfterHide, which would switch off the
            // panel now being shown. The show starts its curve from the beginning, not from where
            // the hide had got to.
            hiddingGUI.Stop();
            status = GUIStatus::Showing;
            StartShowHide(true, parameters);
            break;
        case GUIStatus::Invalid:
            engine::Debug::LogError("Invalid status!");
            return false;
    }
    return true;
}

void GUIHandlerBase::Hide(const GUIParameters& parameters) {
    if (!guiObject) return;
    switch (status) {
        case GUIStatus::Ready:
        case GUIStatus::Showed:
            status = GUIStatus::Hiding;
            StartShowHide(false, parameters);
            break;
        case GUIStatus::Showing:
            // The show must not run on, or its end would set Showed over the hide.
            showingGUI.Stop();
            status = GUIStatus::Hiding;
            StartShowHide(false, parameters);
            break;
        case GUIStatus::Hiding:
        case GUIStatus::Hidden:
            break;
        case GUIStatus::Invalid:
            engine::Debug::LogError("Invalid status!");
            break;
    }
}

void GUIHandlerBase::ForceDestroy(const GUIParameters& parameters) {
    if (!guiObject) return;
    // The panel hears of its hide while its object still exists; the hide events do not fire on
    // this path.
    CallGuiHide(parameters);
    ForceDestroyWithoutEvent();
}

void GUIHandlerBase::ForceDestroyWithoutEvent() {
    if (!guiObject) return;
    // Nothing may go on moving or destroying a panel that is gone.
    showingGUI.Stop();
    hiddingGUI.Stop();
    _destroyTimer.Stop();
    engine::Object::Destroy(guiObject.get());
    status = GUIStatus::Invalid;
}

void GUIHandlerBase::StartShowHide(bool showing, const GUIParameters& parameters) {
    const GUIAnimShowHide movement = showing ? showAnim : hideAnim;
    const engine::AnimationCurve& curve = showing ? showCurve : hideCurve;
    engine::Routine& slot = showing ? showingGUI : hiddingGUI;
    slot = StartCoroutine([this, showing, movement, curve, parameters] {
        return ShowHideRoutine(showing, movement, curve, parameters);
    });
}

// Runs one show or hide from its first event to its final status. It takes curve and parameters by
// value because a coroutine keeps such copies across its waits, while the caller's own may be gone
// by then.
engine::Task<void> GUIHandlerBase::ShowHideRoutine(bool showing, GUIAnimShowHide movement,
                                                   engine::AnimationCurve curve, GUIParameters parameters) {
    if (!guiObject) co_return;
    if (showing) {
        guiObject->SetActive(true);
        CallGuiShow(parameters);
        onBeginShowing();
        for (GUIAnimation* animation : guiObject->GetComponentsInChildren<GUIAnimation>(true)) {
            if (animation->autoPlay) animation->PlayGUIAnimation({});
        }
    } else {
        onBeginHidding();
    }

    float duration = 0;
    std::vector<engine::Ref<engine::Transform>> items;
    if (movement != GUIAnimShowHide::Direct) {
        // A curve needs two keys to span any time; with fewer the routine ends with the status unchanged.
        if (curve.length() < 2) co_return;
        // The time the keys span: keys at 0 and 0.5 give 0.5 seconds, or about 25 steps of
        // ScriptStep.
        duration = curve.keys().back().time - curve.keys().front().time;
        for (engine::Transform* item : AnimatedItems())
            items.emplace_back(item);
    }
    const float start = engine::Time::time();
    float elapsed = 0;

    if (guiAnimType == GUIAnimationType::AnimationClip) {
        const std::shared_ptr<engine::AnimationClip>& clip = showing ? showAnimClip : hideAnimClip;
        if (clip && gui && gui->animController) {
            gui->animController->Play(showing ? ShowClipName : HideClipName);
            co_await engine::Delay(clip->length);
        }
    }

    // A copy, so the loop does not depend on the member lists staying unchanged across its waits.
    // If the number of children has changed since the recording, the sizes differ and the movement
    // is skipped, rather than giving a child another one's pose.
    const std::vector<engine::Vector3> record = RecordFor(movement);
    if (guiAnimType == GUIAnimationType::Scripting && movement != GUIAnimShowHide::Direct &&
        record.size() == items.size()) {
        while (elapsed < duration) {
            const float c = curve.Evaluate(elapsed);
            for (std::size_t i = 0; i < items.size(); ++i) {
                // A child may be destroyed during a wait; its weak reference is then empty and its
                // slot is passed over, which keeps the other indices in step.
                if (items[i]) SetPose(*items[i], movement, Moved(movement, record[i], c));
            }
            co_await engine::Delay(ScriptStep);
            // Read from the clock rather than added up in steps, so a slow frame skips ahead on
            // the curve instead of lengthening the movement.
            elapsed = engine::Time::time() - start;
        }
        // Back to the recorded pose, whatever the curve ended on.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]) SetPose(*items[i], movement, record[i]);
        }
    }

    if (showing) {
        onEndShowing();
        status = GUIStatus::Showed;
    } else {
        onEndHidding();
        AfterHide(parameters);
    }
}

void GUIHandlerBase::AfterHide(const GUIParameters& parameters) {
    if (!guiObject) return;
    for (GUIAnimation* animation : guiObject->GetComponentsInChildren<GUIAnimation>(true))
        animation->ForceEndAnim();
    CallGuiHide(parameters);
    guiObject->SetActive(false);
    status = GUIStatus::Hidden;
    if (hideAction == GUIHideAction::Destroy) {
        // The wait belongs to the handler, not to the panel object just switched off.
        _destroyTimer = StartCoroutine([this] { return DestroyAfterDelay(); });
    }
}

engine::Task<void> GUIHandlerBase::DestroyAfterDelay() {
    co_await engine::Delay(DestroyDelay);
    DestroyPanel();
}

// Called from within _destroyTimer after a finished hide, so it does not stop the routines as
// ForceDestroyWithoutEvent does.
void GUIHandlerBase::DestroyPanel() {
    if (!guiObject) return;
    engine::Object::Destroy(guiObject.get());
    status = GUIStatus::Invalid;
}

}  // namespace Toolkit::GUI
