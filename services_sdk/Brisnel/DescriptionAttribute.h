#pragma once

#include <string_view>

#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

// Documentation only: the text is not kept.
class DescriptionAttribute : public BrisnelEventAttribute {
public:
    explicit DescriptionAttribute(std::string_view /*description*/) {}
};

}  // namespace QTX
