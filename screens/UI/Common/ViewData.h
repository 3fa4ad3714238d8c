#pragma once

#include <memory>

#include "view_framework/UI/KView/KViewDetail.h"

namespace Screens {

// Reads the data record a view was opened with.
class ViewData final {
public:
    // The data as T; none when there is none or it is of another type.
    template <typename T>
    static std::shared_ptr<T> As(const std::shared_ptr<Keltonar::Vantrel::KViewDetail>& detail) {
        if (!detail || detail->viewData.empty() || !detail->viewData.Is<std::shared_ptr<T>>()) return nullptr;
        return detail->viewData.Get<std::shared_ptr<T>>();
    }

    // The data as T; none when there is none; data of another type throws engine::InvalidCastException.
    template <typename T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Keltonar::Vantrel::KViewDetail>& detail) {
        if (!detail) return nullptr;
        return detail->viewData.Get<std::shared_ptr<T>>();
    }
};

}  // namespace Screens
