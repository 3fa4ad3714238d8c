#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

namespace Sorvane::Profile {

// Operations on a task's condition list (any task type with a Conditions list of shared conditions).
class ProfileTaskConditionExtensions {
public:
    // Appends the condition and answers whether it holds; a null condition is refused rather than kept for
    // a later read to crash on.
    template <typename TTask>
    static bool AddCondition(TTask& task, std::shared_ptr<ProfileTaskCondition> condition) {
        if (!condition) throw std::invalid_argument("AddCondition: the condition is null");
        task.Conditions.push_back(condition);
        return condition->Satisfied();
    }

    // Every condition holds, tested in list order up to the first that does not.
    template <typename TTask>
    static bool CanProceed(const TTask& task) {
        for (const auto& condition : task.Conditions)
            if (!condition->Satisfied()) return false;
        return true;
    }

    // The first condition that is a TCondition (or derives from it), or null.
    template <typename TCondition, typename TTask>
    static std::shared_ptr<TCondition> GetCondition(const TTask& task) {
        for (const auto& condition : task.Conditions)
            if (auto match = std::dynamic_pointer_cast<TCondition>(condition)) return match;
        return nullptr;
    }

    // The first TCondition exists and holds.
    template <typename TCondition, typename TTask>
    static bool IsSatisfied(const TTask& task) {
        const std::shared_ptr<TCondition> condition = GetCondition<TCondition>(task);
        return condition && condition->Satisfied();
    }

    // The converter's result for each TCondition, in list order.
    template <typename TCondition, typename TTask, typename TConverter>
    static auto ConvertConditions(const TTask& task, TConverter&& converter) {
        using Result = std::decay_t<std::invoke_result_t<TConverter&, const TCondition&>>;
        std::vector<Result> results;
        for (const auto& condition : task.Conditions)
            if (const auto match = std::dynamic_pointer_cast<TCondition>(condition))
                results.push_back(converter(static_cast<const TCondition&>(*match)));
        return results;
    }
};

}  // namespace Sorvane::Profile
