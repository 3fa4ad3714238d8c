#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"

namespace Toolkit::DevDeck2 {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
// Bytes of multi-byte UTF-8 characters count as word characters: names hold letters there.
bool IsWordCharacter(char c) {
    return IsUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string GMAttributes::LableName(std::string_view memberName) const {
    if (!label.empty()) return label;
    // "(\B[A-Z])" -> " $1": a capital preceded by a word character is not at a word boundary.
    std::string spelled;
    spelled.reserve(memberName.size() * 2);
    for (size_t i = 0; i < memberName.size(); ++i) {
        const char c = memberName[i];
        if (IsUpper(c) && i > 0 && IsWordCharacter(memberName[i - 1])) spelled += ' ';
        spelled += c;
    }
    return spelled;
}

}  // namespace Toolkit::DevDeck2
