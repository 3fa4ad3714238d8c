#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "view_framework/UI/KView/AnimFilter.h"
#include "view_framework/UI/KView/KViewChangeType.h"

namespace Keltonar::Vantrel {

class KViewDetail;
class KViewLayer;

// One change of a layer; each layer reuses one for all its changes.
class KViewChangeContext {
public:
    std::shared_ptr<KViewDetail> hideView;
    std::shared_ptr<KViewDetail> showView;
    KViewLayer* layer = nullptr;
    KViewChangeType changeType = KViewChangeType::ShowOnly;
    // The shown view's catalogue position compared with the hidden one's: -1, 0 or 1.
    int32_t direction = 0;
    AnimFilter anim = AnimFilter::Full;

    KViewChangeContext& Reset(KViewLayer* targetLayer, std::shared_ptr<KViewDetail> viewToHide,
                              std::shared_ptr<KViewDetail> viewToShow, AnimFilter mode);
    void DetectChangeType();
    // Position of the first catalogue entry with that id; -1 without a layer or a match.
    int32_t GetViewIndex(const std::string& viewId) const;
    std::string ToString() const;
};

}  // namespace Keltonar::Vantrel
