/*
 * Turns pointers to members into the type-erased entries of a GMMemberTable. Build creates the
 * table and passes a builder to the class's declare function, whose calls end in Add or AddField.
 * These record names, value types and annotations, and wrap each member in a function that takes a
 * GMMemberHost and payloads. The wrappers check the object's class through Self and capture just
 * the member pointer, so they outlive the builder.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Core/Object.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberTable.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMParameter.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMValueType.h"

namespace Toolkit::DevDeck2 {

// Registers the members of Class into its table, in the order of the calls (the declaration order the
// builder uses). Written through the GM_METHOD / GM_FIELD macros of GMMembers.h.
template <typename Class>
class GMMemberTableBuilder {
public:
    explicit GMMemberTableBuilder(GMMemberTable& table) : _table(table) {}

    // A public method, optionally with an annotation (a GMAttributes value) and then its parameters'
    // names and defaults (GMParameter), one per parameter.
    template <typename Method, typename... Rest>
    void Method(std::string name, Method method, Rest&&... rest) {
        Add(std::move(name), true, method, std::forward<Rest>(rest)...);
    }
    template <typename Method, typename... Rest>
    void PrivateMethod(std::string name, Method method, Rest&&... rest) {
        // Goes through the same path as a public method; the flag is the sole difference, and
        // lookup by name still finds the entry.
        Add(std::move(name), false, method, std::forward<Rest>(rest)...);
    }

    // A public field, optionally with an annotation.
    template <typename Value, typename Owner>
    void Field(std::string name, Value Owner::*field) {
        AddField(std::move(name), field, nullptr);
    }
    template <typename Value, typename Owner, typename Attribute>
    requires std::is_base_of_v<GMAttributes, Attribute>
    void Field(std::string name, Value Owner::*field, Attribute attribute) {
        AddField(std::move(name), field, std::make_shared<const Attribute>(std::move(attribute)));
    }

private:
    // The cast is checked at run time, so an object of a class derived from Class passes, while
    // one of an unrelated class throws before any member is touched.
    static Class& Self(GMMemberHost& object) {
        auto* self = dynamic_cast<Class*>(&object);
        if (!self) throw WrongClass(object);
        return *self;
    }
    static const Class& Self(const GMMemberHost& object) {
        const auto* self = dynamic_cast<const Class*>(&object);
        if (!self) throw WrongClass(object);
        return *self;
    }
    // typeid on the reference gives the object's run-time class, so the error names the actual
    // class rather than GMMemberHost.
    static engine::InvalidCastException WrongClass(const GMMemberHost& object) {
        return engine::InvalidCastException::Between(engine::TypeNameOf(typeid(object)),
                                                     engine::TypeNameOf(typeid(Class)));
    }

    template <typename Result>
    static engine::Payload ToResult(Result&& result) {
        using R = std::remove_cvref_t<Result>;
        // A std::string is itself a range, so it is excluded here; otherwise a text would be split
        // into characters. A vector holding 3 and 5 becomes a GMSequence of two payloads.
        if constexpr (std::ranges::range<R> && !std::is_same_v<R, std::string>) {
            GMSequence sequence;
            for (auto&& element : result)
                sequence.emplace_back(element);
            return engine::Payload(std::move(sequence));
        } else {
            return engine::Payload(std::forward<Result>(result));
        }
    }

    // Pairs each parameter type with the argument at the same index: for (int, const std::string&)
    // it reads arguments[0] as int and arguments[1] as std::string. Dropping const and the
    // reference gives the type the payload is read as. The indexing is unchecked, so the caller
    // must have compared the counts first.
    template <typename Object, typename Method, typename... Args, std::size_t... I>
    static engine::Payload Call(Object& self, Method method, const std::vector<engine::Payload>& arguments,
                                std::index_sequence<I...>) {
        using Result = decltype((self.*method)(std::declval<Args>()...));
        if constexpr (std::is_void_v<Result>) {
            (self.*method)(arguments[I].template Get<std::remove_cvref_t<Args>>()...);
            return {};
        } else {
            return ToResult((self.*method)(arguments[I].template Get<std::remove_cvref_t<Args>>()...));
        }
    }

    template <typename Object, typename Method, typename... Args>
    static GMMethodInfo::Invoker MakeInvoker(Method method) {
        return [method](GMMemberHost& object,
                        const std::vector<engine::Payload>& arguments) -> engine::Payload {
            // Must come before Call, which indexes the arguments by parameter position. Defaults
            // are not filled in here, so a caller has to pass a value for each parameter.
            if (arguments.size() != sizeof...(Args)) throw std::invalid_argument("Parameter count mismatch.");
            Object& self = Self(object);
            return Call<Object, Method, Args...>(self, method, arguments, std::index_sequence_for<Args...>{});
        };
    }

    // Const and non-const methods have different pointer types, hence the paired overloads here
    // and in TypesOf. Owner may be a base, since the address of an inherited method has the base's
    // pointer type; the object is still cast to Class.
    template <typename R, typename Owner, typename... Args>
    static GMMethodInfo::Invoker InvokerOf(R (Owner::*method)(Args...)) {
        static_assert(std::is_base_of_v<Owner, Class>, "the method must belong to the class or a base");
        return MakeInvoker<Class, decltype(method), Args...>(method);
    }
    template <typename R, typename Owner, typename... Args>
    static GMMethodInfo::Invoker InvokerOf(R (Owner::*method)(Args...) const) {
        static_assert(std::is_base_of_v<Owner, Class>, "the method must belong to the class or a base");
        return MakeInvoker<Class, decltype(method), Args...>(method);
    }

    template <typename R, typename Owner, typename... Args>
    static std::vector<const GMValueType*> TypesOf(R (Owner::*)(Args...)) {
        return {&GMValueType::Of<Args>()...};
    }
    template <typename R, typename Owner, typename... Args>
    static std::vector<const GMValueType*> TypesOf(R (Owner::*)(Args...) const) {
        return {&GMValueType::Of<Args>()...};
    }

    // Takes the optional annotation, then the parameters' names and defaults.
    template <typename First, typename... Rest>
    static void Describe(GMMethodInfo& info, First&& first, Rest&&... rest) {
        using F = std::remove_cvref_t<First>;
        // Just the first extra argument may be an annotation. GMCommand followed by
        // GMParameter("coins", 100) stores the command and names one parameter; with GMParameter
        // first, the attribute stays null.
        if constexpr (std::is_base_of_v<GMAttributes, F>) {
            info.attribute = std::make_shared<const F>(std::forward<First>(first));
            Name(info, std::vector<GMParameter>{GMParameter(std::forward<Rest>(rest))...});
        } else {
            Name(info, std::vector<GMParameter>{GMParameter(std::forward<First>(first)),
                                                GMParameter(std::forward<Rest>(rest))...});
        }
    }
    static void Describe(GMMethodInfo& info) { Name(info, {}); }

    // Pairs the declared names and defaults with the parameter types; a missing name is "argN".
    static void Name(GMMethodInfo& info, const std::vector<GMParameter>& names) {
        // Fewer names than parameters is allowed, more is an error. With three parameters and the
        // single name "coins", the names become "coins", "arg1" and "arg2".
        if (names.size() > info.parameters.size())
            throw std::invalid_argument(fmt::format("{} names more parameters than it takes", info.name));
        for (std::size_t i = 0; i < info.parameters.size(); ++i) {
            GMParameterInfo& parameter = info.parameters[i];
            if (i >= names.size()) {
                parameter.name = fmt::format("arg{}", i);
                continue;
            }
            parameter.name = names[i].name;
            // Converted to the parameter's own type because the invoker reads an argument as that
            // type. Without a declared default the optional stays empty.
            if (names[i].defaultValue)
                parameter.defaultValue = parameter.type->Convert(*names[i].defaultValue);
        }
    }

    template <typename Method, typename... Rest>
    void Add(std::string name, bool isPublic, Method method, Rest&&... rest) {
        GMMethodInfo info;
        info.name = std::move(name);
        info.isPublic = isPublic;
        // The types have to be in place before Describe, which matches names to them by index and
        // checks their count.
        for (const GMValueType* type : TypesOf(method))
            info.parameters.push_back(GMParameterInfo{{}, type, std::nullopt});
        info.invoke = InvokerOf(method);
        Describe(info, std::forward<Rest>(rest)...);
        // Added last, so a declaration that throws in Describe leaves no half-filled entry in the
        // table.
        _table._methods.push_back(std::move(info));
    }

    // A null attribute is valid and marks a field without annotation.
    template <typename Value, typename Owner>
    void AddField(std::string name, Value Owner::*field, std::shared_ptr<const GMAttributes> attribute) {
        static_assert(std::is_base_of_v<Owner, Class>, "the field must belong to the class or a base");
        GMFieldInfo info;
        info.name = std::move(name);
        info.type = &GMValueType::Of<Value>();
        info.attribute = std::move(attribute);
        info.get = [field](const GMMemberHost& object) { return engine::Payload(Self(object).*field); };
        info.set = [field](GMMemberHost& object, const engine::Payload& value) {
            // The value is read before the object is touched, so a payload of the wrong type
            // throws and leaves the field unchanged.
            Value typed = value.Get<Value>();
            Self(object).*field = std::move(typed);
        };
        _table._fields.push_back(std::move(info));
    }

    GMMemberTable& _table;
};

// Defined here rather than beside the class because it needs the complete builder type. The
// builder refers to the local table, so declare must not keep it after returning.
template <typename Class>
GMMemberTable GMMemberTable::Build(const GMMemberTable* base, void (*declare)(GMMemberTableBuilder<Class>&)) {
    GMMemberTable table(base);
    GMMemberTableBuilder<Class> builder(table);
    declare(builder);
    return table;
}

}  // namespace Toolkit::DevDeck2
