#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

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
    bool HasVector(std::string_view name) const { return _vectors.contains(name); }
    // Zero for a name that was never set.
    Vector4 GetVector(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return _floats.contains(name); }
    bool HasColor(std::string_view name) const { return _colors.contains(name); }
    bool HasTexture(std::string_view name) const { return _textures.contains(name); }
    // 0, transparent black and null for names that were never set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> _textures;
};

}  // namespace engine
