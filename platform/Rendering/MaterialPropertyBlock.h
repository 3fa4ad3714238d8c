#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math/Vector.h"

namespace engine {

class Texture2D;

// Per-renderer property overrides drawn on top of the shared material, without copying it.
class MaterialPropertyBlock {
public:
    bool isEmpty() const {
        return _floats.empty() && _colors.empty() && _vectors.empty() && _textures.empty();
    }
    void Clear();

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    void SetVector(std::string_view name, const Vector4& value);
    bool HasVector(std::string_view name) const;
    // Zero for a name that was never set.
    Vector4 GetVector(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasTexture(std::string_view name) const;
    // 0, transparent black and null for names that were never set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

private:
    // A block holds a handful of names and is set on its renderer every frame a tile fades: a flat list
    // searched in place beats a tree of string nodes, and names kept once for the whole program (never
    // freed) make a copy of the block a copy of pointers and values.
    template <typename Value>
    using Entries = std::vector<std::pair<const std::string*, Value>>;

    Entries<float> _floats;
    Entries<Color> _colors;
    Entries<Vector4> _vectors;
    Entries<std::shared_ptr<Texture2D>> _textures;
};

}  // namespace engine
