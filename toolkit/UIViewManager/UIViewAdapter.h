#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Camera.h"
#include "toolkit/UIViewManager/AssetLoaderObject.h"
#include "toolkit/UIViewManager/HideJobState.h"
#include "toolkit/UIViewManager/LayerSetting.h"
#include "toolkit/UIViewManager/UITransitionObject.h"
#include "toolkit/UIViewManager/UIView.h"
#include "toolkit/UIViewManager/ViewData.h"
#include "toolkit/UIViewManager/ViewState.h"

namespace Toolkit::Views {

class UIViewManager;

// One managed view: how its template is loaded, its live instance, its state, and the show or hide job
// running on it. At most one job runs at a time; starting one cancels the other.
class UIViewAdapter : public std::enable_shared_from_this<UIViewAdapter> {
public:
    UIViewAdapter(std::string assetIdentifier, std::shared_ptr<Views::AssetLoaderObject> assetLoader,
                  HideJobState hideJob = HideJobState::Disable,
                  std::shared_ptr<UITransitionObject> transition = nullptr);

    void Init(engine::Transform* root, engine::Camera* uiCamera, UIViewManager* viewManager);

    ViewState ViewStatus() const { return _viewStatus; }
    const std::string& AssetIdentifier() const { return _assetIdentifier; }
    const std::shared_ptr<Views::AssetLoaderObject>& AssetLoaderObject() const { return _assetLoader; }
    UIView* View() const { return _view.get(); }
    bool IsShowing() const;
    HideJobState hideJob() const { return _hideJob; }
    const std::shared_ptr<UITransitionObject>& transition() const { return _transition; }
    UIViewManager* viewManager() const { return _viewManager.get(); }

    // Makes the view when needed, puts it on the layer and starts its show job; answers the view, or none
    // when it could not be made.
    engine::Task<engine::Ref<UIView>> Show(LayerSetting layer, ViewDataList data);
    // Starts the hide job (with the transition).
    void Hide();
    // Ends any job and hides at once.
    void ForceHide();
    // Destroys a hidden view object.
    void ForceDestroyView();

    // The source of the running job's token, if a job was started.
    std::optional<engine::CancellationTokenSource> ViewCts;

private:
    void CancelJob();
    engine::CancellationToken StartJob();
    // Instantiates the template under the root, hidden, rendering through the UI camera.
    UIView* CreateView(const engine::Prefab& prefab);
    engine::Task<void> ShowJob(engine::CancellationToken token, ViewDataList data);
    engine::Task<void> HideJob(engine::CancellationToken token);

    std::string _assetIdentifier;
    std::shared_ptr<Views::AssetLoaderObject> _assetLoader;
    ViewState _viewStatus = ViewState::Hided;
    HideJobState _hideJob = HideJobState::Disable;
    std::shared_ptr<UITransitionObject> _transition;
    engine::Ref<UIView> _view;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<UIViewManager> _viewManager;
};

}  // namespace Toolkit::Views
