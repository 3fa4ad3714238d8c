#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "platform/Core/Object.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Util/Format.h"
#include "view_framework/Extensions/ArgumentNullException.h"

namespace Keltonar::Vantrel {

// Index-aware searches, best-element searches and logging pass-throughs over any range. Indexes are
// zero-based 32-bit counts; -1 means "none". WithIndices and DebugLog are lazy: they do their work as
// their result is walked, again on every walk.
class EnumerableExtension {
public:
    enum class FindType : int32_t { MAX = 0, MIN = 1 };

    template <std::ranges::input_range R>
    static auto WithIndices(R&& iterable) {
        return IndexedView<std::views::all_t<R>>(std::views::all(std::forward<R>(iterable)));
    }

    // The element with the greatest (MAX) or least (MIN) key; the earliest of equal keys wins. The selector
    // runs once per element. Throws ArgumentNullException (no parameter name) for an empty range.
    template <std::ranges::input_range R, typename Selector>
    static auto FindBest(R&& iterable, Selector&& selector, FindType direction) {
        auto it = std::ranges::begin(iterable);
        const auto end = std::ranges::end(iterable);
        if (it == end) throw ArgumentNullException();
        auto best = *it;
        auto bestKey = selector(best);
        for (++it; it != end; ++it) {
            auto element = *it;
            auto key = selector(element);
            const auto order = bestKey <=> key;
            const bool replace = direction == FindType::MAX ? order < 0 : order > 0;
            if (replace) {
                best = std::move(element);
                bestKey = std::move(key);
            }
        }
        return best;
    }
    template <std::ranges::input_range R, typename Selector>
    static auto FindMax(R&& iterable, Selector&& selector) {
        return FindBest(std::forward<R>(iterable), std::forward<Selector>(selector), FindType::MAX);
    }
    template <std::ranges::input_range R, typename Selector>
    static auto FindMin(R&& iterable, Selector&& selector) {
        return FindBest(std::forward<R>(iterable), std::forward<Selector>(selector), FindType::MIN);
    }
    // As FindMax / FindMin, but an ArgumentNullException (the empty case, or one from the selector) gives
    // the element type's default value.
    template <std::ranges::input_range R, typename Selector>
    static auto FindMaxOrDefault(R&& iterable, Selector&& selector) {
        try {
            return FindMax(std::forward<R>(iterable), std::forward<Selector>(selector));
        } catch (const ArgumentNullException&) {
            return std::ranges::range_value_t<R>{};
        }
    }
    template <std::ranges::input_range R, typename Selector>
    static auto FindMinOrDefault(R&& iterable, Selector&& selector) {
        try {
            return FindMin(std::forward<R>(iterable), std::forward<Selector>(selector));
        } catch (const ArgumentNullException&) {
            return std::ranges::range_value_t<R>{};
        }
    }

    template <std::ranges::input_range R>
    static int32_t ArgMin(R&& iterable) {
        return ArgBest(std::forward<R>(iterable), Identity{}, false);
    }
    template <std::ranges::input_range R>
    static int32_t ArgMax(R&& iterable) {
        return ArgBest(std::forward<R>(iterable), Identity{}, true);
    }
    // Index of the element with the greatest key; map runs once per element.
    template <std::ranges::input_range R, typename Map>
    static int32_t ArgMax(R&& iterable, Map&& map) {
        return ArgBest(std::forward<R>(iterable), std::forward<Map>(map), true);
    }

    // Index of the first element that satisfies conditional (taking the element, or the element and its
    // index); the walk stops there.
    template <std::ranges::input_range R, typename Conditional>
    static int32_t IndexOf(R&& iterable, Conditional&& conditional) {
        int32_t index = 0;
        for (auto&& element : iterable) {
            if (Call(conditional, element, index)) return index;
            ++index;
        }
        return -1;
    }
    template <std::ranges::input_range R, typename Conditional>
    static int32_t ArgFind(R&& iterable, Conditional&& conditional) {
        return IndexOf(std::forward<R>(iterable), std::forward<Conditional>(conditional));
    }

    // Runs action on each element (with its index when action takes two arguments).
    template <std::ranges::input_range R, typename Action>
    static void ForEach(R&& iterable, Action&& action) {
        int32_t index = 0;
        for (auto&& element : iterable) {
            Call(action, element, index);
            ++index;
        }
    }

    // Passes the elements through, logging message followed by each element's text as it is pulled.
    template <std::ranges::input_range R>
    static auto DebugLog(R&& iterable, std::string message) {
        return DebugLog(std::forward<R>(iterable), std::move(message),
                        [](const auto& element) { return TextOf(element); });
    }
    template <std::ranges::input_range R, typename Converter>
    static auto DebugLog(R&& iterable, std::string message, Converter converter) {
        return LoggingView<std::views::all_t<R>, Converter>(std::views::all(std::forward<R>(iterable)),
                                                            std::move(message), std::move(converter));
    }

