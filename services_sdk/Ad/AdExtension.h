#pragma once

#include <memory>

#include "platform/Events/Delegate.h"
#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Ad/IAdCallback.h"

namespace QTX {

// Fluent setters that attach callbacks to the show in progress. Each holds its callback once however often
// it is set, returns the handle it was given, and changes nothing while no show is in progress.
class AdExtension {
public:
    using Handle = std::shared_ptr<IAdCallback>;

    static Handle OnBeforeAdOpen(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnAdOpened(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnRewardReceived(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnAdClicked(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnAdShowSuccess(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnAdShowFailed(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnAdClosed(const Handle& handle, const engine::Delegate<>& callback);
    static Handle OnAdShowReadyStatus(const Handle& handle,
                                      const engine::Delegate<AdShowReadyStatus>& callback);
    static Handle OnAdResult(const Handle& handle, const engine::Delegate<bool>& callback);
};

}  // namespace QTX
