/*
 * Keeps a history of shown views as a stack of name and id pairs and turns navigation calls into
 * shows and hides on the adapters. Showing picks a layer above the current top, records the entry
 * before the view is loaded and repairs the stack if the show fails. Hiding finds the adapter by
 * name and either starts its hide job or hides at once. An adapter holds one view, so the view's
 * id tells which entry showed it last.
 */
#include "toolkit/UIViewManager/UIViewManager.h"

#include <algorithm>
#include <tuple>

#include "platform/Core/SceneManager.h"
#include "platform/Input/Input.h"
#include "platform/Log/Debug.h"
#include "platform/UI/Canvas.h"

namespace Toolkit::Views {
namespace {

// The name is captured by copy, so the predicate does not depend on the caller's string.
auto NameIs(const std::string& viewName) {
    return [viewName](const ViewStack& entry) { return entry.viewName == viewName; };
}

bool IsOnScreen(ViewState state) {
    return state == ViewState::Showed || state == ViewState::Showing;
}

}  // namespace

void UIViewManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // The first manager to wake stays the shared instance; a later one does not replace it.
    if (!_instance) _instance = this;
    InitAdapters();
    _viewStack.Clear();
}

void UIViewManager::Update() {
    if (!IsBackPressed()) return;
    UIView* top = nullptr;
    // Only the top view hears of the key; with no live view on top the press is dropped.
    if (TryGetTopView(top)) top->OnViewReceiveBackKey();
}

void UIViewManager::SetViewAdapters(std::vector<std::shared_ptr<UIViewAdapter>> adapters) {
    _viewAdapters = std::move(adapters);
    InitAdapters();
}

void UIViewManager::SetUICamera(engine::Camera* camera) {
    _uiCamera = camera;
    InitAdapters();
}

void UIViewManager::SetRoot(engine::Transform* root) {
    _root = root;
    InitAdapters();
}

// Runs again after each change of adapters, camera or root, so the adapters hold current values.
// They also need the manager for a view's own Hide to work.
void UIViewManager::InitAdapters() {
    for (const auto& adapter : _viewAdapters) {
        if (adapter) adapter->Init(_root.get(), _uiCamera.get(), this);
    }
}

bool UIViewManager::IsShowingView(const std::string& viewName) {
    std::shared_ptr<UIViewAdapter> adapter;
    // An unknown name counts as not showing, and the lookup logs an error.
    return TryFindAdaterByName(viewName, adapter) && adapter->IsShowing();
}

void UIViewManager::ForceDestroyAllHiddenView() {
    for (const auto& adapter : _viewAdapters) {
        if (adapter && adapter->ViewStatus() == ViewState::Hided) adapter->ForceDestroyView();
    }
}

void UIViewManager::GoToScreen(std::string viewName, ViewDataList data) {
    GoToScreenAsync(std::move(viewName), std::move(data)).Forget();
}

engine::Task<engine::Ref<UIView>> UIViewManager::GoToScreenAsync(std::string viewName, ViewDataList data) {
    const engine::Ref<UIViewManager> self(this);
    // Must come before the stack is cleared, because the layer is derived from the current top: if
    // that has order 4, the new screen gets 5 and appears above the views it replaces.
    const LayerSetting layer = NextLayer();
    const uint32_t id = GetViewIdx();
    // The old entries are needed after the wait, when the stack already holds the new one.
    const std::vector<ViewStack> previous = _viewStack.ToList();
    _viewStack.Clear();
    _viewStack.Push({viewName, id});

    const engine::Ref<UIView> view = co_await ShowView(viewName, layer, id, std::move(data));
    if (!self) co_return nullptr;
    if (!view) {
        // The old entries were cleared above, but their views have not been hidden yet, so the
        // history is rebuilt from what is on screen.
        RematchViewStack();
        co_return nullptr;
    }
    // The view shown again carries the new id now, so it stays.
    for (const ViewStack& entry : previous)
        HideViewByStackID(entry.viewName, entry.viewID, true);
    OnTopViewChanged(view.get());
    co_return view;
}

