#pragma once

#include "rhythm_engine/Rhythm/Core/SongData.h"

namespace Rhythm {

// The note class used at run time.
class SongNote : public SongData::Note {};

}  // namespace Rhythm
