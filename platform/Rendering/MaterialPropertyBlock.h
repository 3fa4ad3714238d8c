#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Math/Vector.h"

namespace engine {

class Texture2D;

// Per-renderer property overrides drawn on top of the shared material, without copying it. Properties are
// named by Shader::PropertyToID ids; the overloads taking a name look the id up on each call, so code that
// sets a property every frame keeps the id.
class MaterialPropertyBlock {
public:
    MaterialPropertyBlock() = default;
    MaterialPropertyBlock(const MaterialPropertyBlock&) = default;
    MaterialPropertyBlock(MaterialPropertyBlock&&) noexcept = default;
    MaterialPropertyBlock& operator=(MaterialPropertyBlock&&) noexcept = default;
    // Lists of the same length are overwritten in place, so a renderer given a block of the shape it
    // already holds copies values only.
    MaterialPropertyBlock& operator=(const MaterialPropertyBlock& other);

    bool isEmpty() const {
        return _floats.empty() && _colors.empty() && _vectors.empty() && _textures.empty();
    }
    void Clear();

    void SetFloat(int32_t id, float value);
    void SetColor(int32_t id, const Color& value);
    void SetTexture(int32_t id, std::shared_ptr<Texture2D> texture);
    void SetVector(int32_t id, const Vector4& value);
    bool HasFloat(int32_t id) const;
    bool HasColor(int32_t id) const;
    bool HasTexture(int32_t id) const;
    bool HasVector(int32_t id) const;
    // 0, transparent black, null and zero for properties that were never set.
    float GetFloat(int32_t id) const;
    Color GetColor(int32_t id) const;
    std::shared_ptr<Texture2D> GetTexture(int32_t id) const;
    Vector4 GetVector(int32_t id) const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    void SetVector(std::string_view name, const Vector4& value);
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasTexture(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;

private:
    // A block holds a handful of properties and is set on its renderer every frame a tile fades: flat lists
    // searched by id, and plain values, so that setting a block of the same shape copies in place.
    template <typename Value>
    struct Entry {
        int32_t id;
        Value value;
    };
    template <typename Value>
    using Entries = std::vector<Entry<Value>>;

    Entries<float> _floats;
    Entries<Color> _colors;
    Entries<Vector4> _vectors;
    Entries<std::shared_ptr<Texture2D>> _textures;
};

}  // namespace engine
