/*
 * Reads a career pass, keeping its levels and offer as service ids that are turned into records
 * only when asked for. A pass can therefore be loaded before the records it names.
 */
#include "profile/Config/CareerPass.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::PassLevel>> CareerPass::Levels() const {
    return ModelReference::ResolveAll<LiveContent::PassLevel>(LevelsIds);
}

std::shared_ptr<const LiveContent::SpecialOffer> CareerPass::Offer() const {
    return ModelReference::Resolve<LiveContent::SpecialOffer>(OfferId);
}

void CareerPass::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    ModelJson::ReadReferences(reader, "Levels", LevelsIds);
    ModelJson::ReadReference(reader, "Offer", OfferId);
}

// Uses the same key names as FromJson, so a report points at the key in the content.
void CareerPass::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::PassLevel>("Levels", LevelsIds);
    check.Single<LiveContent::SpecialOffer>("Offer", OfferId);
}

}  // namespace LiveContent
