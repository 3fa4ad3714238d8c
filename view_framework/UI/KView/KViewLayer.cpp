/*
 * Shows, stacks and hides the views of one layer, cloning an instance from its template when a
 * view has none. A show finds the detail, hides the current view or leaves it beneath, attaches
 * the instance, marks it shown and then starts its transition. A hide starts the transition and
 * clears the detail's state in the same call. currentDetail, the isVisible and showRequest of the
 * details, and _animatingViews must stay in step, so changes go through MarkShown, ClearShownState
 * and UpdateCurrentDetailAfterHide. Completed shows and hides dispatch an event and report to the
 * navigator.
 */
#include "view_framework/UI/KView/KViewLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/UI/RectTransform.h"
#include "view_framework/EventBus/IEventSourceExtension.h"
#include "view_framework/Extensions/EngineExtension.h"
#include "view_framework/UI/KView/IKViewRoot.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/KView/KViewHideEvent.h"
#include "view_framework/UI/KView/KViewNavigator.h"
#include "view_framework/UI/KView/KViewShowEvent.h"
#include "view_framework/UI/KView/KViewStateChangedEvent.h"

namespace Keltonar::Vantrel {
namespace {

// Gives nullopt for a missing detail, so a state change event can tell "no view" from a view's id.
std::optional<std::string> IdOf(const KViewLayer::DetailPtr& detail) {
    if (!detail) return std::nullopt;
    return detail->viewId;
}

}  // namespace

KViewLayer::KViewLayer() : views(std::make_shared<AssetFolder>()) {
    views->SetAssetType<TemplateAsset>();
}

const std::string& KViewLayer::id() {
    // An id asked for while there is no object is cached as empty too; a renamed object keeps its
    // old id here until InvalidateIdCache is called.
    if (!_cachedId) _cachedId = gameObject() ? gameObject()->name() : std::string();
    return *_cachedId;
}

engine::RectTransform* KViewLayer::rectTransform() const {
    return GetComponent<engine::RectTransform>();
}

std::string KViewLayer::navigatorState() {
    // Only the current view counts: views stacked beneath it do not appear in the navigator's
    // address.
    return currentDetail ? currentDetail->viewId : std::string();
}

void KViewLayer::setNavigatorState(const std::string& state) {
    // The address holds ids only, so a view restored through here is set up with an empty payload.
    ShowView(state, engine::Payload(), AnimFilter::Full);
}

void KViewLayer::Awake() {
    // A root that woke first may have built the map already, and views may be shown in it.
    if (!_viewDetailsMap) InitializeViewDetails();
}

void KViewLayer::OnDestroy() {
    // The navigator keeps a raw pointer to this layer, which would dangle after destruction.
    if (const auto navigator = Navigator()) navigator->UnregisterHandler(this);
}

std::unordered_map<std::string, KViewLayer::DetailPtr>& KViewLayer::DetailsMap() {
    // Lets callers use the layer before its Awake has run.
    if (!_viewDetailsMap) InitializeViewDetails();
    return *_viewDetailsMap;
}

std::shared_ptr<TemplateAsset> KViewLayer::TemplateOf(int32_t index, const std::string& viewId) {
    // The entry is looked up by position at each call, so the catalogue must keep its order once
    // the details are built.
    AssetInfo* entry = views ? views->GetAssetInfo(index) : nullptr;
    auto prefab = entry ? std::dynamic_pointer_cast<TemplateAsset>(entry->assetRef()) : nullptr;
    if (!prefab)
        engine::Debug::LogError("[KView] AssetRef for viewId '" + viewId + "' in layer '" + id() +
                                "' is null. Please assign a valid prefab in the AssetFolder.");
    return prefab;
}

void KViewLayer::InitializeViewDetails() {
    // Starts from an empty map. A repeated call would make new details that know nothing of the
    // instances and shown state held by the old ones, hence the check in Awake.
    _viewDetailsMap.emplace();
    auto& map = *_viewDetailsMap;
    const int32_t count = views ? views->count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const std::string& viewId = views->assets[static_cast<std::size_t>(i)].id;
        if (viewId.empty()) {
            engine::Debug::LogWarningFormat(
                "[KView] Asset at index {0} in layer '{1}' has empty viewId. Skipping.", i, id());
            continue;
        }
        // The first entry with an id wins. Skipped entries still use up their position: ids "A",
        // "A", "B" give A index 0 and B index 2, which keeps each index valid for the catalogue.
        if (map.contains(viewId)) {
            engine::Debug::LogWarning("[KView] Duplicate viewId '" + viewId + "' found in layer '" + id() +
                                      "'. Skipping duplicate.");
            continue;
        }
        // The getter captures this layer as a raw pointer, so it must not be called once the layer
        // is gone. The template itself is resolved only when an instance is needed.
        map.emplace(viewId, std::make_shared<KViewDetail>(
                                viewId, i, [this, i, viewId] { return TemplateOf(i, viewId); }, this));
    }
    if (map.empty())
        engine::Debug::LogWarning("[KView] No valid views found in layer '" + id() +
                                  "'. Check AssetFolder configuration.");
}

