#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/Events/Delegate.h"

namespace engine {

// A multicast event: callbacks run in subscription order over a snapshot taken when it is raised,
// so callbacks may subscribe or unsubscribe while it runs. An exception in a callback propagates.
// The list is shared with the raises under way and copied only when it changes during one, so raising
// allocates nothing. Subscriptions bound to engine objects that have been destroyed are skipped, and
// dropped by the next raise or change (they still count until then).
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
        if (!Contains(delegate) && !HasExpired()) return *this;
        auto& delegates = Mutable();
        const auto found = std::find(delegates.rbegin(), delegates.rend(), delegate);
        if (found != delegates.rend()) delegates.erase(std::next(found).base());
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
        if (!_delegates || (std::none_of(_delegates->begin(), _delegates->end(), bound) && !HasExpired()))
            return;
        std::erase_if(Mutable(), bound);
    }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (empty()) return;
        if (HasExpired()) Prune();
        // Holds the list being raised even if a callback changes or destroys this event.
        const std::shared_ptr<const List> snapshot = _delegates;
        for (const auto& delegate : *snapshot)
            delegate(args...);
    }

    template <typename... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    // Subscriptions of destroyed objects do not count, so an object at a reused address can subscribe.
    bool Contains(const DelegateType& delegate) const {
        return _delegates && std::any_of(_delegates->begin(), _delegates->end(), [&](const DelegateType& d) {
                   return d == delegate && !d.expired();
               });
    }
    int count() const { return _delegates ? static_cast<int>(_delegates->size()) : 0; }
    bool empty() const { return !_delegates || _delegates->empty(); }
    explicit operator bool() const { return !empty(); }
    void Clear() { _delegates.reset(); }

private:
    using List = std::vector<DelegateType>;

    static bool Expired(const DelegateType& delegate) { return delegate.expired(); }

    bool HasExpired() const {
        return _delegates && std::any_of(_delegates->begin(), _delegates->end(), Expired);
    }

    // Drops the subscriptions of destroyed objects: in place, or into a copy when a raise (or a copied
    // event) still holds the current list.
    void Prune() const {
        if (_delegates.use_count() > 1) {
            auto live = std::make_shared<List>();
            std::remove_copy_if(_delegates->begin(), _delegates->end(), std::back_inserter(*live), Expired);
            _delegates = std::move(live);
        } else {
            std::erase_if(*_delegates, Expired);
        }
    }

    // The list to change, pruned: a copy when a raise (or a copied event) still holds the current one.
    List& Mutable() {
        if (!_delegates)
            _delegates = std::make_shared<List>();
        else
            Prune();
        return *_delegates;
    }

    // Mutable so that a raise can drop the subscriptions of destroyed objects.
    mutable std::shared_ptr<List> _delegates;
};

}  // namespace engine
