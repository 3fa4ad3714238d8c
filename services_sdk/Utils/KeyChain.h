#pragma once

#include <string>

namespace QTX {

// The secure key store of iOS. The headless engine keeps its entries in the preferences store under
// "keychain." + key; other platforms have none and only warn.
class KeyChain {
public:
    static std::string GetKeyChain(const std::string& key);
    static void SetKeyChain(const std::string& key, const std::string& value);
    static void DeleteKeyChain(const std::string& key);
};

}  // namespace QTX
