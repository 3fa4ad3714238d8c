#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Assets/Asset.h"

namespace engine {

// The contents of a resource file, as bytes and as UTF-8 text.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string bytes);

    // The bytes as text, without a leading UTF-8 byte-order mark.
    std::string_view text() const;
    // The file's bytes exactly.
    std::span<const std::uint8_t> bytes() const;

private:
    std::string _bytes;
};

}  // namespace engine
