#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/Util/LoadedOnce.h"

namespace engine {

// The libcurl calls the web client and request make, resolved from libcurl when the first one needs it: a
// run that never goes on the network does not load libcurl and the TLS, name and compression libraries it
// pulls in.
class CurlLibrary : public LoadedOnce<CurlLibrary> {
public:
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&curl_url) Url = nullptr;
    decltype(&curl_url_cleanup) UrlCleanup = nullptr;
    decltype(&curl_url_set) UrlSet = nullptr;
    decltype(&curl_url_get) UrlGet = nullptr;
    decltype(&curl_free) Free = nullptr;

private:
    friend class LoadedOnce<CurlLibrary>;
    CurlLibrary() = default;
    // False, with the reason in `error`, when the library or one of its calls cannot be found.
    bool Resolve(std::string& error);
};

}  // namespace engine
