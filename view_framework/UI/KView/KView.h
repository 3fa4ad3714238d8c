#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/IEventSourceExtension.h"
#include "view_framework/EventBus/KEventArgs.h"
#include "view_framework/UI/KView/AnimFilter.h"
#include "view_framework/UI/KView/IKViewRoot.h"
#include "view_framework/UI/KView/KViewAlias.h"
#include "view_framework/UI/KView/KViewLayer.h"
#include "view_framework/UI/KView/KViewNavigator.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Keltonar::Vantrel {

// The root of the views: the layers in their fixed order, the main layer whose view is the navigation
// address, the history, and the static calls the menus navigate with. One live root at a time; the static
// calls do nothing (after the warning "KView instance not found!") while there is none.
class KView : public engine::Behaviour, public IKViewRoot {
public:
    static constexpr const char* LAYER_SCREEN = "Screen";
    static constexpr const char* LAYER_POPUP = "Popup";
    using DetailPtr = std::shared_ptr<KViewDetail>;

    std::vector<KViewAlias> aliases;
    // The view or alias shown when the root is made; empty for none.
    std::string initViewId;
    bool setTargetFrameRate = true;
    int32_t mainLayerIndex = 0;
    std::vector<engine::Ref<KViewLayer>> _viewLayers;

    static bool hasValidInstance();
    static KView* instance() { return _instance.get(); }
    const std::vector<engine::Ref<KViewLayer>>& viewLayers() const { return _viewLayers; }
    const std::shared_ptr<KViewNavigator>& navigator() const { return _navigator; }

    static void Goto(const std::string& viewId, engine::Payload viewData = {},
                     AnimFilter mode = AnimFilter::Full);
    static void ShowPopup(const std::string& popupId, engine::Payload viewData = {}, bool stack = false,
                          AnimFilter anim = AnimFilter::Full);
    static void HidePopup(AnimFilter anim = AnimFilter::Full);
    static void HidePopupById(const std::string& popupId);
    static DetailPtr GetTopPopup();
    static std::optional<std::string> GetTopPopupId();
    static DetailPtr FindPopup(const std::string& popupId);
    static bool IsPopupShowing(const std::string& popupId) { return FindPopup(popupId) != nullptr; }
    static bool IsPopupOnTop(const std::string& popupId);
    static void Back();
    static void Next();
    static bool CanGoBack();
    static bool CanGoNext();
    static void CleanUp();
    static std::optional<std::string> GetMainLayerCurrentViewId();
    template <typename T>
    static void AddListener(KEventListener handler) {
        if (hasValidInstance()) IEventSourceExtension::AddListener<T>(_instance.get(), std::move(handler));
    }
    template <typename T>
    static void RemoveListener(const KEventListener& handler) {
        if (hasValidInstance()) IEventSourceExtension::RemoveListener<T>(_instance.get(), handler);
    }

    // An alias, a view of the named layer, or (without a layer id) the first layer that lists the view.
    void ShowView(const std::string& viewIdOrAlias, engine::Payload viewData, const std::string& layerId,
                  AnimFilter anim);
    // A new main view empties the other layers that may be empty.
    void ShowViewOnLayer(KViewLayer* layer, const std::string& viewId, engine::Payload viewData,
                         AnimFilter anim);
    void HideLayer(const std::string& layerId, AnimFilter anim);
    void HideLastView(const std::string& layerId);
    void ClearEmptyableLayers();
    // Ordinal, case-insensitive.
    bool GetLayer(const std::string& layerId, KViewLayer*& layer);
    bool GetAlias(const std::string& alias, std::vector<std::string>& layerViewIds);
    void RestoreHistoryEntry(const KViewNavigator::Entry& entry);
    void FreeUpRam();
    void InitIndex();
    // Every layer of exactly the layer type under the root, in hierarchy order.
    void RefreshViewLayers();
    // A new object with a rectangle stretched over parent's, keeping its local placement.
    static engine::GameObject* CreateRectTransform(const std::string& name, engine::Transform* parent);

    // Fills map from list through makePair, which takes (item, position) or just the item and gives a
    // (key, value) pair with an optional key. The map is emptied first (a missing one is made); missing items
    // are skipped, a missing key warns and is skipped, a duplicate key warns and keeps the first value.
    template <typename Map, typename TItem, typename F>
    static void BuildMap(std::unique_ptr<Map>& map, const std::vector<TItem>* list, F&& makePair) {
        if (!map) map = std::make_unique<Map>();
        BuildMap(*map, list, std::forward<F>(makePair));
    }
    template <typename Map, typename TItem, typename F>
    static void BuildMap(Map& map, const std::vector<TItem>* list, F&& makePair) {
        map.clear();
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const TItem& item = (*list)[i];
            if (IsMissing(item)) continue;
            auto [key, value] = [&] {
                if constexpr (std::is_invocable_v<F&, const TItem&, int32_t>)
                    return makePair(item, static_cast<int32_t>(i));
                else
                    return makePair(item);
            }();
            if (!key) {
                engine::Debug::LogWarning("Key should not be null!");
                continue;
            }
            if (map.contains(*key)) {
                engine::Debug::LogWarningFormat("Duplicated key found <{0}!", *key);
                continue;
            }
            map.emplace(std::move(*key), std::move(value));
        }
    }
    // getKey gives only the (optional) key; the item itself is the value.
    template <typename Map, typename TItem, typename F>
    static void BuildMapByKey(Map& map, const std::vector<TItem>* list, F&& getKey) {
        BuildMap(map, list, [&](const TItem& item) { return std::pair{getKey(item), item}; });
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    template <typename TItem>
    static bool IsMissing(const TItem& item) {
        if constexpr (requires { item == nullptr; })
            return item == nullptr;
        else
            return false;
    }
    KViewLayer* LayerAt(int32_t index) const;
    bool IsMainLayer(const KViewLayer* layer) const;

    static inline engine::Ref<KView> _instance;
    std::unordered_map<std::string, std::vector<std::string>> _aliasCache;
    std::shared_ptr<KViewNavigator> _navigator = std::make_shared<KViewNavigator>();
};

}  // namespace Keltonar::Vantrel
