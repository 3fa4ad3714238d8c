#pragma once

#include <utility>

#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

namespace Sorvane::Profile {

// Holds what a task looked up when it was built; satisfied when that was found. T is a nullable handle
// (a shared or raw pointer, an optional).
template <typename T>
class ObjectExistsCondition final : public ProfileTaskCondition {
public:
    explicit ObjectExistsCondition(T obj) : Object(std::move(obj)) {}

    bool Satisfied() const override { return static_cast<bool>(Object); }

    T Object;
};

}  // namespace Sorvane::Profile
