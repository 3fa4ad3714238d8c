#pragma once

#include <algorithm>
#include <vector>

#include "platform/Events/Delegate.h"

namespace engine {

// A multicast event: callbacks run in subscription order over a snapshot taken when it is raised,
// so callbacks may subscribe or unsubscribe while it runs. An exception in a callback propagates.
template <typename... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event& operator+=(DelegateType delegate) {
        if (delegate) _delegates.push_back(std::move(delegate));
        return *this;
    }

    // Removes the last subscription equal to the delegate, like a multicast delegate's removal.
    Event& operator-=(const DelegateType& delegate) {
        auto found = std::find(_delegates.rbegin(), _delegates.rend(), delegate);
        if (found != _delegates.rend()) _delegates.erase(std::next(found).base());
        return *this;
    }

    // Subscribes unless an equal delegate is already there; true when added.
    bool AddUnique(DelegateType delegate) {
        if (!delegate || Contains(delegate)) return false;
        _delegates.push_back(std::move(delegate));
        return true;
    }

    // Removes every subscription bound to the object or owner key.
    void RemoveAll(const void* target) {
        std::erase_if(_delegates, [target](const DelegateType& d) { return d.target() == target; });
    }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (_delegates.empty()) return;
        const auto snapshot = _delegates;
        for (const auto& delegate : snapshot)
            delegate(args...);
    }

    template <typename... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    bool Contains(const DelegateType& delegate) const {
        return std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end();
    }
    int count() const { return static_cast<int>(_delegates.size()); }
    bool empty() const { return _delegates.empty(); }
    explicit operator bool() const { return !_delegates.empty(); }
    void Clear() { _delegates.clear(); }

private:
    std::vector<DelegateType> _delegates;
};

}  // namespace engine