bool KViewLayer::HasViewId(const std::string& viewId) {
    return DetailsMap().contains(viewId);
}

std::vector<KViewLayer::DetailPtr> KViewLayer::GetVisibleViews() {
    std::vector<DetailPtr> visible;
    for (const auto& [viewId, detail] : DetailsMap()) {
        // MarkShown counts from 1, so a shown view has a positive request and a hidden one has -1.
        if (detail->isVisible && detail->showRequest > 0) visible.push_back(detail);
    }
    // The map has no order of its own; sorting by request puts views shown as 4 and 2 in the order
    // 2, 4.
    std::sort(visible.begin(), visible.end(),
              [](const DetailPtr& a, const DetailPtr& b) { return a->showRequest < b->showRequest; });
    return visible;
}

KViewLayer::DetailPtr KViewLayer::GetTopMostVisibleView() {
    DetailPtr top;
    for (const auto& [viewId, detail] : DetailsMap()) {
        // The highest request wins, being the latest show; with no visible view the result stays
        // null.
        if (detail->isVisible && (!top || detail->showRequest > top->showRequest)) top = detail;
    }
    return top;
}

KViewLayer::DetailPtr KViewLayer::GetOrCreateDetail(const std::string& viewId) {
    auto& map = DetailsMap();
    const auto found = map.find(viewId);
    if (found != map.end()) return found->second;
    engine::Debug::LogWarning("ViewId '" + viewId + "' not found in layer '" + id() +
                              "'. Call InitializeViewDetails first.");
    return nullptr;
}

KViewChangeContext& KViewLayer::GetReusableContext(DetailPtr viewToHide, DetailPtr viewToShow,
                                                   AnimFilter anim) {
    // One context object serves every change of the layer. Each call overwrites it, so a reference
    // from an earlier call then describes the newer change.
    if (!_context) _context = std::make_unique<KViewChangeContext>();
    return _context->Reset(this, std::move(viewToHide), std::move(viewToShow), anim);
}

void KViewLayer::ShowView(const std::string& viewId, engine::Payload viewData, AnimFilter anim) {
    if (viewId == "-") return;
    if (viewId.empty()) {
        HideAll(AnimFilter::Full);
        return;
    }
    const DetailPtr detail = GetOrCreateDetail(viewId);
    if (!detail) return;
    // Stored first because the overload below takes no data: it reads the payload from the detail,
    // both for a refresh and for a new show.
    detail->viewData = std::move(viewData);
    ShowView(detail, anim);
}

void KViewLayer::MarkShown(const DetailPtr& detail) {
    // Requests only grow, so showing a view again moves it to the top. With A at 1 and B at 2
    // stacked, showing A gives it 3, and A then sorts after B.
    ++_maxShowRequest;
    detail->isVisible = true;
    detail->showRequest = _maxShowRequest;
    currentDetail = detail;
}

