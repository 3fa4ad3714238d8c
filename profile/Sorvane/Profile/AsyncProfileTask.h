#pragma once

#include <exception>
#include <memory>

#include "platform/Async/Task.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

namespace Sorvane::Profile {

// A profile task whose step waits for an outside answer (a rewarded video, a purchase).
template <typename TProfile, typename TSection, typename TResult>
class AsyncProfileTask : public ProfileTask<TProfile, TSection> {
public:
    using ProfileTask<TProfile, TSection>::ProfileTask;

    // The conditions are tested now; when one fails the returned task has already failed with
    // ProfileTaskConditionNotSatisfiedException, and this call itself does not throw. After the step the
    // whole profile is saved once; a failed step fails the result and saves nothing. A task held by a
    // shared pointer keeps itself alive until the step is over.
    engine::Task<TResult> Proceed() {
        if (!ProfileTaskConditionExtensions::CanProceed(*this))
            return engine::Task<TResult>::FromException(
                std::make_exception_ptr(ProfileTaskConditionNotSatisfiedException()));
        return Run(this->weak_from_this().lock());
    }

protected:
    virtual engine::Task<TResult> ProceedInternal() = 0;

private:
    engine::Task<TResult> Run(std::shared_ptr<ProfileTask<>> keepAlive) {
        TResult result = co_await ProceedInternal();
        if (const auto& profile = this->Profile()) profile->Save();
        keepAlive.reset();
        co_return result;
    }
};

}  // namespace Sorvane::Profile
