/*
 * Fills a dance animation from JSON, the service id first.
 */
#include "profile/Config/DanceAnimation.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void DanceAnimation::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    // Stage is stored as an integer that may match no named stage; IsDefined tells the two apart.
    ModelJson::ReadEnum(reader, "stage", "DanceAnimationStage", Stage);
    reader.Read("type", Type);
    reader.Read("assetBundleFile", AssetBundleFile);
    reader.Read("id", Id);
    reader.Read("resourceId", ResourceId);
    reader.Read("tempo", Tempo);
    reader.Read("loopable", Loopable);
}

}  // namespace LiveContent
