#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "services_sdk/Utils/IPoolItem.h"
#include "services_sdk/Utils/StringBuilder.h"

namespace QTX {

// Process-wide pools of text builders and string sets, and the generic thread-safe free list they use.
// Pools never shrink; items are emptied when taken, not when returned.
class QTXPool {
public:
    // A first-in-first-out free list, safe for any number of threads. Items are values; a reference-like
    // item is a std::unique_ptr or std::shared_ptr, made with its element's default constructor.
    template <typename T>
    class Pool {
    public:
        explicit Pool(int32_t initialCapacity) : Pool(initialCapacity, MakeDefault) {}
        Pool(int32_t initialCapacity, const std::function<T()>& factory) {
            for (int32_t i = 0; i < initialCapacity; ++i)
                _pool.push_back(factory());
        }

        // The oldest free item, reset when it is a pool item; a fresh default one (not reset) when none is
        // free.
        T Get() {
            {
                std::lock_guard lock(_mutex);
                if (!_pool.empty()) {
                    T item = std::move(_pool.front());
                    _pool.pop_front();
                    ResetItem(item);
                    return item;
                }
            }
            return MakeDefault();
        }

        // No duplicate check and no bound; an empty pointer is dropped, since handing it out would fail
        // later.
        void Return(T item) {
            if constexpr (requires { item == nullptr; }) {
                if (item == nullptr) return;
            }
            std::lock_guard lock(_mutex);
            _pool.push_back(std::move(item));
        }

        int32_t Count() const {
            std::lock_guard lock(_mutex);
            return static_cast<int32_t>(_pool.size());
        }

    private:
        template <typename U>
        struct Pointee {
            using type = void;
        };
        template <typename U>
        struct Pointee<std::unique_ptr<U>> {
            using type = U;
        };
        template <typename U>
        struct Pointee<std::shared_ptr<U>> {
            using type = U;
        };
        using Element = typename Pointee<T>::type;

        static T MakeDefault() {
            if constexpr (std::is_same_v<T, std::unique_ptr<Element>>)
                return std::make_unique<Element>();
            else if constexpr (std::is_same_v<T, std::shared_ptr<Element>>)
                return std::make_shared<Element>();
            else
                return T{};
        }

        static void ResetItem(T& item) {
            if constexpr (std::is_base_of_v<IPoolItem, T>) {
                item.Reset();
            } else if constexpr (std::is_base_of_v<IPoolItem, Element>) {
                item->Reset();
            }
        }

        mutable std::mutex _mutex;
        std::deque<T> _pool;
    };

    using StringBuilderPtr = std::unique_ptr<StringBuilder>;
    using HashSet = std::unordered_set<std::string>;
    using HashSetPtr = std::unique_ptr<HashSet>;

    static constexpr int32_t kSmallBuilderCapacity = 1024;
    static constexpr int32_t kLargeBuilderCapacity = 8192;

    // From the 8 KB pool when more than 1 KB is asked for, else from the 1 KB pool; emptied.
    static StringBuilderPtr GetStringBuilder(int32_t capacityInKB = 1);
    // The builder's text (nothing for a missing builder), after giving the builder back.
    static std::optional<std::string> ReturnString(StringBuilderPtr builder);
    // A builder whose capacity is exactly 1 KB goes back to the 1 KB pool, any other to the 8 KB pool.
    static void Return(StringBuilderPtr builder);
    static HashSetPtr GetHashSet();
    static void Return(HashSetPtr set);
    static void ReturnAndNullize(HashSetPtr& set);

    static Pool<StringBuilderPtr>& sbPool1KB();
    static Pool<StringBuilderPtr>& sbPool8KB();
    static Pool<HashSetPtr>& hashsetPool();
};

}  // namespace QTX
