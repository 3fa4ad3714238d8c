#include "platform/Assets/Asset.h"

namespace engine {

Asset::~Asset() = default;

}  // namespace engine
