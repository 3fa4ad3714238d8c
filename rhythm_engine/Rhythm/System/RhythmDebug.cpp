#include "rhythm_engine/Rhythm/System/RhythmDebug.h"

#include <algorithm>
#include <map>

#include "platform/Log/Debug.h"

namespace Rhythm {

namespace {

std::map<std::string, RhythmDebug::TagConfig, std::less<>>& Tags() {
    static std::map<std::string, RhythmDebug::TagConfig, std::less<>> tags;
    return tags;
}

// Enabled entries of the table: with none, which is the usual case, a tagged call looks nothing up.
std::size_t& EnabledTagCount() {
    static std::size_t count = 0;
    return count;
}

}  // namespace

void RhythmDebug::Reset(const std::vector<TagConfig>& configs) {
    auto& tags = Tags();
    tags.clear();
    for (const auto& config : configs)
        tags.insert_or_assign(config.tag, config);
    EnabledTagCount() = static_cast<std::size_t>(
        std::count_if(tags.begin(), tags.end(), [](const auto& entry) { return entry.second.enabled; }));
}

void RhythmDebug::Log(std::string_view tag, std::string_view message) {
    if (!IsTagEnabled(tag)) return;
    std::string line;
    line.reserve(tag.size() + message.size() + 3);
    line.append("[").append(tag).append("] ").append(message);
    engine::Debug::Log(line);
}

std::optional<RhythmDebug::TagConfig> RhythmDebug::GetTagConfig(std::string_view tag) {
    const auto& tags = Tags();
    auto it = tags.find(tag);
    if (it == tags.end()) return std::nullopt;
    return it->second;
}

bool RhythmDebug::IsTagEnabled(std::string_view tag) {
    // Asked on every tagged log call: looked up in place, without copying the configuration.
    if (EnabledTagCount() == 0) return false;
    const auto& tags = Tags();
    const auto it = tags.find(tag);
    return it != tags.end() && it->second.enabled;
}

}  // namespace Rhythm
