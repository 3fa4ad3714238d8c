#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Events/Delegate.h"

namespace QTX {

// The SDK's event bus keyed by event name. The first listener of a name fixes how many arguments the event
// carries; later listeners and dispatches are checked against it. Main thread only; no lock.
class QTXDispatcher {
public:
    using Arguments = std::vector<std::any>;

    // A callable with a fixed number of parameters and an identity: two listeners are equal when they call
    // the same operation on the same object (or share an owner key and tag). Arguments reach the
    // parameters by exact type (a parameter of type std::any takes any); a mismatch makes the call fail.
    class Listener {
    public:
        Listener() = default;

        template <typename R, typename... P>
        Listener(R (*function)(P...)) {  // NOLINT: implicit like a method group
            if (!function) return;
            Bind<P...>([function](P... args) { function(std::forward<P>(args)...); });
            _key.kind = Kind::Free;
            _key.type = &typeid(function);
            std::memcpy(_key.bytes, &function, sizeof(function));
        }

        template <typename T, typename R, typename... P>
        Listener(T* object, R (T::*method)(P...)) {
            static_assert(sizeof(method) <= sizeof(Key::bytes));
            if (!object || !method) return;
            Bind<P...>([object, method](P... args) { (object->*method)(std::forward<P>(args)...); });
            _key.kind = Kind::Member;
            _key.object = object;
            _key.type = &typeid(method);
            std::memcpy(_key.bytes, &method, sizeof(method));
        }

        // An engine delegate keeps its identity: listeners made from equal delegates are equal, so a callback
        // handed in as a delegate can be removed or re-registered with an equal one.
        template <typename... P>
        Listener(const engine::Delegate<P...>& delegate) {  // NOLINT: implicit like a method group
            if (!delegate) return;
            Bind<P...>([delegate](P... args) { delegate(std::forward<P>(args)...); });
            _key.kind = Kind::Delegate;
            _key.type = &typeid(engine::Delegate<P...>);
            _key.delegate = std::make_shared<const engine::Delegate<P...>>(delegate);
            _key.sameDelegate = [](const void* a, const void* b) {
                return *static_cast<const engine::Delegate<P...>*>(a) ==
                       *static_cast<const engine::Delegate<P...>*>(b);
            };
        }

        // A lambda keyed by its owner and a tag.
        template <typename F>
        static Listener Owned(const void* owner, F&& function, int64_t tag = 0) {
            Listener listener = FromCallable(std::forward<F>(function));
            listener._key.kind = Kind::Owned;
            listener._key.object = owner;
            listener._key.tag = tag;
            return listener;
        }

        // A lambda whose identity is this listener and its copies.
        template <typename F>
        static Listener Lambda(F&& function) {
            Listener listener = FromCallable(std::forward<F>(function));
            listener._key.kind = Kind::Anonymous;
            listener._key.tag = NextAnonymousId();
            return listener;
        }

        int32_t parameterCount() const { return _nParams; }
        explicit operator bool() const { return static_cast<bool>(_call); }
        bool operator==(const Listener& other) const { return _key == other._key; }

        // Spreads the arguments over the parameters; throws std::bad_any_cast for an argument of another
        // type and std::invalid_argument for another count.
        void Invoke(const Arguments& args) const;

    private:
        enum class Kind : uint8_t { None, Free, Member, Owned, Anonymous, Delegate };
        struct Key {
            Kind kind = Kind::None;
            const void* object = nullptr;
            const std::type_info* type = nullptr;
            unsigned char bytes[sizeof(void(Key::*)()) * 2] = {};
            int64_t tag = 0;
            // Kind::Delegate: the wrapped delegate and how to compare two of its type.
            std::shared_ptr<const void> delegate;
            bool (*sameDelegate)(const void*, const void*) = nullptr;
            bool operator==(const Key& other) const {
                const bool sameType = type == other.type || (type && other.type && *type == *other.type);
                if (kind != other.kind || object != other.object || !sameType || tag != other.tag ||
                    std::memcmp(bytes, other.bytes, sizeof(bytes)) != 0)
                    return false;
                return kind != Kind::Delegate || sameDelegate(delegate.get(), other.delegate.get());
            }
        };

        template <typename F>
        struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {};
        template <typename C, typename R, typename... P>
        struct CallableTraits<R (C::*)(P...) const> {
            using Params = std::tuple<P...>;
        };
        template <typename C, typename R, typename... P>
        struct CallableTraits<R (C::*)(P...)> {
            using Params = std::tuple<P...>;
        };

        template <typename F>
        static Listener FromCallable(F&& function) {
            using Params = typename CallableTraits<F>::Params;
            Listener listener;
            listener.BindTuple(std::forward<F>(function), static_cast<Params*>(nullptr));
            return listener;
        }

        template <typename F, typename... P>
        void BindTuple(F&& function, std::tuple<P...>*) {
            Bind<P...>(std::forward<F>(function));
        }

        template <typename T>
        static std::decay_t<T> Argument(const std::any& value) {
            using D = std::decay_t<T>;
            if constexpr (std::is_same_v<D, std::any>)
                return value;
            else
                return std::any_cast<D>(value);
        }

        template <typename... P, typename F>
        void Bind(F&& function) {
            _nParams = static_cast<int32_t>(sizeof...(P));
            _call = [function = std::forward<F>(function)](const Arguments& args) mutable {
                [&]<size_t... I>(std::index_sequence<I...>) {
                    std::tuple<std::decay_t<P>...> values{Argument<P>(args[I])...};
                    std::apply(function, values);
                }
                (std::index_sequence_for<P...>{});
            };
        }

        static int64_t NextAnonymousId();

        int32_t _nParams = 0;
        std::function<void(const Arguments&)> _call;
        Key _key;
    };

    class EventEntry {
    public:
        explicit EventEntry(int32_t nParams) : _nParams(nParams) {}

        int32_t nParams() const { return _nParams; }
        bool hasCallback() const { return !_callbacks.empty() || !_callbackOnce.empty(); }
        const std::vector<Listener>& callbacks() const { return _callbacks; }
        const std::vector<Listener>& callbackOnce() const { return _callbackOnce; }

        // Leaves whichever list held the listener and joins the end of the chosen one.
        void Add(const Listener& listener, bool once);
        void Remove(const Listener& listener);
        // One run of the listeners: persistent ones, then once-only ones, which are then dropped. A
        // failing listener ends the run and its failure propagates; the once-only listeners stay.
        bool Dispatch(const std::string& eventName, const Arguments& args);

    private:
        const int32_t _nParams;
        bool _dispatching = false;
        std::vector<Listener> _callbacks;
        std::vector<Listener> _callbackOnce;
    };

    void AddListener(const std::string& eventName, const Listener& listener, bool once = false);
    void RemoveListener(const std::string& eventName, const Listener& listener);
    // Forgets the name entirely, its parameter count included.
    void ClearListeners(const std::string& eventName);
    void ClearAndReset();
    std::shared_ptr<const EventEntry> Get(const std::string& eventName) const;
    // Calls the name's listeners with the arguments; failures are logged, never passed on.
    void Dispatch(const std::string& eventName, const Arguments& args = {});

private:
    std::unordered_map<std::string, std::shared_ptr<EventEntry>> _eventMap;
};

}  // namespace QTX
