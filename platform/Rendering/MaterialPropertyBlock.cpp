#include "platform/Rendering/MaterialPropertyBlock.h"

#include "platform/Rendering/Texture2D.h"

namespace engine {
namespace {

template <typename Map, typename Value>
void Store(Map& map, std::string_view name, Value&& value) {
    const auto found = map.find(name);
    if (found != map.end()) {
        found->second = std::forward<Value>(value);
        return;
    }
    map.emplace(std::string(name), std::forward<Value>(value));
}

template <typename Map>
typename Map::mapped_type Read(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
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
