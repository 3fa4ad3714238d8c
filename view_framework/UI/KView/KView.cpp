/*
 * Static calls find the one live root and pass through it to a layer or to the history. Showing
 * resolves an alias or view id to layers, then ShowViewOnLayer hands the view over and, when the
 * main view changes, empties the other layers that allow it. Back and Next move the navigator and
 * show the entry's first segment on the main layer. Awake must have run before the static calls
 * have an effect, and OnDestroy of the live root ends it.
 */
#include "view_framework/UI/KView/KView.h"

#include <cmath>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/UI/RectTransform.h"

namespace Keltonar::Vantrel {
namespace {

// Folds only A to Z, so "POPUP" matches "Popup", while bytes outside ASCII must be equal.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool KView::hasValidInstance() {
    if (_instance) return true;
    engine::Debug::LogWarning("KView instance not found!");
    return false;
}

void KView::Awake() {
    // A second root removes only its own component and leaves the live one in place. Returning
    // here keeps it from registering a handler or showing a view.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    _instance = this;
    SetLive(this, this);
    engine::DontDestroyOnLoad(gameObject());
    _navigator->kView = this;
    InitIndex();
    if (KViewLayer* main = LayerAt(mainLayerIndex)) _navigator->RegisterHandler(main);
    // Comes last, so that code run by the initial view already finds the instance, the layer
    // indices and the registered main layer.
    if (!initViewId.empty()) ShowView(initViewId, engine::Payload(), "", AnimFilter::Full);
}

void KView::Start() {
    if (!setTargetFrameRate) return;
    // Halves go to the even neighbour, the default rounding mode.
    const double rate = engine::Screen::currentResolution().refreshRate;
    // A rate of 59.94 gives 60, where a plain cast would cut it to 59.
    engine::Application::setTargetFrameRate(static_cast<int32_t>(std::nearbyint(rate)));
}

void KView::OnDestroy() {
    // A rejected duplicate is destroyed too and must not clear the live root's registration.
    if (_instance.get() != this) return;
    _instance.reset();
    SetLive(nullptr, nullptr);
}

KViewLayer* KView::LayerAt(int32_t index) const {
    // The negative check has to precede the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int32_t>(_viewLayers.size())) return nullptr;
    return _viewLayers[static_cast<std::size_t>(index)].get();
}

bool KView::IsMainLayer(const KViewLayer* layer) const {
    // Without the null test, a null layer would count as the main one whenever mainLayerIndex is
    // out of range.
    return layer && LayerAt(mainLayerIndex) == layer;
}

void KView::Goto(const std::string& viewId, engine::Payload viewData, AnimFilter mode) {
    if (!hasValidInstance()) return;
    KView* root = _instance.get();
    KViewLayer* screen = nullptr;
    // A view listed by the screen layer wins over an alias of the same name, because this branch
    // never reaches the alias lookup in ShowView.
    if (root->GetLayer(LAYER_SCREEN, screen) && screen->HasViewId(viewId)) {
        root->ShowViewOnLayer(screen, viewId, std::move(viewData), mode);
        return;
    }
    root->ShowView(viewId, std::move(viewData), "", mode);
}

void KView::ShowPopup(const std::string& popupId, engine::Payload viewData, bool stack, AnimFilter anim) {
    if (!hasValidInstance()) return;
    KView* root = _instance.get();
    if (!stack) root->HideLastView(LAYER_SCREEN);
    root->ShowView(popupId, std::move(viewData), LAYER_POPUP, anim);
}

void KView::HidePopup(AnimFilter anim) {
    if (!hasValidInstance()) return;
    _instance->HideLayer(LAYER_POPUP, anim);
}

void KView::HidePopupById(const std::string& popupId) {
    if (!hasValidInstance()) return;
    const DetailPtr popup = FindPopup(popupId);
    // Hides just this popup, wherever it is in the stack, while HidePopup hides the whole layer.
    if (popup && popup->layer) popup->layer->HideView(popup, AnimFilter::Full);
}

KView::DetailPtr KView::GetTopPopup() {
    if (!hasValidInstance()) return nullptr;
    KViewLayer* popups = nullptr;
    if (!_instance->GetLayer(LAYER_POPUP, popups)) return nullptr;
    return popups->currentDetail;
}

std::optional<std::string> KView::GetTopPopupId() {
    const DetailPtr top = GetTopPopup();
    if (!top) return std::nullopt;
    return top->viewId;
}

KView::DetailPtr KView::FindPopup(const std::string& popupId) {
    if (!hasValidInstance()) return nullptr;
    KViewLayer* popups = nullptr;
    if (!_instance->GetLayer(LAYER_POPUP, popups)) return nullptr;
    // Searches the visible views only, so a popup that is listed but not shown gives null.
    for (const DetailPtr& detail : popups->GetVisibleViews()) {
        if (detail->viewId == popupId) return detail;
    }
    return nullptr;
}

bool KView::IsPopupOnTop(const std::string& popupId) {
    const DetailPtr top = GetTopPopup();
    return top && top->viewId == popupId;
}

void KView::Back() {
    if (!hasValidInstance()) return;
    // An open popup uses up the call: the popup layer is hidden and the history stays where it is.
    // The next call, with no popup left, steps back in the history.
    if (GetTopPopup()) {
        HidePopup(AnimFilter::Full);
        return;
    }
    KView* root = _instance.get();
    // Index 0 is the oldest entry, so there is nothing to go back to.
    if (root->_navigator->currentIndex() <= 0) return;
    if (const auto entry = root->_navigator->Back()) root->RestoreHistoryEntry(*entry);
}

void KView::Next() {
    if (!hasValidInstance()) return;
    KView* root = _instance.get();
    if (!root->_navigator->CanGoNext()) return;
    if (const auto entry = root->_navigator->Next()) root->RestoreHistoryEntry(*entry);
}

bool KView::CanGoBack() {
    if (!hasValidInstance()) return false;
    // Mirrors the two cases Back acts on; change both together.
    return GetTopPopup() != nullptr || _instance->_navigator->currentIndex() > 0;
}

bool KView::CanGoNext() {
    if (!hasValidInstance()) return false;
    return _instance->_navigator->CanGoNext();
}

void KView::CleanUp() {
    if (!hasValidInstance()) return;
    _instance->FreeUpRam();
}

std::optional<std::string> KView::GetMainLayerCurrentViewId() {
    if (!hasValidInstance()) return std::nullopt;
    KViewLayer* main = _instance->LayerAt(_instance->mainLayerIndex);
    if (!main || !main->currentDetail) return std::nullopt;
    return main->currentDetail->viewId;
}

void KView::ShowView(const std::string& viewIdOrAlias, engine::Payload viewData, const std::string& layerId,
                     AnimFilter anim) {
    std::vector<std::string> ids;
    if (GetAlias(viewIdOrAlias, ids)) {
        // Stops at the shorter list: with three layers and the ids "Home" and "Shop", the third
        // layer gets no call. The payload is passed without a move, because every layer in the
        // loop needs it.
        for (std::size_t i = 0; i < _viewLayers.size() && i < ids.size(); ++i)
            ShowViewOnLayer(_viewLayers[i].get(), ids[i], viewData, anim);
        return;
    }
    KViewLayer* layer = nullptr;
    if (!layerId.empty()) {
        if (!GetLayer(layerId, layer)) {
            engine::Debug::LogWarning("Layer not found: " + layerId);
            return;
        }
        // With a named layer, "-" changes nothing and an empty id hides all its views. Without
        // one, neither says which layer is meant, so both are refused below.
        if (viewIdOrAlias == "-") return;
        if (viewIdOrAlias.empty()) {
            layer->HideAll(AnimFilter::Full);
            return;
        }
    } else {
        if (viewIdOrAlias.empty() || viewIdOrAlias == "-") {
            engine::Debug::LogWarning("Invalid ViewId: " + viewIdOrAlias);
            return;
        }
        // Layer order decides when several layers list the same view: the lowest index wins.
        for (const auto& candidate : _viewLayers) {
            if (candidate && candidate->HasViewId(viewIdOrAlias)) {
                layer = candidate.get();
                break;
            }
        }
        if (!layer) {
            engine::Debug::LogWarning("ViewId '" + viewIdOrAlias + "' not found in any layer");
            return;
        }
    }
    ShowViewOnLayer(layer, viewIdOrAlias, std::move(viewData), anim);
}

void KView::ShowViewOnLayer(KViewLayer* layer, const std::string& viewId, engine::Payload viewData,
                            AnimFilter anim) {
    if (!engine::Object::IsAlive(layer)) {
        engine::Debug::LogWarning("Layer should not be null!");
        return;
    }
    if (!IsMainLayer(layer)) {
        layer->ShowView(viewId, std::move(viewData), anim);
        return;
    }
    // Copied before the call, since showing may replace the current detail.
    const std::optional<std::string> noted =
        layer->currentDetail ? std::optional<std::string>(layer->currentDetail->viewId) : std::nullopt;
    layer->ShowView(viewId, std::move(viewData), anim);
    // Going from "Home" to "Shop" empties the other layers, while showing "Home" again leaves them
    // alone. If nothing was shown before, the missing value differs from any id, so the layers are
    // emptied as well.
    if (noted != viewId) ClearEmptyableLayers();
}

void KView::HideLayer(const std::string& layerId, AnimFilter anim) {
    KViewLayer* layer = nullptr;
    if (!GetLayer(layerId, layer)) return;
    // A layer that must keep a view is never emptied through this call, so Back cannot close
    // popups on such a layer either.
    if (!layer->allowEmpty) {
        engine::Debug::LogWarning("Can not hide layer " + layerId + ": allowEmpty == false!");
        return;
    }
    layer->HideAll(anim);
}

void KView::HideLastView(const std::string& layerId) {
    KViewLayer* layer = nullptr;
    if (!GetLayer(layerId, layer)) return;
    // Spares the single remaining view of a layer that may not be empty; with two views the top
    // one can still go.
    if (layer->allowEmpty || layer->GetVisibleViews().size() != 1) layer->HideLast();
}

void KView::ClearEmptyableLayers() {
    for (std::size_t i = 0; i < _viewLayers.size(); ++i) {
        KViewLayer* layer = _viewLayers[i].get();
        // Layers are told apart by position, so mainLayerIndex must match the order of the list.
        if (!layer || static_cast<int32_t>(i) == mainLayerIndex || !layer->allowEmpty) continue;
        layer->ShowView("", engine::Payload(), AnimFilter::Full);
    }
}

bool KView::GetLayer(const std::string& layerId, KViewLayer*& layer) {
    for (const auto& candidate : _viewLayers) {
        if (candidate && EqualsIgnoreCase(candidate->id(), layerId)) {
            layer = candidate.get();
            return true;
        }
    }
    // Callers get null on failure, never a pointer left from an earlier lookup.
    layer = nullptr;
    engine::Debug::LogWarning("Layer not found <" + layerId + ">");
    return false;
}

bool KView::GetAlias(const std::string& alias, std::vector<std::string>& layerViewIds) {
    if (aliases.size() != _aliasCache.size())
        BuildMap(_aliasCache, &aliases, [](const KViewAlias& entry) {
            // The key is wrapped in an optional because BuildMap tests it for absence. Of two
            // aliases with the same name, the first is kept.
            return std::pair{std::optional<std::string>(entry.alias), entry.layerViewIds};
        });
    const auto found = _aliasCache.find(alias);
    if (found == _aliasCache.end()) return false;
    // Hands out a copy, so the caller's list stays valid if the cache is rebuilt while views are
    // being shown.
    layerViewIds = found->second;
    return true;
}

void KView::RestoreHistoryEntry(const KViewNavigator::Entry& entry) {
    KViewLayer* main = LayerAt(mainLayerIndex);
    if (!main) return;
    const std::optional<std::string> first = KViewNavigator::GetRootState(entry.address);
    // An address without a usable first segment leaves the main layer as it is.
    if (!first || first->empty() || *first == "-") return;
    // The view returns with an empty payload, so it must cope without its earlier data. This goes
    // straight to the layer, so the other layers are not emptied as in ShowViewOnLayer.
    main->ShowView(*first, engine::Payload(), AnimFilter::Full);
}

void KView::FreeUpRam() {
    for (const auto& layer : _viewLayers) {
        if (layer) layer->FreeUpRam();
    }
}

void KView::InitIndex() {
    for (std::size_t i = 0; i < _viewLayers.size(); ++i) {
        if (KViewLayer* layer = _viewLayers[i].get()) layer->layerIndex = static_cast<int32_t>(i);
    }
}

void KView::RefreshViewLayers() {
    _viewLayers.clear();
    for (KViewLayer* layer : GetComponentsInChildren<KViewLayer>(true)) {
        // Classes derived from the layer type are left out; the exact type is required.
        if (typeid(*layer) == typeid(KViewLayer)) _viewLayers.emplace_back(layer);
    }
    // Positions may have changed, so each layer's stored index is renewed.
    InitIndex();
}

engine::GameObject* KView::CreateRectTransform(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->setAnchorMin(engine::Vector2(0, 0));
    rect->setAnchorMax(engine::Vector2(1, 1));
    // With the anchors on opposite corners, a zero size delta keeps the rectangle as large as its
    // parent.
    rect->setSizeDelta(engine::Vector2(0, 0));
    return go;
}

}  // namespace Keltonar::Vantrel
