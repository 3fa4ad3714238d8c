#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QTX {

// A growable text buffer with a capacity of its own, so pools can tell a builder that kept its size from
// one that grew (capacity doubles, or jumps to what is needed, when the text outgrows it).
class StringBuilder {
public:
    static constexpr int32_t kDefaultCapacity = 16;

    explicit StringBuilder(int32_t capacity = kDefaultCapacity);

    StringBuilder& Append(std::string_view text);
    StringBuilder& Append(char character);
    StringBuilder& AppendLine(std::string_view text = {});
    StringBuilder& Clear();

    int32_t Length() const { return static_cast<int32_t>(_text.size()); }
    int32_t Capacity() const { return _capacity; }
    const std::string& ToString() const { return _text; }

private:
    void EnsureCapacity(size_t length);

    std::string _text;
    int32_t _capacity;
};

}  // namespace QTX
