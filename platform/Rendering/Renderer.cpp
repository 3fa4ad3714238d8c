/*
 * Slot 0 of the material list is what the single-material calls read and write, and the private
 * copy takes that slot too, so every getter then hands out the same object.
 */
#include "platform/Rendering/Renderer.h"

#include "platform/Rendering/Material.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return _sharedMaterials.empty() ? nullptr : _sharedMaterials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (_sharedMaterials.empty()) {
        // A null material still takes a slot here, leaving a list of one null.
        _sharedMaterials.push_back(std::move(material));
        return;
    }
    _sharedMaterials.front() = std::move(material);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _sharedMaterials = std::move(materials);
}

std::shared_ptr<Material> Renderer::material() {
    const std::shared_ptr<Material> shared = sharedMaterial();
    if (!shared) return nullptr;
    // Slot 0 already holds the copy, so repeated calls don't clone again; once another material is
    // put there, the next call clones that one.
    if (shared == _instance) return _instance;
    _instance = std::make_shared<Material>(*shared);
    _instance->setName(shared->name() + " (Instance)");
    _sharedMaterials.front() = _instance;
    return _instance;
}

}  // namespace engine
