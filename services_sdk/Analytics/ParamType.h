#pragma once

namespace QTX {

// The value type a declared event parameter is expected to carry.
enum class ParamType { String = 0, Integer = 1, RealNumber = 2 };

}  // namespace QTX
