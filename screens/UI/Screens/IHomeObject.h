#pragma once

namespace Screens {

// A home-screen object that the home screen's activator tells when the home screen is enabled and
// disabled.
class IHomeObject {
public:
    virtual ~IHomeObject() = default;
    virtual void OnHomeEnable() = 0;
    virtual void OnHomeDisable() = 0;
};

}  // namespace Screens
