#pragma once

#include <memory>

#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/KView/KViewDetail.h"

namespace Keltonar::Vantrel {

// The base of a view with its own data record: each screen or popup class derives from it with its nested
// Data and a static ViewId, so that KViewOpener can open it with typed data.
template <typename TData>
class KViewBaseViewT : public KViewBaseView {
public:
    using Data = TData;

    // The record the view was last set up with; none when shown without one or with data of another type.
    const std::shared_ptr<TData>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<KViewDetail> detail) override {
        const bool typed =
            detail && !detail->viewData.empty() && detail->viewData.Is<std::shared_ptr<TData>>();
        _data = typed ? detail->viewData.Get<std::shared_ptr<TData>>() : nullptr;
        return KViewBaseView::Setup(std::move(detail));
    }

private:
    std::shared_ptr<TData> _data;
};

}  // namespace Keltonar::Vantrel
