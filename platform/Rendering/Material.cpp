#include "platform/Rendering/Material.h"

#include "platform/Rendering/Texture2D.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), _shaderName(std::move(shaderName)) {
    _colors.emplace(ColorProperty, Color(1, 1, 1, 1));
    _textures.emplace(MainTextureProperty, nullptr);
}

Material::Material(const Material& source) : Object(source.name()), _shaderName(source._shaderName) {
    CopyPropertiesFromMaterial(source);
}

bool Material::HasProperty(std::string_view name) const {
    return _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

void Material::SetFloat(std::string_view name, float value) {
    const auto found = _floats.find(name);
    if (found != _floats.end()) {
        found->second = value;
        return;
    }
    _floats.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
    const auto found = _colors.find(name);
    if (found != _colors.end()) {
        found->second = value;
        return;
    }
    _colors.emplace(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? Color(0, 0, 0, 0) : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    const auto found = _textures.find(name);
    if (found != _textures.end()) {
        found->second = std::move(texture);
        return;
    }
    _textures.emplace(std::string(name), std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!_keywords.contains(keyword)) _keywords.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto found = _keywords.find(keyword);
    if (found != _keywords.end()) _keywords.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return _keywords.contains(keyword);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    _floats = other._floats;
    _colors = other._colors;
    _textures = other._textures;
    _keywords = other._keywords;
    _renderQueue = other._renderQueue;
}

}  // namespace engine
