/*
 * Stores a file's bytes once and hands out views into them, which must not outlive the asset.
 */
#include "platform/Assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string bytes)
    : Asset(std::move(name)), _bytes(std::move(bytes)) {}

std::string_view TextAsset::text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text = _bytes;
    // Only the view shrinks; bytes() still includes the three mark bytes.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::span<const std::uint8_t> TextAsset::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_bytes.data()), _bytes.size()};
}

}  // namespace engine
