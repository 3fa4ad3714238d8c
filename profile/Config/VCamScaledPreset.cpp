/*
 * Loads a time scale and the id of the preset it applies to.
 */
#include "profile/Config/VCamScaledPreset.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// Null when the id is empty, unknown or names another kind of record, so check before use.
std::shared_ptr<const LiveContent::VCamPreset> VCamScaledPreset::Preset() const {
    return ModelReference::Resolve<LiveContent::VCamPreset>(PresetId);
}

void VCamScaledPreset::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("timeScale", TimeScale);
    ModelJson::ReadReference(reader, "Preset", PresetId);
}

// An empty preset id passes without a warning.
void VCamScaledPreset::CheckReferences(ReferenceCheck& check) const {
    check.Single<LiveContent::VCamPreset>("Preset", PresetId);
}

}  // namespace LiveContent
