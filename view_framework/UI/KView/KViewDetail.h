#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/Payload.h"
#include "view_framework/Folder/TemplateAsset.h"

namespace Keltonar::Vantrel {

class KViewLayer;
class KViewBaseView;

// One view of a layer: its id, its template, its instance once made, and whether and when it was shown.
class KViewDetail : public std::enable_shared_from_this<KViewDetail> {
public:
    using TemplateGetter = std::function<std::shared_ptr<TemplateAsset>()>;

    KViewDetail(std::string viewId, int32_t viewIdIndex, TemplateGetter getTemplate, KViewLayer* layer)
        : viewId(std::move(viewId)),
          viewIdIndex(viewIdIndex),
          getTemplate(std::move(getTemplate)),
          layer(layer) {}

    // Handed to the view's Setup; cleared when the view is hidden.
    engine::Payload viewData;
    std::string viewId;
    int32_t viewIdIndex = 0;
    TemplateGetter getTemplate;
    KViewLayer* layer = nullptr;
    engine::Ref<KViewBaseView> baseView;
    bool isVisible = false;
    // The show sequence number; -1 while hidden.
    int32_t showRequest = -1;

    // Sets the data and runs the view's Setup again.
    engine::Task<> RefreshViewData(engine::Payload newViewData);
    // Hidden at once: no hide event and no navigator report.
    void HideImmediately();
    // Destroys the instance; the next show makes a new one.
    void DestroyView();
    std::string ToString() const;

private:
    // The hidden state, and the layer's current view moved on when it was this one.
    void ResetShownState();
};

}  // namespace Keltonar::Vantrel
