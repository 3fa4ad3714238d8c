/*
 * Keeps a material's named values in a property block and its keywords in a set. Calls by name go
 * straight to the block, which resolves the name to an id each time. The copy constructor and
 * explicit copies share CopyPropertiesFromMaterial, so state added to the class must be copied
 * there as well.
 */
#include "platform/Rendering/Material.h"

#include "platform/Rendering/Shader.h"
#include "platform/Rendering/Texture2D.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), _shaderName(std::move(shaderName)) {
    _properties.SetColor(ColorProperty, Color(1, 1, 1, 1));
    // Storing null still creates an entry, so HasProperty is true for the main texture from the
    // start.
    _properties.SetTexture(MainTextureProperty, nullptr);
}

Material::Material(const Material& source) : Object(source.name()), _shaderName(source._shaderName) {
    // Textures are copied as shared pointers, so both materials refer to the same texture objects.
    CopyPropertiesFromMaterial(source);
}

bool Material::HasProperty(std::string_view name) const {
    // The id is resolved once for all three lists, which cover the kinds this class can set.
    const int32_t id = Shader::PropertyToID(name);
    return _properties.HasFloat(id) || _properties.HasColor(id) || _properties.HasTexture(id);
}

void Material::SetFloat(std::string_view name, float value) {
    _properties.SetFloat(name, value);
}

float Material::GetFloat(std::string_view name) const {
    return _properties.GetFloat(name);
}

void Material::SetColor(std::string_view name, const Color& value) {
    _properties.SetColor(name, value);
}

Color Material::GetColor(std::string_view name) const {
    return _properties.GetColor(name);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    _properties.SetTexture(name, std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    return _properties.GetTexture(name);
}

void Material::EnableKeyword(std::string_view keyword) {
    // The set compares views directly, so a string is built only for a keyword not yet present.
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
    _properties = other._properties;
    _keywords = other._keywords;
    _renderQueue = other._renderQueue;
}

}  // namespace engine
