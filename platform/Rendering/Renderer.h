#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Rendering/MaterialPropertyBlock.h"

namespace engine {

class Material;

// What an object is drawn with: its materials, sorting and per-renderer overrides. Kept as state.
class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    // The first shared material (null when there is none); setting it replaces the first slot.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _sharedMaterials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material, made on first use so that changing it leaves the
    // shared one alone; null without a material.
    std::shared_ptr<Material> material();

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void setSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int32_t sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int32_t order) { _sortingOrder = order; }

    // Copies block's overrides; a block of the same shape as the last one is copied in place.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    // Copies this renderer's overrides into block (an empty block when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    bool HasPropertyBlock() const { return !_propertyBlock.isEmpty(); }
    // This renderer's own overrides, changed in place: what GetPropertyBlock, a change and SetPropertyBlock
    // do, without copying the block out and back, for properties set every frame.
    MaterialPropertyBlock& propertyBlock() { return _propertyBlock; }
    const MaterialPropertyBlock& propertyBlock() const { return _propertyBlock; }

protected:
    Renderer() = default;

private:
    bool _enabled = true;
    std::vector<std::shared_ptr<Material>> _sharedMaterials;
    std::shared_ptr<Material> _instance;
    std::string _sortingLayerName = "Default";
    int32_t _sortingOrder = 0;
    MaterialPropertyBlock _propertyBlock;
};

}  // namespace engine
