#pragma once

#include "platform/Assets/Asset.h"

namespace Keltonar::Vantrel {

// Settings of the editor's preset generator; it has none at run time.
class PresetGeneratorSettings : public engine::Asset {};

}  // namespace Keltonar::Vantrel
