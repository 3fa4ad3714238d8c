#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Events/Event.h"
#include "platform/Rendering/Camera.h"
#include "toolkit/UIViewManager/IndexedStack.h"
#include "toolkit/UIViewManager/LayerSetting.h"
#include "toolkit/UIViewManager/UIView.h"
#include "toolkit/UIViewManager/UIViewAdapter.h"
#include "toolkit/UIViewManager/ViewData.h"
#include "toolkit/UIViewManager/ViewStack.h"

namespace Toolkit::Views {

// Shows views by name on a stack with a navigation history. Each new view's canvas goes one sorting
// order above the view on top; views leave by hiding (kept for reuse or destroyed, as their adapter says).
// Kept across scene loads.
class UIViewManager : public engine::Behaviour {
public:
    engine::Event<UIView*> OnTopViewChanged;

    // The first manager created, while it lives.
    static UIViewManager* Instance() { return _instance.get(); }

    // Settings. Adapters get the root, the camera and this manager whenever any of them is set.
    const std::vector<std::shared_ptr<UIViewAdapter>>& viewAdapters() const { return _viewAdapters; }
    void SetViewAdapters(std::vector<std::shared_ptr<UIViewAdapter>> adapters);
    engine::Camera* UICamera() const { return _uiCamera.get(); }
    void SetUICamera(engine::Camera* camera);
    engine::Transform* root() const { return _root.get(); }
    void SetRoot(engine::Transform* root);
    const std::string& defaultViewName() const { return _defaultViewName; }
    void SetDefaultViewName(std::string name) { _defaultViewName = std::move(name); }
    const LayerSetting& defaultLayerSetting() const { return _defaultLayerSetting; }
    void SetDefaultLayerSetting(const LayerSetting& setting) { _defaultLayerSetting = setting; }

    virtual bool IsShowingView(const std::string& viewName);
    virtual void ForceDestroyAllHiddenView();
    // Replaces the whole history by this view.
    virtual void GoToScreen(std::string viewName, ViewDataList data = {});
    virtual engine::Task<engine::Ref<UIView>> GoToScreenAsync(std::string viewName, ViewDataList data = {});
    // Shows the view on top of the current ones.
    virtual void PushView(std::string viewName, ViewDataList data = {});
    virtual engine::Task<engine::Ref<UIView>> PushViewAsync(std::string viewName, ViewDataList data = {});
    virtual void PopView();
    // Hides the view and removes its topmost history entry.
    virtual void HideViewByName(const std::string& viewName, bool hideInstantly);

    void HideAllView(bool hideInstantly, const std::vector<std::string>& withoutViewNames = {});
    // Hides the view only while its instance carries the id.
    bool HideViewByStackID(const std::string& viewName, uint32_t viewID, bool hideInstantly);
    bool TryGetTopView(UIView*& view) const;
    // Logs an error when there is none.
    bool TryFindAdaterByName(const std::string& viewName, std::shared_ptr<UIViewAdapter>& adapter) const;
    uint32_t GetViewIdx() { return ++_idxView; }
    // Rebuilds the history from the views on screen, ordered by their canvases.
    void RematchViewStack();
    static bool IsBackPressed();

    const IndexedStack<ViewStack>& viewStack() const { return _viewStack; }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitAdapters();
    // The layer for a view shown now: one order above the top view's canvas, or the default.
    LayerSetting NextLayer() const;
    engine::Task<engine::Ref<UIView>> ShowView(std::string viewName, LayerSetting layer, uint32_t viewID,
                                               ViewDataList data);
    void HideAdapter(UIViewAdapter& adapter, bool hideInstantly);

    static inline engine::Ref<UIViewManager> _instance;

    std::vector<std::shared_ptr<UIViewAdapter>> _viewAdapters;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Transform> _root;
    std::string _defaultViewName;
    LayerSetting _defaultLayerSetting;
    IndexedStack<ViewStack> _viewStack;
    uint32_t _idxView = 0;
};

}  // namespace Toolkit::Views