void UIViewManager::PushView(std::string viewName, ViewDataList data) {
    PushViewAsync(std::move(viewName), std::move(data)).Forget();
}

engine::Task<engine::Ref<UIView>> UIViewManager::PushViewAsync(std::string viewName, ViewDataList data) {
    const engine::Ref<UIViewManager> self(this);
    const LayerSetting layer = NextLayer();
    const uint32_t id = GetViewIdx();
    // Pushed before the wait, so views requested while this one loads are placed above it in the
    // history.
    _viewStack.Push({viewName, id});

    const engine::Ref<UIView> view = co_await ShowView(viewName, layer, id, std::move(data));
    if (!self) co_return nullptr;
    if (!view) {
        // Takes back the topmost entry of this name, as no view came of it.
        _viewStack.RemoveLast(NameIs(viewName));
        co_return nullptr;
    }
    OnTopViewChanged(view.get());
    co_return view;
}

void UIViewManager::PopView() {
    if (_viewStack.Count() == 0) {
        engine::Debug::LogError("[UIViewManager] Cannot pop view, view stack is empty.");
        return;
    }
    if (_viewStack.Count() == 1) {
        engine::Debug::LogError("[UIViewManager] View is only one, try to go to default view");
        // The last view is replaced by the default one rather than popped, so the screen is not
        // left empty.
        GoToScreen(_defaultViewName);
        return;
    }
    // The entry is popped first, so when the next one names another view, HideViewByName already
    // sees that view as the top and does not report a change; the report is made once, below.
    HideViewByName(_viewStack.Pop().viewName, false);
    UIView* top = nullptr;
    if (!TryGetTopView(top)) return;
    top->OnViewBecomeTop();
    OnTopViewChanged(top);
}

void UIViewManager::HideViewByName(const std::string& viewName, bool hideInstantly) {
    std::shared_ptr<UIViewAdapter> adapter;
    if (!TryFindAdaterByName(viewName, adapter)) return;
    UIView* topBefore = nullptr;
    // Read before hiding, to tell afterwards whether the top view was the one hidden.
    TryGetTopView(topBefore);
    const engine::Ref<UIView> hidden = adapter->View();

    HideAdapter(*adapter, hideInstantly);
    // Removes one entry only; older entries of the same name stay in the history.
    _viewStack.RemoveLast(NameIs(viewName));

    UIView* topNow = nullptr;
    // Hiding a view further down leaves the top as it was, so nothing is reported then.
    if (topBefore && hidden == topBefore && TryGetTopView(topNow)) OnTopViewChanged(topNow);
}

void UIViewManager::HideAllView(bool hideInstantly, const std::vector<std::string>& withoutViewNames) {
    // A copy: hiding may run view code that changes the adapter list.
    const auto adapters = _viewAdapters;
    for (const auto& adapter : adapters) {
        if (!adapter) continue;
        const std::string& name = adapter->AssetIdentifier();
        if (std::find(withoutViewNames.begin(), withoutViewNames.end(), name) != withoutViewNames.end())
            continue;
        HideAdapter(*adapter, hideInstantly);
        // All entries of the name go, unlike in HideViewByName. Names in the exception list keep
        // both their view and their entries.
        _viewStack.RemoveAll(NameIs(name));
    }
}

// Hides the view only if the given entry was the last to show it. The stack is not touched;
// GoToScreenAsync has already replaced it.
bool UIViewManager::HideViewByStackID(const std::string& viewName, uint32_t viewID, bool hideInstantly) {
    std::shared_ptr<UIViewAdapter> adapter;
    if (!TryFindAdaterByName(viewName, adapter)) return false;
    const UIView* view = adapter->View();
    if (!view || view->ID != viewID) return false;
    HideAdapter(*adapter, hideInstantly);
    return true;
}

