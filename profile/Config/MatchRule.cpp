/*
 * Reads the level and streak thresholds of a rule together with the ids of its bot configurations.
 * BotScenario() resolves those ids on each call, and CheckReferences() hands the same ids to the
 * check under the same type.
 */
#include "profile/Config/MatchRule.h"

#include "profile/Config/ModelJson.h"
#include "profile/Config/ModelReference.h"
#include "profile/Config/ReferenceCheck.h"

namespace LiveContent {

std::vector<std::shared_ptr<const LiveContent::BotConfig>> MatchRule::BotScenario() const {
    return ModelReference::ResolveAll<LiveContent::BotConfig>(BotScenarioIds);
}

void MatchRule::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("level", Level);
    reader.Read("winStreakThreshold", WinStreakThreshold);
    reader.Read("loseStreakThreshold", LoseStreakThreshold);
    ModelJson::ReadReferences(reader, "BotScenario", BotScenarioIds);
}

void MatchRule::CheckReferences(ReferenceCheck& check) const {
    check.List<LiveContent::BotConfig>("BotScenario", BotScenarioIds);
}

}  // namespace LiveContent
