#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's sorting layers: named places in the drawing order, "Default" first. A layer's id is its place
// in the list; a name becomes a layer when it is first used, the same for every canvas of the run, and stays.
// Main thread.
class SortingLayer {
public:
    static constexpr int32_t kDefaultID = 0;

    // Every layer's name, in id order.
    static const std::vector<std::string>& layers();
    // The id of the named layer, made a layer when it is new.
    static int32_t Define(std::string_view name);
    // Nothing for a name no layer has.
    static std::optional<int32_t> NameToID(std::string_view name);
    static bool IsValid(int32_t id);
    // The name of a layer; "Default" for an id no layer has.
    static const std::string& IDToName(int32_t id);
};

}  // namespace engine
