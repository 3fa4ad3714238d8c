#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/Core/Object.h"

namespace engine {

namespace detail {

// What makes two delegates equal: the bound object (or owner key), the kind of callable and its identity.
struct DelegateKey {
    enum class Kind : uint8_t { None, Free, Member, Owned, Anonymous };

    Kind kind = Kind::None;
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char bytes[sizeof(void(DelegateKey::*)()) * 2] = {};
    int64_t tag = 0;

    bool operator==(const DelegateKey& other) const {
        return kind == other.kind && object == other.object &&
               (type == other.type || (type && other.type && *type == *other.type)) &&
               std::memcmp(bytes, other.bytes, sizeof(bytes)) == 0 && tag == other.tag;
    }
};

inline int64_t NextAnonymousDelegateId() {
    static std::atomic<int64_t> next{1};
    return next++;
}

}  // namespace detail

// Engine objects, which delegates bound to them watch for destruction.
template <typename T>
concept EngineObject = std::is_convertible_v<T*, const Object*>;

// A callable with an identity, so that removing a delegate removes exactly what was added:
// a free function, a member function with its object, or a lambda with an explicit owner key (and tag).
// A lambda without an owner gets an identity of its own that its copies share.
// A member function of an engine object, or a lambda owned by one, is bound to that object: once it is
// destroyed the delegate tests false and calling it does nothing, and events drop it.
template <typename... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    Delegate(void (*function)(Args...)) {  // NOLINT: implicit like the original's method groups
        if (!function) return;
        _function = function;
        _key.kind = detail::DelegateKey::Kind::Free;
        _key.type = &typeid(function);
        static_assert(sizeof(function) <= sizeof(_key.bytes));
        std::memcpy(_key.bytes, &function, sizeof(function));
    }

    template <typename T, typename Method>
    Delegate(T* object, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(method) <= sizeof(_key.bytes));
        _function = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        _key.kind = detail::DelegateKey::Kind::Member;
        _key.object = object;
        _key.type = &typeid(Method);
        std::memcpy(_key.bytes, &method, sizeof(method));
        if constexpr (EngineObject<T>) Bind(object);
    }

    // A lambda keyed by its owner and a tag: any delegate with the same owner and tag compares equal.
    template <typename F>
    static Delegate Owned(const void* owner, F&& function, int64_t tag = 0) {
        Delegate delegate;
        delegate._function = std::forward<F>(function);
        delegate._key.kind = detail::DelegateKey::Kind::Owned;
        delegate._key.object = owner;
        delegate._key.tag = tag;
        return delegate;
    }

    // The same, bound to an owner that is an engine object; keyed by the owner's address as above.
    template <EngineObject Owner, typename F>
    static Delegate Owned(Owner* owner, F&& function, int64_t tag = 0) {
        Delegate delegate = Owned(static_cast<const void*>(owner), std::forward<F>(function), tag);
        delegate.Bind(owner);
        return delegate;
    }

    // A lambda whose identity is this delegate and its copies.
    template <typename F>
    static Delegate Lambda(F&& function) {
        Delegate delegate;
        delegate._function = std::forward<F>(function);
        delegate._key.kind = detail::DelegateKey::Kind::Anonymous;
        delegate._key.tag = detail::NextAnonymousDelegateId();
        return delegate;
    }

    template <typename... CallArgs>
    void operator()(CallArgs&&... args) const {
        if (_function && !expired()) _function(std::forward<CallArgs>(args)...);
    }

    // False when empty or when the engine object it is bound to has been destroyed.
    explicit operator bool() const { return _function && !expired(); }
    // Equality ignores the binding: the same object and method (or owner and tag) compare equal.
    bool operator==(const Delegate& other) const { return _key == other._key; }
    bool operator!=(const Delegate& other) const { return !(*this == other); }

    // The bound object or owner key; null for free functions and anonymous lambdas.
    const void* target() const { return _key.object; }
    // True once the engine object it is bound to has been destroyed; false when it is not bound to one.
    bool expired() const { return _life && !_life->object; }

private:
    void Bind(const Object* object) {
        if (object) _life = object->life();
    }

    Function _function;
    detail::DelegateKey _key;
    // The bound object's life token; empty when not bound to an engine object.
    std::shared_ptr<detail::ObjectLife> _life;
};

}  // namespace engine
