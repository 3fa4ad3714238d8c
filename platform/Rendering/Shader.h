#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Shader property names as small ids: look a name up once and pass the id, so that property blocks and
// materials compare integers instead of strings.
class Shader {
public:
    // The same id for the same name for the whole program; a name seen for the first time gets the next one.
    static int32_t PropertyToID(std::string_view name);
};

}  // namespace engine
