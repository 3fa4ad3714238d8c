#pragma once

#include <string>
#include <string_view>

namespace QTX {

// What the SDK needs to know of an address before it sends secrets to it.
class WebAddress {
public:
    // The scheme in lower case ("" when there is none).
    static std::string Scheme(std::string_view url);
    // The host in lower case, without brackets, user info or port ("" when there is none).
    static std::string Host(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);
    // HTTPS, or plain HTTP to this machine.
    static bool IsSecureOrLoopback(std::string_view url);
};

}  // namespace QTX