void KViewLayer::ShowView(const DetailPtr& detail, AnimFilter anim) {
    if (!detail) return;
    // Showing the current view again only reruns its Setup: no transition, no new request number,
    // no show event and no navigator report.
    if (detail == currentDetail) {
        detail->RefreshViewData(detail->viewData).Forget();
        return;
    }
    // A copy is needed, since MarkShown overwrites currentDetail before the change is announced.
    const DetailPtr previous = currentDetail;
    // A transition is played when there is a view to leave or the layer may be empty. The first
    // view of a layer that must not be empty takes the other branch and appears without one.
    if (previous || allowEmpty) {
        TerminateAnimationsExcept(detail, previous);
        KViewChangeContext& context = GetReusableContext(previous, detail, anim);
        const bool replaces = !allowStack && previous;
        // The silent form leaves currentDetail alone. A normal hide would first announce a change
        // from A to nothing, or to another visible view, before the change from A to B.
        if (replaces) HideViewSilently(previous, context);
        AttachViewIfNeeded(detail);
        KViewBaseView* view = detail->baseView.get();
        if (!view) {
            // The replaced view is gone already; the current view must still be a visible one.
            if (replaces) UpdateCurrentDetailAfterHide(previous);
            return;
        }
        // Not awaited, so the show goes on even if Setup is still pending.
        view->Setup(detail).Forget();
        // Comes before the change is announced, because listeners read the layer: KViewPage works
        // out its tab index from currentDetail.
        MarkShown(detail);
        OnCurrentDetailChanged(previous, detail);
        view->gameObject()->SetActive(true);
        // Listed so that a later show of another view can end this transition through
        // TerminateAnimationsExcept.
        AddAnimatingView(detail);
        view->Show(&context);
        BringToTop(detail);
    } else {
        const bool reused = static_cast<bool>(detail->baseView);
        AttachViewIfNeeded(detail);
        KViewBaseView* view = detail->baseView.get();
        if (!view) return;
        view->Setup(detail).Forget();
        MarkShown(detail);
        view->gameObject()->SetActive(true);
        OnCurrentDetailChanged(nullptr, detail);
        // A view shown before still looks hidden (faded, shrunk or slid out, its hide maybe still running,
        // its input off): settle it shown at once. A fresh instance looks as its template does.
        if (reused) view->Show(&GetReusableContext(nullptr, detail, AnimFilter::None));
    }
    engine::Payload shown(KViewShowEvent{detail->viewId});
    IEventSourceExtension::Dispatch<KViewShowEvent>(this, shown);
    ReportToNavigator();
}

void KViewLayer::ReportToNavigator() {
    if (const auto navigator = Navigator()) navigator->OnStateChanged(this, navigatorState());
}

void KViewLayer::HideView(DetailPtr detail, AnimFilter anim) {
    if (!detail) return;
    HideView(detail, GetReusableContext(detail, nullptr, anim));
}

void KViewLayer::HideView(DetailPtr detail, KViewChangeContext& context) {
    if (!detail) return;
    AddAnimatingView(detail);
    // Hide is called before the state is cleared, so the view's data and visible flag are still in
    // place when it begins.
    if (KViewBaseView* view = detail->baseView.get()) view->Hide(&context);
    CompleteHide(detail);
}

void KViewLayer::HideViewSilently(DetailPtr detail, KViewChangeContext& context) {
    if (!detail) return;
    AddAnimatingView(detail);
    if (KViewBaseView* view = detail->baseView.get()) view->Hide(&context);
    CompleteHideSilently(detail);
}

void KViewLayer::ClearShownState(const DetailPtr& detail) {
    detail->viewData.Reset();
    detail->isVisible = false;
    detail->showRequest = -1;
    RemoveAnimatingView(detail);
}

void KViewLayer::CompleteHide(DetailPtr detail) {
    // Must run before the current view is updated, otherwise the hidden view would still be the
    // topmost visible one and stay current.
    ClearShownState(detail);
    UpdateCurrentDetailAfterHide(detail);
    IEventSourceExtension::Dispatch<KViewHideEvent>(this);
    ReportToNavigator();
}

void KViewLayer::CompleteHideSilently(DetailPtr detail) {
    ClearShownState(detail);
    IEventSourceExtension::Dispatch<KViewHideEvent>(this);
    // During a replacing show currentDetail still names the old view here. That does no harm to
    // the history, since the navigator ignores the state it is handed and reads it again on the
    // next frame.
    ReportToNavigator();
}

bool KViewLayer::HideAt(int32_t stackIndex) {
    const std::vector<DetailPtr> visible = GetVisibleViews();
    // The index counts visible views, not catalogue entries: with A shown as request 2 and C as 5,
    // index 0 hides A, 1 hides C and 2 gives false.
    if (stackIndex < 0 || stackIndex >= static_cast<int32_t>(visible.size())) return false;
    HideView(visible[static_cast<std::size_t>(stackIndex)], AnimFilter::Full);
    return true;
}

bool KViewLayer::HideLast() {
    if (!currentDetail) return false;
    HideView(currentDetail, AnimFilter::Full);
    return true;
}

void KViewLayer::HideAll(AnimFilter anim) {
    // Walks a separate list, oldest first, so the hides can change the layer freely. With A at 1
    // and B at 2 and B current, hiding A leaves currentDetail alone and hiding B empties it,
    // giving one change instead of two.
    for (const DetailPtr& detail : GetVisibleViews())
        HideView(detail, GetReusableContext(detail, nullptr, anim));
}

