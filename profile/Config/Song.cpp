/*
 * Loads a song's own values and five lists of record ids, and resolves each list into typed
 * records on request. FromJson stores only ids, so the referenced records need not be loaded
 * before the song. CheckReferences later tests the same lists against the same types that the
 * accessors cast to, and warns about ids that would read as null.
 */
#include "profile/Config/Song.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

// An id that names a record of another kind gives a null element, not a shorter list.
std::vector<std::shared_ptr<const LiveContent::VCamPreset>> Song::ShowTimeVCams() const {
    return ModelReference::ResolveAll<LiveContent::VCamPreset>(ShowTimeVCamsIds);
}

std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> Song::ShowTimeAnimations() const {
    return ModelReference::ResolveAll<LiveContent::DanceAnimation>(ShowTimeAnimationsIds);
}

// An empty id list gives an empty vector, while a broken id gives a null item; a caller adding up
// the price must tell the two apart.
std::vector<std::shared_ptr<const LiveContent::ResourceItem>> Song::UnlockCost() const {
    return ModelReference::ResolveAll<LiveContent::ResourceItem>(UnlockCostIds);
}

std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>> Song::IntroVCam() const {
    return ModelReference::ResolveAll<LiveContent::VCamScaledPreset>(IntroVCamIds);
}

std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>> Song::OutroVCam() const {
    return ModelReference::ResolveAll<LiveContent::VCamScaledPreset>(OutroVCamIds);
}

void Song::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("coverImage", CoverImage);
    reader.Read("id", Id);
    reader.Read("title", Title);
    reader.Read("artist", Artist);
    reader.Read("audioLink", AudioLink);
    reader.Read("jsonLink", JsonLink);
    reader.Read("artLink", ArtLink);
    reader.Read("tempo", Tempo);
    // Named values are 0 to 2, so a 7 logs a warning, keeps the current difficulty and still loads
    // the song.
    ModelJson::ReadEnum(reader, "difficulty", "SongDifficulty", Difficulty);
    reader.Read("previewStartLink", PreviewStartLink);
    reader.Read("endingStartLink", EndingStartLink);
    reader.Read("previewLoopLink", PreviewLoopLink);
    reader.Read("endingLoopLink", EndingLoopLink);
    reader.Read("hidden", Hidden);
    ModelJson::ReadReferences(reader, "ShowTimeVCams", ShowTimeVCamsIds);
    ModelJson::ReadReferences(reader, "ShowTimeAnimations", ShowTimeAnimationsIds);
    ModelJson::ReadReferences(reader, "UnlockCost", UnlockCostIds);
    ModelJson::ReadReferences(reader, "IntroVCam", IntroVCamIds);
    ModelJson::ReadReferences(reader, "OutroVCam", OutroVCamIds);
}

// The type and member name given here must match those in the accessor and in FromJson, or the
// warnings would not describe what later reads return.
void Song::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::VCamPreset>("ShowTimeVCams", ShowTimeVCamsIds);
    check.List<LiveContent::DanceAnimation>("ShowTimeAnimations", ShowTimeAnimationsIds);
    check.List<LiveContent::ResourceItem>("UnlockCost", UnlockCostIds);
    check.List<LiveContent::VCamScaledPreset>("IntroVCam", IntroVCamIds);
    check.List<LiveContent::VCamScaledPreset>("OutroVCam", OutroVCamIds);
}

}  // namespace LiveContent
