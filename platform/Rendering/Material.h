#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Object.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/MaterialPropertyBlock.h"

namespace engine {

class Texture2D;

// Drawing settings shared by every renderer that uses the material: named float, colour and texture
// properties, shader keywords and the render queue. Renderers share one material unless a copy is made.
class Material final : public Object {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* MainTextureProperty = "_MainTex";
    static constexpr int32_t GeometryQueue = 2000;
    static constexpr int32_t TransparentQueue = 3000;

    // Starts with a white colour, no main texture and the shader's geometry queue.
    explicit Material(std::string shaderName = "Standard", std::string name = "");
    // A copy with the source's name, shader, properties, keywords and queue; it changes independently.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    const std::string& shaderName() const { return _shaderName; }

    Color color() const { return GetColor(ColorProperty); }
    void setColor(const Color& value) { SetColor(ColorProperty, value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(MainTextureProperty); }
    void setMainTexture(std::shared_ptr<Texture2D> texture) {
        SetTexture(MainTextureProperty, std::move(texture));
    }

    // -1 restores the shader's queue.
    int32_t renderQueue() const { return _renderQueue; }
    void setRenderQueue(int32_t queue) { _renderQueue = queue < 0 ? GeometryQueue : queue; }

    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // 0 for a property that was never set.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    // Transparent black for a property that was never set.
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Sorted by name.
    std::vector<std::string> shaderKeywords() const { return {_keywords.begin(), _keywords.end()}; }

    // Takes over every property, keyword and the queue of the other material; name and shader stay.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    std::string _shaderName;
    int32_t _renderQueue = GeometryQueue;
    // Named values with the same defaults as a renderer's overrides, so they share one store.
    MaterialPropertyBlock _properties;
    std::set<std::string, std::less<>> _keywords;
};

}  // namespace engine
