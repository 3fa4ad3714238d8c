#pragma once

#include <exception>

namespace Sorvane::Profile {

// A task was asked to proceed while one of its conditions does not hold.
class ProfileTaskConditionNotSatisfiedException : public std::exception {
public:
    const char* what() const noexcept override { return "The profile task's conditions are not satisfied"; }
};

}  // namespace Sorvane::Profile
