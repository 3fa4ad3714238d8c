/*
 * Turns names and indices into handlers and passes shows and hides on to them. Names are resolved
 * through IndexOf and indices through HandlerAt, so a failed lookup ends in a null handler that
 * callers test for. Shows go through ShowAndUpdateGuiIndex, which keeps the current and last
 * index; HideGUI steps back to the last one. Only one step of history is kept.
 */
#include "toolkit/com.toolkit.gui/GUIManagerBase.h"

#include <algorithm>

namespace Toolkit::GUI {

namespace {
// A missing list contains nothing, so without ignores HideAllGUI spares no panel.
template <typename T>
bool Contains(const std::optional<std::vector<T>>& list, const T& value) {
    return list && std::ranges::find(*list, value) != list->end();
}
}  // namespace

// Rejects negative indices too, so the -1 that IndexOf gives for an unknown name can be passed
// straight in.
GUIHandlerBase* GUIManagerBase::HandlerAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(listHandler.size())) return nullptr;
    return listHandler[static_cast<std::size_t>(index)].get();
}

// With duplicate names the lowest index wins, and later handlers can be reached by index only.
int32_t GUIManagerBase::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < listHandler.size(); ++i) {
        if (listHandler[i] && listHandler[i]->guiName == name) return static_cast<int32_t>(i);
    }
    return -1;
}

void GUIManagerBase::ShowGUI(const std::string& name, const GUIParameters& parameters) {
    const int32_t index = IndexOf(name);
    if (index >= 0) ShowGUI(index, parameters);
}

void GUIManagerBase::ShowGUI(int32_t index, const GUIParameters& parameters) {
    GUIHandlerBase* handler = HandlerAt(index);
    if (!handler) return;
    // A handler without a template goes the asynchronous way, where LoadGuiAsync decides whether a
    // panel ever arrives; no callback is needed here.
    if (handler->guiPrefabObj)
        ShowAndUpdateGuiIndex(index, *handler, parameters);
    else
        ShowGUIAsync<GUIBase>(index, nullptr, parameters);
}

bool GUIManagerBase::ShowAndUpdateGuiIndex(int32_t index, GUIHandlerBase& handler,
                                           const GUIParameters& parameters) {
    const bool shown = handler.Show(parameters);
    // The old current index must be saved before it is overwritten: with 2 current, showing 5
    // leaves last 2 and current 5.
    lastGUIIndex = currentGUIIndex;
    currentGUIIndex = index;
    if (OnGUICallShow) OnGUICallShow(handler.guiName);
    return shown;
}

GUIBase* GUIManagerBase::ShowAGetGUI(const std::string& name, const GUIParameters& parameters) {
    const int32_t index = IndexOf(name);
    GUIHandlerBase* handler = HandlerAt(index);
    if (!handler || !handler->guiPrefabObj) return nullptr;
    return ShowAndUpdateGuiIndex(index, *handler, parameters) ? handler->gui.get() : nullptr;
}

GUIBase* GUIManagerBase::ShowAGetGUI(int32_t index, const GUIParameters& parameters) {
    GUIHandlerBase* handler = HandlerAt(index);
    if (!handler) return nullptr;
    return ShowAndUpdateGuiIndex(index, *handler, parameters) ? handler->gui.get() : nullptr;
}

void GUIManagerBase::HideGUI(const std::string& name, const GUIParameters& parameters) {
    HideGUI(IndexOf(name), parameters);
}

void GUIManagerBase::HideGUI(int32_t index, const GUIParameters& parameters) {
    GUIHandlerBase* handler = HandlerAt(index);
    if (!handler) return;
    handler->Hide(parameters);
    // Hiding a panel other than the current one leaves the current index alone. With current 5 and
    // last 2, hiding 5 makes 2 current, while hiding 3 changes nothing.
    if (index == currentGUIIndex) currentGUIIndex = lastGUIIndex;
    if (OnHide) OnHide();
}

void GUIManagerBase::HideAllGUI(const std::optional<std::vector<std::string>>& ignores) {
    for (const auto& handler : listHandler) {
        if (handler && !Contains(ignores, handler->guiName)) handler->Hide();
    }
}

void GUIManagerBase::HideAllGUI(const std::optional<std::vector<int32_t>>& ignores,
                                const std::optional<std::vector<int32_t>>& forceDestroy) {
    for (std::size_t i = 0; i < listHandler.size(); ++i) {
        GUIHandlerBase* handler = listHandler[i].get();
        if (!handler) continue;
        const auto index = static_cast<int32_t>(i);
        // Tested first, so an index in both lists is destroyed, not ignored.
        if (Contains(forceDestroy, index))
            handler->ForceDestroy();
        else if (!Contains(ignores, index))
            handler->Hide();
    }
}

bool GUIManagerBase::IsShowed(int32_t index) const {
    const GUIHandlerBase* handler = HandlerAt(index);
    // A panel still animating in has status Showing and does not count yet.
    return handler && handler->status == GUIStatus::Showed;
}

bool GUIManagerBase::IsShowed(const std::string& name) const {
    return IsShowed(IndexOf(name));
}

bool GUIManagerBase::IsGUI(int32_t index, const GUIBase& gui) const {
    const GUIHandlerBase* handler = HandlerAt(index);
    return handler && handler == gui.handler.get();
}

bool GUIManagerBase::IsGUIOnTop(const std::string& name, const std::vector<std::string>& ignored) const {
    if (name.empty()) return false;
    int32_t own = 0;
    std::optional<int32_t> highest;
    for (const auto& handler : listHandler) {
        if (!handler) continue;
        if (handler->guiName == name) own = handler->guiCanvas ? handler->guiCanvas->sortingOrder() : 0;
        // Sets which panels compete for the top. With competing canvases at sorting orders 10 and
        // 20, the panel at 20 is on top and the one at 10 is not; two panels that share the
        // highest order both answer true.
        const bool counts = handler->status == GUIStatus::Showed && handler->guiCanvas &&
                            handler->processBackKey &&
                            std::ranges::find(ignored, handler->guiName) == ignored.end();
        if (counts)
            highest = std::max(highest.value_or(handler->guiCanvas->sortingOrder()),
                               handler->guiCanvas->sortingOrder());
    }
    return own == highest.value_or(0);
}

void GUIManagerBase::LoadGuiAsync(GUIHandlerBase& /*handler*/,
                                  std::function<void(engine::GameObject*)> /*onLoaded*/) {}

}  // namespace Toolkit::GUI
