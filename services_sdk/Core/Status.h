#pragma once

#include <string_view>

namespace QTX {

// The state of the SDK facade and of every adapter.
enum class Status { None = 0, Initialize = 1, Ready = 2, Failed = 3 };

constexpr std::string_view ToString(Status status) {
    switch (status) {
        case Status::None:
            return "None";
        case Status::Initialize:
            return "Initialize";
        case Status::Ready:
            return "Ready";
        case Status::Failed:
            return "Failed";
    }
    return "None";
}

}  // namespace QTX
