/*
 * Looks a blend up in one pass over the table, remembering any-camera rows until the pass has
 * found no exact pair.
 */
#include "platform/VirtualCameras/CameraBlenderSettings.h"

namespace engine {

CameraBlendDefinition CameraBlenderSettings::FindBlend(std::string_view from, std::string_view to,
                                                       const CameraBlendDefinition& fallback) const {
    const CustomBlend* anyToThis = nullptr;
    const CustomBlend* thisToAny = nullptr;
    for (const CustomBlend& entry : CustomBlends) {
        const bool fromMatches = entry.From == from;
        const bool toMatches = entry.To == to;
        // Returns even when an any-camera row came earlier, so specificity beats table order.
        if (fromMatches && toMatches) return entry.Blend;
        // The null check keeps the first of several matching rows.
        if (!anyToThis && entry.From == kAnyCamera && toMatches) anyToThis = &entry;
        if (!thisToAny && fromMatches && entry.To == kAnyCamera) thisToAny = &entry;
    }
    if (anyToThis) return anyToThis->Blend;
    if (thisToAny) return thisToAny->Blend;
    return fallback;
}

}  // namespace engine
