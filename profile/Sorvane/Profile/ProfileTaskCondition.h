#pragma once

namespace Sorvane::Profile {

// A precondition of a profile task, worked out from the current profile and live content on every read.
class ProfileTaskCondition {
public:
    virtual ~ProfileTaskCondition() = default;
    virtual bool Satisfied() const = 0;
};

}  // namespace Sorvane::Profile
