#pragma once

#include <memory>
#include <string>

namespace Keltonar::Vantrel {

class KViewNavigator;

// Something whose state is one segment of a navigation address.
class INavigatorHandler {
public:
    virtual ~INavigatorHandler() = default;
    virtual std::string navigatorState() = 0;
    virtual void setNavigatorState(const std::string& state) = 0;
    virtual std::shared_ptr<KViewNavigator> Navigator() const = 0;
    virtual void SetNavigator(const std::shared_ptr<KViewNavigator>& navigator) = 0;
};

}  // namespace Keltonar::Vantrel
