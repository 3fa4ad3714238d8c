/*
 * Keeps one growing list of names in which a name's position is its id, so entries must never be
 * removed or reordered.
 */
#include "platform/UI/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int32_t SortingLayer::Define(std::string_view name) {
    // A known name returns its existing id, which keeps names unique. The first new name gets 1,
    // since "Default" holds 0.
    if (const auto id = NameToID(name)) return *id;
    Layers().emplace_back(name);
    return static_cast<int32_t>(Layers().size() - 1);
}

std::optional<int32_t> SortingLayer::NameToID(std::string_view name) {
    const auto& all = Layers();
    const auto found = std::ranges::find(all, name);
    if (found == all.end()) return std::nullopt;
    return static_cast<int32_t>(found - all.begin());
}

bool SortingLayer::IsValid(int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < Layers().size();
}

const std::string& SortingLayer::IDToName(int32_t id) {
    // The reference points into the list, so don't hold it across a Define that adds a layer.
    return Layers()[static_cast<std::size_t>(IsValid(id) ? id : kDefaultID)];
}

}  // namespace engine
