#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "toolkit/com.toolkit.utility/RecyclingAllocator.h"

namespace Baseplex::Utility {

// Reusable empty hash sets, one pool per element type. New and Free take the pool's lock, so sets may be
// taken and returned from any thread. Sets live as long as the process and keep their nodes when cleared,
// so taking a free set, filling it as full as before and returning it allocates nothing.
template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class HashSetPool {
public:
    using Set = std::unordered_set<T, Hash, KeyEqual, RecyclingAllocator<T>>;

    // Takes a set and hands it back when it goes out of scope, also when an exception leaves the scope.
    class Scoped {
    public:
        Scoped() : _set(&New()) {}
        ~Scoped() { Free(*_set); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

        Set& set() const { return *_set; }
        Set* operator->() const { return _set; }

    private:
        Set* _set;
    };

    // An empty set from the pool, marked busy until Free.
    static Set& New() {
        State& pool = state();
        const std::lock_guard guard(pool.lock);
        if (pool.free.empty()) pool.free.push_back(std::make_unique<Set>());
        pool.busy.push_back(std::move(pool.free.back()));
        pool.free.pop_back();
        return *pool.busy.back();
    }

    // Clears a busy set and returns it to the pool. Throws std::invalid_argument for a set the pool did not
    // hand out or that was freed already; the pool is unchanged then.
    static void Free(Set& hashSet) {
        State& pool = state();
        const std::lock_guard guard(pool.lock);
        const auto found =
            std::find_if(pool.busy.begin(), pool.busy.end(),
                         [&hashSet](const std::unique_ptr<Set>& set) { return set.get() == &hashSet; });
        if (found == pool.busy.end())
            throw std::invalid_argument(
                "The hash set to free is not in use by the pool. (Parameter 'hashSet')");
        hashSet.clear();
        pool.free.push_back(std::move(*found));
        pool.busy.erase(found);
    }

    static std::size_t freeCount() {
        State& pool = state();
        const std::lock_guard guard(pool.lock);
        return pool.free.size();
    }
    static std::size_t busyCount() {
        State& pool = state();
        const std::lock_guard guard(pool.lock);
        return pool.busy.size();
    }

private:
    struct State {
        std::mutex lock;
        std::vector<std::unique_ptr<Set>> free;
        // Compared by identity: the sets handed out.
        std::vector<std::unique_ptr<Set>> busy;
    };

    static State& state() {
        static State pool;
        return pool;
    }
};

}  // namespace Baseplex::Utility
