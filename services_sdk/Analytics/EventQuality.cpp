/*
 * Compares the parameters of a sent event with its declaration and logs the differences as one
 * report. ValidateParams goes through the declared parameters first, noting the names it finds,
 * and then through the sent ones to pick out those never declared. IsValidType decides whether a
 * value fits, and TypeName words the mismatch. The parameters themselves are not changed.
 */
#include "services_sdk/Analytics/EventQuality.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "platform/Util/DecimalNumber.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXPool.h"

namespace QTX {

namespace {

// Tests the listed types from left to right and stops at the first match.
template <typename... T>
bool IsAnyOf(const engine::Payload& value) {
    return (value.Is<T>() || ...);
}

// Accepts the signed and unsigned widths from 8 to 64 bits. A bool is not in the list, so it does
// not pass as an integer.
bool IsInteger(const engine::Payload& value) {
    return IsAnyOf<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t>(value);
}

bool IsNumeric(const engine::Payload& value) {
    // A missing value would pass an object check, so it is tested first.
    return IsInteger(value) || IsAnyOf<float, double>(value) ||
           (!value.empty() && value.Is<engine::DecimalNumber>());
}

const char* ParamTypeName(ParamType type) {
    switch (type) {
        case ParamType::String:
            return "String";
        case ParamType::Integer:
            return "Integer";
        case ParamType::RealNumber:
            return "RealNumber";
    }
    return "Unknown";
}

}  // namespace

const std::vector<EventParam>& EventQuality::DicParam() const {
    if (_dicParam) return *_dicParam;
    auto& index = _dicParam.emplace();
    std::unordered_set<std::string> seen;
    for (const auto& param : lstParam) {
        // The set only detects repeats; the vector keeps the declaration order, which the report
        // lines then follow.
        if (seen.insert(param.paramName).second) index.push_back(param);
    }
    return index;
}

bool EventQuality::IsValidType(const engine::Payload& value, ParamType type) {
    switch (type) {
        case ParamType::String:
            return !value.empty() && value.Is<std::string>();
        case ParamType::Integer:
            return IsInteger(value);
        // Integers pass too: an int32_t 5 satisfies a RealNumber declaration, while a double 5.0
        // fails an Integer one.
        case ParamType::RealNumber:
            return IsNumeric(value);
    }
    // Reached when the type holds a number outside the enumerators, which is why the message
    // prints the raw number.
    QTXDebug::LogWarningOnce("Unsupported EventParam type: + " + std::to_string(static_cast<int>(type)));
    return false;
}

std::string EventQuality::TypeName(const engine::Payload& value) {
    if (value.empty()) return "null";
    static const std::pair<bool (*)(const engine::Payload&), const char*> kNames[] = {
        {[](const engine::Payload& v) { return v.Is<std::string>(); }, "String"},
        {[](const engine::Payload& v) { return v.Is<bool>(); }, "Boolean"},
        {[](const engine::Payload& v) { return v.Is<int8_t>(); }, "SByte"},
        {[](const engine::Payload& v) { return v.Is<uint8_t>(); }, "Byte"},
        {[](const engine::Payload& v) { return v.Is<int16_t>(); }, "Int16"},
        {[](const engine::Payload& v) { return v.Is<uint16_t>(); }, "UInt16"},
        {[](const engine::Payload& v) { return v.Is<int32_t>(); }, "Int32"},
        {[](const engine::Payload& v) { return v.Is<uint32_t>(); }, "UInt32"},
        {[](const engine::Payload& v) { return v.Is<int64_t>(); }, "Int64"},
        {[](const engine::Payload& v) { return v.Is<uint64_t>(); }, "UInt64"},
        {[](const engine::Payload& v) { return v.Is<float>(); }, "Single"},
        {[](const engine::Payload& v) { return v.Is<double>(); }, "Double"},
        {[](const engine::Payload& v) { return v.Is<engine::DecimalNumber>(); }, "Decimal"},
    };
    for (const auto& [matches, name] : kNames) {
        if (matches(value)) return name;
    }
    // A type not in the table is given by its runtime type name, whose spelling depends on the
    // compiler.
    return value.type()->name();
}

// Lines marked [X] have a wrong type, [-] are missing and [+] are undeclared. If level is declared
// Integer and user is required, sending level as the text "3" plus mode gives [X] level, [-] user
// and [+] mode.
void EventQuality::ValidateParams(const std::string& name, const QTXDictionary& parameters) const {
    auto report = QTXPool::GetStringBuilder();
    report->Append("Analytics quality violation found for event <" + name + ">");
    auto checked = QTXPool::GetHashSet();
    bool violated = false;
    for (const auto& param : DicParam()) {
        const engine::Payload* value = parameters.Find(param.paramName);
        if (value) {
            // Noted before the type test, so a parameter of the wrong type is not listed again as
            // undeclared.
            checked->insert(param.paramName);
            if (!IsValidType(*value, param.type)) {
                report->Append('\n').Append("[X] " + param.paramName + ". Input type " + TypeName(*value) +
                                            ", Expected type: " + ParamTypeName(param.type) + ".");
                violated = true;
            }
        } else if (!param.isOptional) {
            report->Append('\n').Append("[-] " + param.paramName);
            violated = true;
        }
    }
    for (const auto& [key, value] : parameters) {
        if (checked->contains(key)) continue;
        report->Append('\n').Append("[+] " + key);
        violated = true;
    }
    // Both pooled objects go back whether or not anything was found; the text is logged only after
    // a violation.
    const auto text = QTXPool::ReturnString(std::move(report));
    QTXPool::Return(std::move(checked));
    if (violated && text) QTXDebug::LogWarningOnce(*text);
}

}  // namespace QTX
