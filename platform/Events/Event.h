#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Events/Delegate.h"

namespace engine {

// A multicast event: callbacks run in subscription order over a snapshot taken when it is raised,
// so callbacks may subscribe or unsubscribe while it runs. An exception in a callback propagates.
// The list is shared with the raises under way and copied only when it changes during one, so raising
// allocates nothing.
template <typename... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event& operator+=(DelegateType delegate) {
        if (delegate) Mutable().push_back(std::move(delegate));
        return *this;
    }

    // Removes the last subscription equal to the delegate, like a multicast delegate's removal.
    Event& operator-=(const DelegateType& delegate) {
        if (!_delegates) return *this;
        const auto found = std::find(_delegates->rbegin(), _delegates->rend(), delegate);
        if (found == _delegates->rend()) return *this;
        const auto offset = std::distance(found, _delegates->rend()) - 1;
        auto& delegates = Mutable();
        delegates.erase(delegates.begin() + offset);
        return *this;
    }

    // Subscribes unless an equal delegate is already there; true when added.
    bool AddUnique(DelegateType delegate) {
        if (!delegate || Contains(delegate)) return false;
        Mutable().push_back(std::move(delegate));
        return true;
    }

    // Removes every subscription bound to the object or owner key.
    void RemoveAll(const void* target) {
        const auto bound = [target](const DelegateType& d) { return d.target() == target; };
        if (!_delegates || std::none_of(_delegates->begin(), _delegates->end(), bound)) return;
        std::erase_if(Mutable(), bound);
    }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (empty()) return;
        // Holds the list being raised even if a callback changes or destroys this event.
        const std::shared_ptr<const List> snapshot = _delegates;
        for (const auto& delegate : *snapshot)
            delegate(args...);
    }

    template <typename... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    bool Contains(const DelegateType& delegate) const {
        return _delegates && std::find(_delegates->begin(), _delegates->end(), delegate) != _delegates->end();
    }
    int count() const { return _delegates ? static_cast<int>(_delegates->size()) : 0; }
    bool empty() const { return !_delegates || _delegates->empty(); }
    explicit operator bool() const { return !empty(); }
    void Clear() { _delegates.reset(); }

private:
    using List = std::vector<DelegateType>;

    // The list to change: a copy when a raise (or a copied event) still holds the current one.
    List& Mutable() {
        if (!_delegates)
            _delegates = std::make_shared<List>();
        else if (_delegates.use_count() > 1)
            _delegates = std::make_shared<List>(*_delegates);
        return *_delegates;
    }

    std::shared_ptr<List> _delegates;
};

}  // namespace engine
