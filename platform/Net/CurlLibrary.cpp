/*
 * Opens the libcurl shared library by name and fills the class's function pointers from it, so the
 * rest of the network code calls libcurl through them.
 */
#include "platform/Net/CurlLibrary.h"

#include "platform/Util/SharedLibrary.h"

namespace engine {

// The chain stops at the first call that cannot be bound, and the pointers after it stay null. A
// new libcurl call needs both a member in the header and a Bind here: with the member alone,
// Resolve still succeeds and the first use goes through a null pointer.
bool CurlLibrary::Resolve(std::string& error) {
    SharedLibrary library;
    // libcurl 7 and 8 keep this ABI name.
    return library.Open("libcurl.so.4", error) && library.Bind("curl_global_init", GlobalInit, error) &&
           library.Bind("curl_easy_init", EasyInit, error) &&
           library.Bind("curl_easy_cleanup", EasyCleanup, error) &&
           library.Bind("curl_easy_setopt", EasySetopt, error) &&
           library.Bind("curl_easy_getinfo", EasyGetinfo, error) &&
           library.Bind("curl_easy_strerror", EasyStrerror, error) &&
           library.Bind("curl_multi_init", MultiInit, error) &&
           library.Bind("curl_multi_cleanup", MultiCleanup, error) &&
           library.Bind("curl_multi_add_handle", MultiAddHandle, error) &&
           library.Bind("curl_multi_remove_handle", MultiRemoveHandle, error) &&
           library.Bind("curl_multi_perform", MultiPerform, error) &&
           library.Bind("curl_multi_poll", MultiPoll, error) &&
           library.Bind("curl_multi_info_read", MultiInfoRead, error) &&
           library.Bind("curl_multi_wakeup", MultiWakeup, error) &&
           library.Bind("curl_slist_append", SlistAppend, error) &&
           library.Bind("curl_slist_free_all", SlistFreeAll, error) && library.Bind("curl_url", Url, error) &&
           library.Bind("curl_url_cleanup", UrlCleanup, error) &&
           library.Bind("curl_url_set", UrlSet, error) && library.Bind("curl_url_get", UrlGet, error) &&
           library.Bind("curl_free", Free, error);
}

}  // namespace engine
