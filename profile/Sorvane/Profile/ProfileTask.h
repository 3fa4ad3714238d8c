#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "profile/Sorvane/Profile/ProfileTaskCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionNotSatisfiedException.h"

namespace Sorvane::Profile {

// One attempt at a profile change that spends or grants something. ProfileTask<> is the base every task
// shares (its conditions), ProfileTask<TProfile, TSection> adds the section, and
// ProfileTask<TProfile, TSection, TResult> is the synchronous task.
template <typename... Args>
class ProfileTask;

template <>
class ProfileTask<> : public std::enable_shared_from_this<ProfileTask<>> {
public:
    virtual ~ProfileTask() = default;

    // In the order they were added.
    std::vector<std::shared_ptr<ProfileTaskCondition>> Conditions;
};

template <typename TProfile, typename TSection>
class ProfileTask<TProfile, TSection> : public ProfileTask<> {
public:
    explicit ProfileTask(std::shared_ptr<TSection> section) : Section(std::move(section)) {}

    // The profile's current single instance, reached through the section.
    const std::shared_ptr<TProfile>& Profile() const { return Section->Profile(); }

    std::shared_ptr<TSection> Section;
};

template <typename TProfile, typename TSection, typename TResult>
class ProfileTask<TProfile, TSection, TResult> : public ProfileTask<TProfile, TSection> {
public:
    using ProfileTask<TProfile, TSection>::ProfileTask;

    // Runs the step only when every condition holds, then saves the whole profile once. A failing step
    // reaches the caller and nothing is saved.
    TResult Proceed() {
        if (!ProfileTaskConditionExtensions::CanProceed(*this))
            throw ProfileTaskConditionNotSatisfiedException();
        TResult result = ProceedInternal();
        if (const auto& profile = this->Profile()) profile->Save();
        return result;
    }

protected:
    virtual TResult ProceedInternal() = 0;
};

}  // namespace Sorvane::Profile
