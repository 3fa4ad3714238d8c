/*
 * Chooses whether stopping all players leaves their clips set or also removes them from the
 * sources.
 */
#pragma once

#include <cstdint>

namespace Keltonar::Vantrel::Audio {

enum class StopAllType : int32_t {
    Stop = 0,
    StopAndClearClip = 1,
};

}  // namespace Keltonar::Vantrel::Audio
