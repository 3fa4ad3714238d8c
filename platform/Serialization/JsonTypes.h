/*
 * Gives the serialiser its JSON value type and the compile-time tests that sort C++ types into
 * kinds. Each test is false by default, and partial specialisations turn it true for the matching
 * standard or glm templates. JsonWriter::ToValue picks its if constexpr branch from them, so a new
 * test has no effect until a branch asks for it.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// The JSON value type of the serialiser; objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

namespace json_detail {

// Matches the exact type only: a const or reference-qualified vector gives false, so the tests
// must be given the plain type.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsDeque : std::false_type {};
template <typename T, typename A>
struct IsDeque<std::deque<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// String-keyed maps only: JSON object keys are strings.
template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <typename T, typename H, typename E, typename A>
struct IsStringMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};

// Overlaps IsStringMap for string-keyed unordered maps; JsonWriter asks both, because those
// entries have no fixed iteration order and must be sorted first.
template <typename T>
struct IsUnorderedMap : std::false_type {};
template <typename K, typename T, typename H, typename E, typename A>
struct IsUnorderedMap<std::unordered_map<K, T, H, E, A>> : std::true_type {};

template <typename T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, typename T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::true_type {};

template <typename T>
struct IsGlmQuaternion : std::false_type {};
template <typename T, glm::qualifier Q>
struct IsGlmQuaternion<glm::qua<T, Q>> : std::true_type {};

// Component names of vectors and quaternions, in the order they are written.
inline constexpr const char* kComponentNames[] = {"x", "y", "z", "w"};

// Depends on the template parameter, so a static_assert on it fires only when its branch is
// instantiated; a plain false could be rejected for every type.
template <typename>
inline constexpr bool kAlwaysFalse = false;

}  // namespace json_detail
}  // namespace engine
