#pragma once

#include <memory>

#include "profile/Sorvane/Profile/DataSingleton.h"

namespace Sorvane::Profile {

// The base of each part of a profile. Profile() is the current single instance, read on every access, so a
// section always reaches the profile that is live now rather than one it was once part of. Tasks share the
// section they work on, so a section hands itself to them through shared_from_this.
template <typename TProfile>
class ProfileSection : public std::enable_shared_from_this<ProfileSection<TProfile>> {
public:
    virtual ~ProfileSection() = default;

    const std::shared_ptr<TProfile>& Profile() const { return DataSingleton<TProfile>::Instance(); }
    virtual void Initialize() {}
};

}  // namespace Sorvane::Profile
