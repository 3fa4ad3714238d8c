/*
 * Takes a URL apart by text search to tell whether it uses HTTPS or stays on this machine.
 * IsSecureOrLoopback looks at the scheme first and needs the host only for plain HTTP. Scheme and
 * Host return lower case, which the comparisons with literals rely on.
 */
#include "services_sdk/Utils/WebAddress.h"
#include "platform/Text/AsciiCase.h"

#include <algorithm>
#include <charconv>

namespace QTX {

namespace {

// Four dotted decimal parts, each 0..255, the first 127.
bool IsLoopbackIPv4(std::string_view host) {
    int parts = 0;
    size_t start = 0;
    // The <= lets the loop see the empty part after a trailing dot, so "127.0.0.1." is refused, as
    // is an empty host.
    while (start <= host.size()) {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        int value = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > 255)
            return false;
        if (parts == 0 && value != 127) return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

}  // namespace

std::string WebAddress::Scheme(std::string_view url) {
    const size_t colon = url.find("://");
    return colon == std::string_view::npos ? std::string() : engine::AsciiCase::Lower(url.substr(0, colon));
}

std::string WebAddress::Host(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    std::string_view authority = url.substr(colon + 3);
    authority = authority.substr(0, std::min(authority.find_first_of("/?#"), authority.size()));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An IPv6 address contains colons itself, so brackets are handled before the port is cut:
    // "[::1]:80" gives "::1".
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string()
                                               : engine::AsciiCase::Lower(authority.substr(1, close - 1));
    }
    return engine::AsciiCase::Lower(authority.substr(0, std::min(authority.find(':'), authority.size())));
}

bool WebAddress::IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "::1" || IsLoopbackIPv4(host);
}

bool WebAddress::IsSecureOrLoopback(std::string_view url) {
    const std::string scheme = Scheme(url);
    if (scheme == "https") return true;
    return scheme == "http" && IsLoopbackHost(Host(url));
}

}  // namespace QTX
