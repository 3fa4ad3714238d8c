#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QTX {

// A fixed-capacity text buffer for building log lines without allocating: one string of the capacity,
// reused for the buffer's whole life. Text may fill it up to one character short of the capacity.
class QTXString {
public:
    static constexpr std::string_view TRUE = "True";
    static constexpr std::string_view FALSE = "False";

    explicit QTXString(int32_t capacity);

    int32_t Length() const { return _length; }
    int32_t capacity() const { return _capacity; }
    // Throws std::out_of_range ("value") for a length below 0 or above the capacity.
    QTXString& SetLength(int32_t value);
    QTXString& Clear() { return SetLength(0); }

    // Throws std::overflow_error ("Buffer overflow.") when the text does not fit; nothing changes then.
    QTXString& Append(std::string_view text);
    QTXString& Append(const char* text) { return Append(text ? std::string_view(text) : std::string_view()); }
    QTXString& Append(bool flag) { return Append(flag ? TRUE : FALSE); }
    // Numbers are written in place; one that would pass the capacity throws SetLength's failure.
    QTXString& Append(int32_t value) { return AppendInteger(value); }
    QTXString& Append(int64_t value) { return AppendInteger(value); }
    QTXString& Append(uint32_t value) { return AppendUnsigned(value, false); }
    QTXString& Append(uint64_t value) { return AppendUnsigned(value, false); }
    // Four decimal places, correctly rounded to the nearest.
    QTXString& Append(float value) { return AppendReal(static_cast<double>(value)); }
    QTXString& Append(double value) { return AppendReal(value); }
    QTXString& WriteAt(int32_t start, std::string_view text);

    // The buffer's own text: later changes to the buffer show in it.
    const std::string& ToString() const { return _str; }

private:
    QTXString& AppendInteger(int64_t value);
    QTXString& AppendUnsigned(uint64_t magnitude, bool negative);
    QTXString& AppendReal(double value);

    int32_t _capacity;
    std::string _str;
    int32_t _length = 0;
};

}  // namespace QTX
