/*
 * Appends text after EnsureCapacity has made room, tracking a capacity separate from the string's
 * own. Clear empties the text but leaves that capacity as it was.
 */
#include "services_sdk/Utils/StringBuilder.h"

#include <algorithm>

namespace QTX {

StringBuilder::StringBuilder(int32_t capacity) : _capacity(std::max(capacity, 1)) {
    _text.reserve(static_cast<size_t>(_capacity));
}

void StringBuilder::EnsureCapacity(size_t length) {
    if (length <= static_cast<size_t>(_capacity)) return;
    // From a capacity of 16, a length of 17 gives 32, while a length of 40 gives 40.
    _capacity = static_cast<int32_t>(std::max(length, static_cast<size_t>(_capacity) * 2));
    _text.reserve(static_cast<size_t>(_capacity));
}

StringBuilder& StringBuilder::Append(std::string_view text) {
    EnsureCapacity(_text.size() + text.size());
    _text.append(text);
    return *this;
}

StringBuilder& StringBuilder::Append(char character) {
    EnsureCapacity(_text.size() + 1);
    _text.push_back(character);
    return *this;
}

StringBuilder& StringBuilder::AppendLine(std::string_view text) {
    Append(text);
    return Append('\n');
}

StringBuilder& StringBuilder::Clear() {
    _text.clear();
    return *this;
}

}  // namespace QTX
