#include "platform/Rendering/MaterialPropertyBlock.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/Rendering/Texture2D.h"

namespace engine {
namespace {

template <typename Entries>
auto Find(Entries& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(),
                        [name](const auto& entry) { return *entry.first == name; });
}

// The one lasting copy of a property name; names are few, so they stay for the whole program.
const std::string* KeptName(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    const auto found = names.find(name);
    return found != names.end() ? &*found : &*names.emplace(name).first;
}

template <typename Entries, typename Value>
void Store(Entries& entries, std::string_view name, Value&& value) {
    const auto found = Find(entries, name);
    if (found != entries.end()) {
        found->second = std::forward<Value>(value);
        return;
    }
    entries.emplace_back(KeptName(name), std::forward<Value>(value));
}

template <typename Entries>
bool Contains(const Entries& entries, std::string_view name) {
    return Find(entries, name) != entries.end();
}

template <typename Entries>
typename Entries::value_type::second_type Read(const Entries& entries, std::string_view name,
                                               typename Entries::value_type::second_type fallback) {
    const auto found = Find(entries, name);
    return found == entries.end() ? fallback : found->second;
}

}  // namespace

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _vectors.clear();
    _textures.clear();
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Store(_floats, name, value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    Store(_colors, name, value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Store(_textures, name, std::move(texture));
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    Store(_vectors, name, value);
}
bool MaterialPropertyBlock::HasVector(std::string_view name) const {
    return Contains(_vectors, name);
}
bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return Contains(_floats, name);
}
bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return Contains(_colors, name);
}
bool MaterialPropertyBlock::HasTexture(std::string_view name) const {
    return Contains(_textures, name);
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return Read(_vectors, name, Vector4(0.0f));
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return Read(_floats, name, 0.0f);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Read(_colors, name, Color(0, 0, 0, 0));
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return Read(_textures, name, nullptr);
}

}  // namespace engine
