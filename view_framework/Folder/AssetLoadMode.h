/*
 * Lists the load modes a folder can record, with fixed values.
 */
#pragma once

#include <cstdint>

namespace Keltonar::Vantrel {

enum class AssetLoadMode : int32_t { IdOnly = 0, DirectRef = 1, Resources = 2, Addressable = 3 };

}  // namespace Keltonar::Vantrel
