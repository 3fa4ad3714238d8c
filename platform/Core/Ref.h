#pragma once

#include <memory>

#include "platform/Core/Object.h"

namespace engine {

// A weak handle to an engine object. It tests false once the object is destroyed (or was never set),
// which is how a missing scene reference reads.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a Ref is assignable from "none"
    Ref(T* object) {        // NOLINT: taking a reference to a live object is implicit
        if (object && !object->destroyed()) {
            _life = object->life();
            _object = object;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const { return _life && _life->object ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        _life.reset();
        _object = nullptr;
    }

    // Equal when both point at the same object, or both are missing.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<detail::ObjectLife> _life;
    T* _object = nullptr;
};

template <typename T>
Ref(T*) -> Ref<T>;

}  // namespace engine
