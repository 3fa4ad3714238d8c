#pragma once

namespace Toolkit::Depotra2 {

// The container an audio request expects; a body in another container is no clip. UNKNOWN takes any
// container the decoder reads.
enum class AudioType { UNKNOWN, MPEG, OGGVORBIS, WAV, AIFF };

}  // namespace Toolkit::Depotra2