void KViewLayer::AttachViewIfNeeded(const DetailPtr& detail) {
    // An existing instance is reused, so Init below runs only for a fresh clone.
    if (!detail || detail->baseView) return;
    const std::shared_ptr<TemplateAsset> prefab = detail->getTemplate ? detail->getTemplate() : nullptr;
    engine::GameObject* go = prefab ? EngineExtension::SafeClone(prefab->prefab, transform()) : nullptr;
    if (!go) {
        engine::Debug::LogError("[KView] Cannot instantiate view '" + detail->viewId + "' on layer '" + id() +
                                "': prefab is null. Check that the AssetFolder has valid prefab references "
                                "assigned.");
        return;
    }
    go->setName(detail->viewId);
    go->SetActive(true);
    auto* view = go->GetComponent<KViewBaseView>();
    if (!view) {
        engine::Debug::LogError(
            "[KView] Prefab '" + detail->viewId +
            "' does not have a KViewBaseView component. All view prefabs must inherit from "
            "KViewBaseView.");
        // Without this, each failed show would leave another unused clone under the layer.
        engine::Object::Destroy(go);
        return;
    }
    // Set before Init, so a nested attach during Init finds the instance and does not clone a
    // second one.
    detail->baseView = view;
    view->Init();
}

void KViewLayer::BringToTop(const DetailPtr& detail) {
    // A stacking layer raises the view even when bringToTopOnShow is off; the order stays as it is
    // only when both flags are off.
    if (!allowStack && !bringToTopOnShow) return;
    if (KViewBaseView* view = detail ? detail->baseView.get() : nullptr)
        view->transform()->SetAsLastSibling();
}

void KViewLayer::TerminateAnimationsExcept(const DetailPtr& showView, const DetailPtr& hideView) {
    // Copied because RemoveAnimatingView erases from the member list, which would invalidate the
    // loop's iterators.
    const std::vector<DetailPtr> animating = _animatingViews;
    for (const DetailPtr& detail : animating) {
        if (detail == showView || detail == hideView) continue;
        // In a stacking layer a visible view belongs on screen, so it only leaves the list. Hidden
        // views, and all others in a layer without stacking, are settled as hidden at once.
        if (!allowStack || !detail->isVisible) {
            if (KViewBaseView* view = detail->baseView.get()) view->HideImmediately();
        }
        RemoveAnimatingView(detail);
    }
}

void KViewLayer::UpdateCurrentDetailAfterHide(DetailPtr hiddenDetail) {
    // Hiding a view beneath the current one changes nothing here. With A, B and C stacked in that
    // order, hiding A keeps C current, while hiding C makes B current.
    if (!hiddenDetail || hiddenDetail != currentDetail) return;
    currentDetail = GetTopMostVisibleView();
    OnCurrentDetailChanged(hiddenDetail, currentDetail);
}

void KViewLayer::AddAnimatingView(const DetailPtr& detail) {
    // Keeps the list free of duplicates, so a view is handled once however often it is shown.
    if (std::find(_animatingViews.begin(), _animatingViews.end(), detail) == _animatingViews.end())
        _animatingViews.push_back(detail);
}

void KViewLayer::RemoveAnimatingView(const DetailPtr& detail) {
    std::erase(_animatingViews, detail);
}

void KViewLayer::FreeUpRam() {
    for (const auto& [viewId, detail] : DetailsMap()) {
        // State is cleared as soon as a hide starts, so an instance whose hide transition is still
        // playing counts as hidden and is destroyed too. The detail stays in the map, so the loop
        // is not disturbed.
        if (!detail->isVisible && detail->baseView) detail->DestroyView();
    }
}

void KViewLayer::RegisterChildNavigator(INavigatorHandler* handler) {
    // The handler joins the end of the navigator's list, so its state follows those of the
    // handlers registered earlier. With no live navigator nothing is registered.
    if (const auto navigator = Navigator()) navigator->RegisterHandler(handler);
}

void KViewLayer::UnRegisterChildNavigator(INavigatorHandler* handler) {
    if (const auto navigator = Navigator()) navigator->UnregisterHandler(handler);
}

void KViewLayer::OnCurrentDetailChanged(const DetailPtr& previousDetail, const DetailPtr& newDetail) {
    // Listeners on the layer hear of the change before the root does, and they hear of it even
    // when there is no live root.
    OnDetailChanged.Invoke(previousDetail, newDetail);
    IKViewRoot* root = IKViewRoot::Live();
    if (!root) return;
    IEventSourceExtension::Dispatch<KViewStateChangedEvent>(
        root, engine::Payload(KViewStateChangedEvent{id(), IdOf(previousDetail), IdOf(newDetail)}));
}

}  // namespace Keltonar::Vantrel
