/*
 * Drives one view through loading, showing and hiding. Show loads and instantiates the template if
 * there is no live view, applies the layer and starts a job that runs BeforeShow, the transition
 * and AfterShow; Hide starts the mirrored job, which ends in ForceHide. Jobs run detached under a
 * token, and a new request cancels the running one first. The status field, set as the jobs
 * advance, decides whether a request is refused.
 */
#include "toolkit/UIViewManager/UIViewAdapter.h"

#include "platform/Async/AmbientToken.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/UI/Canvas.h"
#include "toolkit/UIViewManager/UIViewManager.h"

namespace Toolkit::Views {

UIViewAdapter::UIViewAdapter(std::string assetIdentifier,
                             std::shared_ptr<Views::AssetLoaderObject> assetLoader, HideJobState hideJob,
                             std::shared_ptr<UITransitionObject> transition)
    : _assetIdentifier(std::move(assetIdentifier)),
      _assetLoader(std::move(assetLoader)),
      _hideJob(hideJob),
      _transition(std::move(transition)) {}

// Can be called again at any time; a view that already exists keeps its parent and camera, since
// only CreateView reads them.
void UIViewAdapter::Init(engine::Transform* root, engine::Camera* uiCamera, UIViewManager* viewManager) {
    _root = root;
    _uiCamera = uiCamera;
    _viewManager = viewManager;
}

bool UIViewAdapter::IsShowing() const {
    // The view is tested as well because the status can outlast a view object destroyed from
    // outside.
    return _view && (_viewStatus == ViewState::Showed || _viewStatus == ViewState::Showing);
}

engine::Task<engine::Ref<UIView>> UIViewAdapter::Show(LayerSetting layer, ViewDataList data) {
    // Keeps the adapter alive while the template loads.
    const auto self = shared_from_this();
    // A view object destroyed from outside (its root unloaded with a scene) no longer counts as shown.
    if (!_view) _viewStatus = ViewState::Hided;
    // A repeated show changes nothing: the new layer and data are not applied, and the caller gets
    // the view already there.
    if (_viewStatus == ViewState::Showed || _viewStatus == ViewState::Showing) {
        engine::Debug::LogWarning("[UIView] " + _assetIdentifier + " is Showed");
        co_return _view;
    }
    CancelJob();
    if (_view && _viewStatus == ViewState::Hiding) {
        engine::Debug::LogWarning("[UIView] " + _assetIdentifier + " wait for ui hide completed");
        // The cancelled hide job can no longer finish its work, so it is finished here. With
        // Destroy this also drops the view, and the code below makes a new one.
        ForceHide();
    }

    if (!_view) {
        engine::Prefab prefab;
        if (_assetLoader) prefab = co_await _assetLoader->LoadUIViewAsset(*this);
        // A show started while the template was loading may already have made the view.
        if (!_view) _view = CreateView(prefab);
        if (!_view) {
            engine::Debug::LogError("Can not load view prefab : " + _assetIdentifier);
            co_return nullptr;
        }
    }
    _view->SetLayerCanvas(layer);

    const engine::CancellationToken token = StartJob();
    {
        // Every await of the job, and every task it starts, ends once the token is cancelled.
        const engine::AmbientToken::Scope scope(token);
        // Not awaited: the caller gets the view without waiting for its transition to end.
        ShowJob(token, std::move(data)).Forget();
    }
    co_return _view;
}

UIView* UIViewAdapter::CreateView(const engine::Prefab& prefab) {
    if (!prefab.IsValid()) return nullptr;
    engine::GameObject* object = engine::Instantiate(prefab, _root.get());
    if (!object) return nullptr;
    auto* view = object->GetComponent<UIView>();
    if (!view) {
        // An instance without a UIView component is of no use and would otherwise stay under the
        // root.
        engine::Object::Destroy(object);
        return nullptr;
    }
    view->Adapter = shared_from_this();
    if (engine::ui::Canvas* canvas = view->GetCanvas()) {
        canvas->setRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(_uiCamera.get());
    }
    // Stays inactive until ShowJob activates it.
    object->SetActive(false);
    return view;
}

void UIViewAdapter::Hide() {
    // A hide already under way is left to finish rather than started over.
    if (_viewStatus == ViewState::Hided || _viewStatus == ViewState::Hiding) {
        engine::Debug::LogWarning("[UIView] " + _assetIdentifier + " is Hided");
        return;
    }
    if (!_view) {
        engine::Debug::LogWarning("[UIView] " + _assetIdentifier + " is not showing");
        return;
    }
    // A show still in progress is cut short here, so its later steps cannot set the status back to
    // Showed.
    CancelJob();
    const engine::CancellationToken token = StartJob();
    const engine::AmbientToken::Scope scope(token);
    HideJob(token).Forget();
}

void UIViewAdapter::ForceHide() {
    CancelJob();
    // Set before the view is checked, so the state is right even when the view object is already
    // gone.
    _viewStatus = ViewState::Hided;
    if (!_view) return;
    if (_hideJob == HideJobState::Disable) {
        _view->gameObject()->SetActive(false);
        return;
    }
    engine::Object::Destroy(_view->gameObject());
    // With the reference cleared, the next Show loads and creates the view again.
    _view.reset();
}

void UIViewAdapter::ForceDestroyView() {
    // Matters for views kept by Disable; those hidden with Destroy have already been dropped.
    if (!_view || _viewStatus != ViewState::Hided) return;
    engine::Object::Destroy(_view->gameObject());
    _view.reset();
}

void UIViewAdapter::CancelJob() {
    if (!ViewCts) return;
    ViewCts->Cancel();
    ViewCts.reset();
}

engine::CancellationToken UIViewAdapter::StartJob() {
    // A fresh source for each job, since a cancelled one cannot be used again.
    ViewCts.emplace();
    return ViewCts->token();
}

engine::Task<void> UIViewAdapter::ShowJob(engine::CancellationToken token, ViewDataList data) {
    const auto self = shared_from_this();
    const engine::Ref<UIView> view = _view;
    if (!view) co_return;
    _viewStatus = ViewState::Showing;
    // Activated before BeforeShow, so that step already works on an active object.
    view->gameObject()->SetActive(true);
    co_await view->BeforeShow(data, token);
    // The view can be destroyed during any of the waits, so it is checked again before the next
    // use.
    if (!view) co_return;
    if (_transition) co_await _transition->PlayShow(view.get(), token);
    if (!view) co_return;
    // Set before AfterShow, so a view still busy with its closing step already counts as Showed.
    _viewStatus = ViewState::Showed;
    co_await view->AfterShow(data, token);
}

engine::Task<void> UIViewAdapter::HideJob(engine::CancellationToken token) {
    const auto self = shared_from_this();
    const engine::Ref<UIView> view = _view;
    if (!view) co_return;
    _viewStatus = ViewState::Hiding;
    co_await view->BeforeHide(token);
    if (!view) co_return;
    if (_transition) co_await _transition->PlayHide(view.get(), token);
    if (!view) co_return;
    // Set before AfterHide: a Show arriving during that step is accepted and reuses the view
    // without the forced hide.
    _viewStatus = ViewState::Hided;
    co_await view->AfterHide(token);
    // Cancels this job's own token as well, which has no effect on it because nothing is awaited
    // after this.
    ForceHide();
}

}  // namespace Toolkit::Views