    // Pulls every element, driving a lazy pipeline.
    template <std::ranges::input_range R>
    static void Execute(R&& iterable) {
        for (auto it = std::ranges::begin(iterable); it != std::ranges::end(iterable); ++it) {
        }
    }

    // True at the first element for which predicate(element, index) holds.
    template <std::ranges::input_range R, typename Predicate>
    static bool Any(R&& iterable, Predicate&& predicate) {
        return IndexOf(std::forward<R>(iterable),
                       [&](const auto& element, int32_t index) { return predicate(element, index); }) != -1;
    }
    // False at the first element for which predicate(element, index) fails; true for an empty range.
    template <std::ranges::input_range R, typename Predicate>
    static bool All(R&& iterable, Predicate&& predicate) {
        return !Any(std::forward<R>(iterable),
                    [&](const auto& element, int32_t index) { return !predicate(element, index); });
    }

    // The text form used by DebugLog: strings as they are, numbers and bools, engine objects by name, an
    // absent element as "".
    template <typename T>
    static std::string TextOf(const T& element) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>)
                if (!element) return {};
            return std::string(std::string_view(element));
        } else if constexpr (std::is_same_v<T, bool>) {
            return engine::Format::ToString(element);
        } else if constexpr (std::is_pointer_v<T> || requires { element.get(); }) {
            const auto* pointer = [&] {
                if constexpr (std::is_pointer_v<T>)
                    return element;
                else
                    return element.get();
            }();
            if (!pointer) return {};
            return TextOf(*pointer);
        } else if constexpr (std::is_base_of_v<engine::Object, T>) {
            return element.name();
        } else if constexpr (requires { element.has_value(); }) {
            return element.has_value() ? TextOf(*element) : std::string();
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", element);
        } else {
            return engine::TypeOf<T>().fullName();
        }
    }

private:
    struct Identity {
        template <typename T>
        const T& operator()(const T& value) const {
            return value;
        }
    };

    template <typename F, typename Element>
    static decltype(auto) Call(F& function, Element&& element, int32_t index) {
        if constexpr (std::is_invocable_v<F&, Element&&, int32_t>)
            return function(std::forward<Element>(element), index);
        else
            return function(std::forward<Element>(element));
    }

    template <typename R, typename Map>
    static int32_t ArgBest(R&& iterable, Map&& map, bool greatest) {
        int32_t result = -1;
        int32_t index = 0;
        using Key = std::remove_cvref_t<std::invoke_result_t<Map&, std::ranges::range_reference_t<R>>>;
        std::optional<Key> best;
        for (auto&& element : iterable) {
            Key key = map(element);
            if (!best) {
                best = std::move(key);
                result = 0;
            } else {
                const auto order = *best <=> key;
                if (greatest ? order < 0 : order > 0) {
                    best = std::move(key);
                    result = index;
                }
            }
            ++index;
        }
        return result;
    }

    template <typename View>
    class IndexedView : public std::ranges::view_interface<IndexedView<View>> {
    public:
        explicit IndexedView(View base) : _base(std::move(base)) {}

        class Iterator {
        public:
            using Inner = std::ranges::iterator_t<View>;
            using value_type = std::pair<std::ranges::range_value_t<View>, int32_t>;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            explicit Iterator(Inner inner) : _inner(std::move(inner)) {}
            value_type operator*() const { return {*_inner, _index}; }
            Iterator& operator++() {
                ++_inner;
                ++_index;
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(const std::ranges::sentinel_t<View>& end) const { return _inner == end; }

        private:
            Inner _inner{};
            int32_t _index = 0;
        };

        Iterator begin() { return Iterator(std::ranges::begin(_base)); }
        auto end() { return std::ranges::end(_base); }

    private:
        View _base;
    };

    template <typename View, typename Converter>
    class LoggingView : public std::ranges::view_interface<LoggingView<View, Converter>> {
    public:
        LoggingView(View base, std::string message, Converter converter)
            : _base(std::move(base)), _message(std::move(message)), _converter(std::move(converter)) {}

        class Iterator {
        public:
            using Inner = std::ranges::iterator_t<View>;
            using value_type = std::ranges::range_value_t<View>;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(const LoggingView* owner, Inner inner) : _owner(owner), _inner(std::move(inner)) {
                Pull();
            }
            decltype(auto) operator*() const { return *_inner; }
            Iterator& operator++() {
                ++_inner;
                Pull();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(const std::ranges::sentinel_t<View>& end) const { return _inner == end; }

        private:
            // Logs the element this iterator has just arrived at, as pulling it would.
            void Pull() {
                if (_inner == std::ranges::end(const_cast<View&>(_owner->_base))) return;
                engine::Debug::Log(_owner->_message + std::string(_owner->_converter(*_inner)));
            }

            const LoggingView* _owner = nullptr;
            Inner _inner{};
        };

        Iterator begin() { return Iterator(this, std::ranges::begin(_base)); }
        auto end() { return std::ranges::end(_base); }

    private:
        View _base;
        std::string _message;
        Converter _converter;
    };
};

}  // namespace Keltonar::Vantrel
