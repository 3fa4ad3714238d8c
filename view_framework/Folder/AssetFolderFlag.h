#pragma once

#include <cstdint>

namespace Keltonar::Vantrel {

// A bit set.
enum class AssetFolderFlag : int32_t { None = 0, LockSourceType = 1, LockIdToggle = 2 };

}  // namespace Keltonar::Vantrel
