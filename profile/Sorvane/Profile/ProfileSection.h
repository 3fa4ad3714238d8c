#pragma once

#include <memory>

#include "profile/Sorvane/Profile/DataSingleton.h"

namespace Sorvane::Profile {

// The base of each part of a profile. Profile() is the current single instance, read on every access, so a
// section always reaches the profile that is live now rather than one it was once part of.
template <typename TProfile>
class ProfileSection : public std::enable_shared_from_this<ProfileSection<TProfile>> {
public:
    virtual ~ProfileSection() = default;

    const std::shared_ptr<TProfile>& Profile() const { return DataSingleton<TProfile>::Instance(); }
    virtual void Initialize() {}

protected:
    // This section as its own derived type, for tasks that keep the section they work on.
    template <typename TSection>
    std::shared_ptr<TSection> SharedAs(TSection* self) {
        return std::shared_ptr<TSection>(this->shared_from_this(), self);
    }
};

}  // namespace Sorvane::Profile
