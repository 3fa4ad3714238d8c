/*
 * Names the kinds of change, with fixed int32_t values; zero is Unknown.
 */
#pragma once

#include <cstdint>

namespace Keltonar::Vantrel {

enum class ChangeEventType : int32_t { Unknown = 0, UpdateValue = 1, AddItem = 2, RemoveItem = 3 };

}  // namespace Keltonar::Vantrel
