#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Events/Event.h"
#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/IEventSource.h"
#include "view_framework/Folder/AssetFolder.h"
#include "view_framework/UI/KView/AnimFilter.h"
#include "view_framework/UI/KView/INavigatorHandler.h"
#include "view_framework/UI/KView/KViewChangeContext.h"
#include "view_framework/UI/KView/KViewDetail.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Keltonar::Vantrel {

// A set of views made on demand from the templates of its catalogue, shown one at a time or stacked.
// The layer's state changes at once; only the views' looks follow their transitions. Main thread only.
class KViewLayer : public engine::Behaviour, public IEventSource, public INavigatorHandler {
public:
    using DetailPtr = std::shared_ptr<KViewDetail>;

    KViewLayer();

    // The layer may show nothing at all and be hidden whole.
    bool allowEmpty = false;
    // A new view is shown over the current one instead of replacing it.
    bool allowStack = false;
    bool bringToTopOnShow = true;
    // One entry per view template; the order gives each view's position and the direction of changes.
    std::shared_ptr<AssetFolder> views;
    int32_t layerIndex = 0;
    DetailPtr currentDetail;
    engine::Event<DetailPtr, DetailPtr> OnDetailChanged;

    // The name of the layer's object, read once.
    const std::string& id();
    void InvalidateIdCache() { _cachedId.reset(); }
    std::vector<DetailPtr> visibleViews() { return GetVisibleViews(); }
    // The layer's own rectangle; null when its object has none.
    engine::RectTransform* rectTransform() const;

    std::string navigatorState() override;
    void setNavigatorState(const std::string& state) override;
    std::shared_ptr<KViewNavigator> Navigator() const override { return _navigator.lock(); }
    void SetNavigator(const std::shared_ptr<KViewNavigator>& navigator) override { _navigator = navigator; }

    void InitializeViewDetails();
    bool HasViewId(const std::string& viewId);
    // Oldest shown first.
    std::vector<DetailPtr> GetVisibleViews();
    DetailPtr GetTopMostVisibleView();
    // Never creates a detail: an unknown id warns and gives null.
    DetailPtr GetOrCreateDetail(const std::string& viewId);
    KViewChangeContext& GetReusableContext(DetailPtr viewToHide, DetailPtr viewToShow, AnimFilter anim);

    // "-" leaves the layer as it is; an empty id hides every view.
    void ShowView(const std::string& viewId, engine::Payload viewData, AnimFilter anim = AnimFilter::Full);
    virtual void ShowView(const DetailPtr& detail, AnimFilter anim = AnimFilter::Full);
    // Hides take the detail by value: the caller may pass currentDetail itself, which a hide moves on.
    void HideView(DetailPtr detail, AnimFilter anim = AnimFilter::Full);
    virtual void HideView(DetailPtr detail, KViewChangeContext& context);
    void HideViewSilently(DetailPtr detail, KViewChangeContext& context);
    void CompleteHide(DetailPtr detail);
    void CompleteHideSilently(DetailPtr detail);
    // 0 is the oldest visible view; false outside the list.
    bool HideAt(int32_t stackIndex);
    bool HideLast();
    void HideAll(AnimFilter anim);
    void AttachViewIfNeeded(const DetailPtr& detail);
    void BringToTop(const DetailPtr& detail);
    void TerminateAnimationsExcept(const DetailPtr& showView, const DetailPtr& hideView);
    void UpdateCurrentDetailAfterHide(DetailPtr hiddenDetail);
    void RemoveAnimatingView(const DetailPtr& detail);
    // Destroys the instances of the hidden views.
    void FreeUpRam();
    void RegisterChildNavigator(INavigatorHandler* handler);
    void UnRegisterChildNavigator(INavigatorHandler* handler);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnCurrentDetailChanged(const DetailPtr& previousDetail, const DetailPtr& newDetail);

private:
    std::unordered_map<std::string, DetailPtr>& DetailsMap();
    void MarkShown(const DetailPtr& detail);
    void AddAnimatingView(const DetailPtr& detail);
    void ClearShownState(const DetailPtr& detail);
    void ReportToNavigator();
    std::shared_ptr<TemplateAsset> TemplateOf(int32_t index, const std::string& viewId);

    std::optional<std::string> _cachedId;
    std::optional<std::unordered_map<std::string, DetailPtr>> _viewDetailsMap;
    int32_t _maxShowRequest = 0;
    std::vector<DetailPtr> _animatingViews;
    std::unique_ptr<KViewChangeContext> _context;
    std::weak_ptr<KViewNavigator> _navigator;
};

}  // namespace Keltonar::Vantrel
