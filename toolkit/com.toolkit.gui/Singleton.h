#pragma once

namespace Toolkit::GUI {

// A plain class of which one instance exists, made with its default constructor on first use.
template <typename T>
class Singleton {
public:
    static T& instance() {
        static T singleton;
        return singleton;
    }

protected:
    Singleton() = default;
};

}  // namespace Toolkit::GUI
