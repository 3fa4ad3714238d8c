/*
 * Pushes the stored sorting layer and order to the object's renderer, once on Awake and again on
 * each setter call.
 */
#include "tile_mesh/CurvyTile/MeshSpriteSorter.h"

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Renderer.h"

namespace TileMesh {

void MeshSpriteSorter::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    // The queue is changed on the shared materials themselves, and one already at or past the
    // transparent queue keeps its value.
    for (const auto& material : renderer->sharedMaterials()) {
        if (material && material->renderQueue() < engine::Material::TransparentQueue)
            material->setRenderQueue(engine::Material::TransparentQueue);
    }
    renderer->setSortingLayerName(sortingLayer);
    renderer->setSortingOrder(orderInLayer);
}

void MeshSpriteSorter::SetLayer(const std::string& layer) {
    // Stored even without a renderer, so a later Awake can still apply it.
    sortingLayer = layer;
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->setSortingLayerName(sortingLayer);
}

void MeshSpriteSorter::SetOrder(int32_t order) {
    orderInLayer = order;
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->setSortingOrder(orderInLayer);
}

}  // namespace TileMesh