// True only when the top entry has a live view object. An entry whose view is still being created,
// or has been destroyed, gives false and null.
bool UIViewManager::TryGetTopView(UIView*& view) const {
    view = nullptr;
    ViewStack top;
    if (!_viewStack.TryPeek(top)) return false;
    std::shared_ptr<UIViewAdapter> adapter;
    if (!TryFindAdaterByName(top.viewName, adapter)) return false;
    view = adapter->View();
    return view != nullptr;
}

// The first adapter with the name wins if two share it. A miss clears the output and logs an
// error.
bool UIViewManager::TryFindAdaterByName(const std::string& viewName,
                                        std::shared_ptr<UIViewAdapter>& adapter) const {
    for (const auto& candidate : _viewAdapters) {
        if (candidate && candidate->AssetIdentifier() == viewName) {
            adapter = candidate;
            return true;
        }
    }
    adapter.reset();
    engine::Debug::LogError("[UIViewManager] Can not find view : " + viewName);
    return false;
}

// Rebuilds the history from the views that are showing or shown, lowest sorting order first.
// Orders Menu 0, Shop 2 and Popup 1 give Menu, Popup, Shop, with Shop on top.
void UIViewManager::RematchViewStack() {
    _viewStack.Clear();
    std::vector<std::tuple<std::string, int32_t, uint32_t>> onScreen;
    for (const auto& adapter : _viewAdapters) {
        if (!adapter || !IsOnScreen(adapter->ViewStatus())) continue;
        UIView* view = adapter->View();
        const engine::ui::Canvas* canvas = view ? view->GetCanvas() : nullptr;
        // Without a canvas there is no order to sort by, so such a view is left out.
        if (!canvas) continue;
        onScreen.emplace_back(adapter->AssetIdentifier(), canvas->sortingOrder(), view->ID);
    }
    // A stable sort keeps views of equal order in the sequence of the adapter list.
    std::stable_sort(onScreen.begin(), onScreen.end(),
                     [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
    std::string names;
    for (const auto& [name, order, id] : onScreen) {
        // The id the view already carries is reused, so HideViewByStackID still matches the
        // rebuilt entry.
        _viewStack.Push({name, id});
        if (!names.empty()) names += ", ";
        names += name;
    }
    engine::Debug::Log("[UIViewManager] RematchViewStack: " + names);
}

// Escape is the back key of phones.
bool UIViewManager::IsBackPressed() {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

// One order above the top view on the same sorting layer: layer 3, order 4 gives layer 3, order 5.
// Without a top view or its canvas the default setting is used.
LayerSetting UIViewManager::NextLayer() const {
    UIView* top = nullptr;
    if (!TryGetTopView(top)) return _defaultLayerSetting;
    const engine::ui::Canvas* canvas = top->GetCanvas();
    if (!canvas) return _defaultLayerSetting;
    return LayerSetting::IncreaseOrder(LayerSetting::FromCanvas(*canvas));
}

engine::Task<engine::Ref<UIView>> UIViewManager::ShowView(std::string viewName, LayerSetting layer,
                                                          uint32_t viewID, ViewDataList data) {
    std::shared_ptr<UIViewAdapter> adapter;
    if (!TryFindAdaterByName(viewName, adapter)) co_return nullptr;
    engine::Ref<UIView> view = co_await adapter->Show(layer, std::move(data));
    // Set after Show has started the show job, so BeforeShow must not count on the new id. A view
    // that was already showing gets it too, which moves it to the newest entry.
    if (view) view->ID = viewID;
    co_return view;
}

// An instant hide skips BeforeHide, the transition and AfterHide; the other way runs all three.
void UIViewManager::HideAdapter(UIViewAdapter& adapter, bool hideInstantly) {
    if (hideInstantly)
        adapter.ForceHide();
    else
        adapter.Hide();
}

}  // namespace Toolkit::Views
