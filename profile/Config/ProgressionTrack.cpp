/*
 * Loads a track's id and the ids of its levels, which are resolved on demand in stored order.
 */
#include "profile/Config/ProgressionTrack.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::ProgressionLevel>> ProgressionTrack::Levels() const {
    return ModelReference::ResolveAll<LiveContent::ProgressionLevel>(LevelsIds);
}

void ProgressionTrack::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("id", Id);
    ModelJson::ReadReferences(reader, "Levels", LevelsIds);
}

// Goes one step deep: the rewards inside a level are checked by ProgressionLevel's own override.
void ProgressionTrack::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::ProgressionLevel>("Levels", LevelsIds);
}

}  // namespace LiveContent
