/*
 * Loads the scoring values of one hit accuracy.
 */
#include "profile/Config/ScoreConfig.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void ScoreConfig::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("timingWindowRatio", TimingWindowRatio);
    // An unnamed value throws here, before Score is read; a failed read keeps Perfect.
    ModelJson::RequireEnum(reader, "hitAccuracy", "HitAccuracy", HitAccuracy);
    reader.Read("score", Score);
    reader.Read("spacebarTiming", SpacebarTiming);
}

}  // namespace LiveContent
