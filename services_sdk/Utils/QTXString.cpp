#include "services_sdk/Utils/QTXString.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace QTX {
namespace {

int DigitCount(uint64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

QTXString::QTXString(int32_t capacity) : _capacity(capacity < 0 ? 0 : capacity) {
    // One allocation for the buffer's life: every later length fits.
    _str.reserve(static_cast<size_t>(_capacity));
}

QTXString& QTXString::SetLength(int32_t value) {
    if (value < 0 || value > _capacity) throw std::out_of_range("value");
    _length = value;
    _str.resize(static_cast<size_t>(value));
    return *this;
}

QTXString& QTXString::Append(std::string_view text) {
    if (text.empty()) return *this;
    return WriteAt(_length, text);
}

QTXString& QTXString::WriteAt(int32_t start, std::string_view text) {
    if (static_cast<int64_t>(start) + static_cast<int64_t>(text.size()) >= _capacity)
        throw std::overflow_error("Buffer overflow.");
    // The check uses the given start; the text always goes after the current content.
    if (static_cast<int64_t>(_length) + static_cast<int64_t>(text.size()) >= _capacity)
        throw std::overflow_error("Buffer overflow.");
    _str.append(text);
    _length += static_cast<int32_t>(text.size());
    return *this;
}

QTXString& QTXString::AppendInteger(int64_t value) {
    const bool negative = value < 0;
    // The magnitude in unsigned arithmetic, so the most negative value has one.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return AppendUnsigned(magnitude, negative);
}

QTXString& QTXString::AppendUnsigned(uint64_t magnitude, bool negative) {
    const int digits = DigitCount(magnitude);
    const int32_t start = _length;
    SetLength(_length + digits + (negative ? 1 : 0));
    if (negative) _str[static_cast<size_t>(start)] = '-';
    // From the last digit backwards into the places the count reserved.
    size_t at = static_cast<size_t>(_length);
    for (int i = 0; i < digits; ++i) {
        _str[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    return *this;
}

QTXString& QTXString::AppendReal(double value) {
    // Formatted on the stack, never on the heap.
    char buffer[64];
    const auto result = fmt::format_to_n(buffer, sizeof(buffer), "{:.4f}", value);
    const size_t size = std::min(result.size, sizeof(buffer));
    const int32_t start = _length;
    SetLength(_length + static_cast<int32_t>(size));
    _str.replace(static_cast<size_t>(start), size, buffer, size);
    return *this;
}

}  // namespace QTX
