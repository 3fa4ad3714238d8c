/*
 * Adds callbacks to the show in progress. Each setter hands Attach() a pointer to the list member
 * it fills, and Attach() looks up KelQTX::Ads::context() and appends there. The handle is only
 * tested for null and passed back, so setters can be chained.
 */
#include "services_sdk/Ad/AdExtension.h"

#include <algorithm>
#include <vector>

#include "services_sdk/Ad/AdShowContext.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

namespace {

// The list is chosen on the current show, whichever handle was given.
template <typename List, typename Callback>
AdExtension::Handle Attach(const AdExtension::Handle& handle, List AdShowContext::*list,
                           const Callback& callback) {
    // A null handle comes back as null, so the rest of a chain attaches nothing either.
    if (!handle) {
        QTXDebug::LogWarning("Something wrong:: no AdShowContext");
        return nullptr;
    }
    // An empty callback is skipped because AdShowContext::Invoke() calls its entries without
    // testing them.
    if (const auto current = KelQTX::Ads::context(); current && callback) {
        auto& callbacks = (*current).*list;
        // Erasing first also moves a repeated callback to the end: with A, B in the list, setting
        // A again gives B, A.
        std::erase(callbacks, callback);
        callbacks.push_back(callback);
    }
    return handle;
}

}  // namespace

AdExtension::Handle AdExtension::OnBeforeAdOpen(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onBeforeAdOpen, callback);
}

AdExtension::Handle AdExtension::OnAdOpened(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onOpened, callback);
}

AdExtension::Handle AdExtension::OnRewardReceived(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onRewardReceived, callback);
}

AdExtension::Handle AdExtension::OnAdClicked(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onClicked, callback);
}

AdExtension::Handle AdExtension::OnAdShowSuccess(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onShowSuccess, callback);
}

AdExtension::Handle AdExtension::OnAdShowFailed(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onShowFailed, callback);
}

AdExtension::Handle AdExtension::OnAdClosed(const Handle& handle, const engine::Delegate<>& callback) {
    return Attach(handle, &AdShowContext::onClosed, callback);
}

// Can run more than once in a show, for example with WaitForAd and then Ready.
AdExtension::Handle AdExtension::OnAdShowReadyStatus(const Handle& handle,
                                                     const engine::Delegate<AdShowReadyStatus>& callback) {
    return Attach(handle, &AdShowContext::onAdShowReadyStatus, callback);
}

// Runs last, after the context has been cleared.
AdExtension::Handle AdExtension::OnAdResult(const Handle& handle, const engine::Delegate<bool>& callback) {
    return Attach(handle, &AdShowContext::onAdResult, callback);
}

}  // namespace QTX
