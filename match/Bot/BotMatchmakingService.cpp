/*
 * Picks live bot profiles for a match and copies their ids and rates into the match's BotConfig
 * slots. PopulateRandomBotConfigs runs the whole path: the player's level finds a match rule, the
 * rule's scenario list is tried by game count, and then the win and lose streaks decide which kind
 * of bot to draw. A random draw stands in when the progression, level or rule is missing. The
 * picks end in ConvertToCustomBotConfigs, which writes the slots and stores the slot list in
 * cachedBotConfigs.
 */
#include "match/Bot/BotMatchmakingService.h"

#include <algorithm>

#include <fmt/format.h>

#include "match/Bot/BotConfig.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Format.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/DataSingleton.h"

namespace Match {

namespace {

using LiveContent::SongDifficulty;

// Used for log text only. No difficulty gives an empty string, and a value outside the three named
// ones is shown as its number, so 7 reads "7".
std::string DifficultyText(std::optional<SongDifficulty> difficulty) {
    if (!difficulty) return {};
    switch (*difficulty) {
        case SongDifficulty::Easy:
            return "Easy";
        case SongDifficulty::Medium:
            return "Medium";
        case SongDifficulty::Hard:
            return "Hard";
    }
    return std::to_string(static_cast<int32_t>(*difficulty));
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void Info(const std::string& message) {
    engine::Debug::Log(message);
}

// Each profile is dereferenced, so the input must hold no null entries; AllProfiles drops them
// before the filters run.
BotMatchmakingService::Profiles WithDifficulty(const BotMatchmakingService::Profiles& profiles,
                                               SongDifficulty difficulty) {
    BotMatchmakingService::Profiles matching;
    std::copy_if(profiles.begin(), profiles.end(), std::back_inserter(matching),
                 [&](const auto& profile) { return profile->SongDifficulty == difficulty; });
    return matching;
}

// A copy of the live profiles, without empty entries.
BotMatchmakingService::Profiles AllProfiles() {
    BotMatchmakingService::Profiles all;
    for (const auto& profile : BalancyDataBinding::BotConfigs())
        if (profile) all.push_back(profile);
    return all;
}

}  // namespace

// Returns how many slots were written, which is 0 when there are no slots or no live profiles to
// pick from. One profile is requested per slot, so the two lists differ in length only when the
// selection comes back empty.
int32_t BotMatchmakingService::PopulateRandomBotConfigs(
    const std::vector<std::shared_ptr<BotConfig>>& customBotConfigs,
    std::optional<LiveContent::SongDifficulty> songDifficulty) {
    if (customBotConfigs.empty()) {
        engine::Debug::LogError("Custom BotConfigs list is null or empty");
        return 0;
    }
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    // A missing profile becomes a null progression, which the selection below answers with random
    // bots, so the slots can still be filled.
    const ProgressionSection* progression = profile ? profile->Progression.get() : nullptr;
    const Profiles profiles =
        GetBotsBasedOnProgression(progression, static_cast<int32_t>(customBotConfigs.size()), songDifficulty);
    return ConvertToCustomBotConfigs(profiles, customBotConfigs);
}

BotMatchmakingService::Profiles BotMatchmakingService::GetBotsBasedOnProgression(
    const ProgressionSection* progression, int32_t botCount,
    std::optional<LiveContent::SongDifficulty> songDifficulty) {
    if (!progression) {
        engine::Debug::LogError("[BotMatchmakingService] ProgressionSection is null. Using random bots.");
        return GetRandomBots(botCount, songDifficulty);
    }
    return GetBotsBasedOnProgression(progression->WinStreak, progression->LoseStreak,
                                     progression->GameEndCount, botCount, songDifficulty);
}

BotMatchmakingService::Profiles BotMatchmakingService::GetBotsBasedOnProgression(
    int32_t userWinStreak, int32_t userLoseStreak, int32_t gameEndCount, int32_t botCount,
    std::optional<LiveContent::SongDifficulty> songDifficulty) {
    // The level is read from the profile singleton, not from the arguments. Even a caller that
    // passes its own streaks and game count gets random bots when no profile is loaded.
    const std::optional<int32_t> level = ProfileLevel();
    if (!level) {
        engine::Debug::LogError("[BotMatchmakingService] ProgressionSection is null. Using random bots.");
        return GetRandomBots(botCount, songDifficulty);
    }
    const auto rule = FindMatchingRule(*level);
    if (!rule) {
        engine::Debug::LogError(fmt::format(
            "[BotMatchmakingService] No matching rule found for Level: {}. Using random bots.", *level));
        return GetRandomBots(botCount, songDifficulty);
    }
    // The scenario comes before the streaks and takes no song difficulty, so a scripted bot can
    // differ from the song's difficulty. An empty result is the signal to go on to the streaks.
    Profiles scenario = GetBotsFromScenario(*rule, gameEndCount, botCount);
    if (!scenario.empty()) {
        Info(fmt::format(
            "[BotMatchmakingService] Using BotScenario bots for GameEndCount: {}. Selected {} bots.",
            gameEndCount, scenario.size()));
        return scenario;
    }
    Info("[BotMatchmakingService] BotScenario exhausted or empty. Falling back to streak-based selection.");
    return GetBotsBasedOnStreak(userWinStreak, userLoseStreak, botCount, songDifficulty);
}

// Scans from the last rule to the first and takes the first one whose Level the player has
// reached. With rules at levels 1, 5 and 10, a level 7 player skips 10 and gets 5. This is the
// highest fitting rule only while the list is sorted by rising Level. Null rules are skipped, and
// a level below each rule's Level gives null.
std::shared_ptr<const LiveContent::MatchRule> BotMatchmakingService::FindMatchingRule(int32_t userLevel) {
    const auto& rules = BalancyDataBinding::MatchRules();
    if (rules.empty()) {
        engine::Debug::LogError("[BotMatchmakingService] No MatchRules available in BalancyDataBinding");
        return nullptr;
    }
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) {
        const auto& rule = *it;
        if (!rule || userLevel < rule->Level) continue;
        Info(fmt::format(
            "[BotMatchmakingService] Found matching rule for Level: userLevel={}, matchRule.Level={}",
            userLevel, rule->Level));
        return rule;
    }
    engine::Debug::LogError(
        fmt::format("[BotMatchmakingService] No matching rule found for Level: userLevel={}", userLevel));
    return nullptr;
}

// The game count is a zero-based index into the scenario: a list of three entries serves counts 0,
// 1 and 2, and from 3 on the result is empty. The list does not wrap around.
BotMatchmakingService::Profiles BotMatchmakingService::GetBotsFromScenario(
    const LiveContent::MatchRule& matchRule, int32_t gameEndCount, int32_t botCount) {
    const auto scenario = matchRule.BotScenario();
    if (scenario.empty()) {
        Info("[BotMatchmakingService] BotScenario is null or empty.");
        return {};
    }
    // A negative count (a damaged save) has no scenario entry either.
    if (gameEndCount < 0 || static_cast<size_t>(gameEndCount) >= scenario.size()) {
        Info(fmt::format(
            "[BotMatchmakingService] GameEndCount ({}) exceeds BotScenario length ({}). Scenario exhausted.",
            gameEndCount, scenario.size()));
        return {};
    }
    const auto& entry = scenario[static_cast<size_t>(gameEndCount)];
    // A null entry does not move on to the next one; this game count alone falls back to the
    // streaks.
    if (!entry) {
        Info(fmt::format("[BotMatchmakingService] Bot at scenario index {} is null.", gameEndCount));
        return {};
    }
    Info(fmt::format("[BotMatchmakingService] Selected bot from scenario index {}: ID={}, BotWin={}",
                     gameEndCount, entry->BotID, BoolText(entry->BotWin)));
    // The same entry fills each slot, so three opponents share one bot id and one set of rates.
    // Clamping matters because a negative count cast to size_t would ask for a huge list.
    return Profiles(static_cast<size_t>(std::max(botCount, 0)), entry);
}

BotMatchmakingService::Profiles BotMatchmakingService::GetBotsBasedOnStreak(
    int32_t userWinStreak, int32_t userLoseStreak, int32_t botCount,
    std::optional<LiveContent::SongDifficulty> songDifficulty) {
    const std::optional<int32_t> level = ProfileLevel();
    // The rule is looked up again from the current level, so this method needs none passed in.
    const auto rule = level ? FindMatchingRule(*level) : nullptr;
    if (!rule) {
        engine::Debug::LogError(
            fmt::format("[BotMatchmakingService] No matching rule found for WinStreak: {}, LoseStreak: {}. "
                        "Using random bots.",
                        userWinStreak, userLoseStreak));
        return GetRandomBots(botCount, songDifficulty);
    }
    engine::Debug::LogError("[BotMatchmakingService] SongDifficulty: " + DifficultyText(songDifficulty));
    // Reaching one threshold is enough, and equality counts. With thresholds of 3 wins and 2
    // losses, a win streak of 3 asks for bots with BotWin set, a lose streak of 2 for bots without
    // it, and streaks below both get an unfiltered draw. A threshold of 0 is already met by a
    // streak of 0, so such a rule does not reach the random branch.
    if (userWinStreak >= rule->WinStreakThreshold || userLoseStreak >= rule->LoseStreakThreshold) {
        const bool shouldBotsWin = ShouldBotsWin(userWinStreak, userLoseStreak, *rule);
        Info(fmt::format("[BotMatchmakingService] User WinStreak: {}, LoseStreak: {}. Bots should win: {}",
                         userWinStreak, userLoseStreak, BoolText(shouldBotsWin)));
        return GetBotsByWinCriteria(shouldBotsWin, botCount, songDifficulty);
    }
    Info(fmt::format("[BotMatchmakingService] User WinStreak: {}, LoseStreak: {}. Return Random Bots",
                     userWinStreak, userLoseStreak));
    return GetRandomBots(botCount, songDifficulty);
}

bool BotMatchmakingService::ShouldBotsWin(int32_t userWinStreak, int32_t userLoseStreak,
                                          const LiveContent::MatchRule& matchRule) {
    // The win streak is tested first, so it decides when both thresholds are met. The coin toss
    // below is for callers that have not checked the thresholds; GetBotsBasedOnStreak calls this
    // only after one of them is met.
    if (userWinStreak >= matchRule.WinStreakThreshold) return true;
    if (userLoseStreak >= matchRule.LoseStreakThreshold) return false;
    return engine::Random::value() > 0.5f;
}

// Filters by BotWin first, then by difficulty, and gives up the difficulty before BotWin. With a
// positive botCount the result is therefore empty only when there are no live profiles.
BotMatchmakingService::Profiles BotMatchmakingService::GetBotsByWinCriteria(
    bool shouldBotsWin, int32_t botCount, std::optional<LiveContent::SongDifficulty> songDifficulty) {
    const Profiles all = AllProfiles();
    if (all.empty()) {
        engine::Debug::LogError(
            "[BotMatchmakingService] No bot configurations available in BalancyDataBinding");
        return {};
    }
    Profiles candidates;
    std::copy_if(all.begin(), all.end(), std::back_inserter(candidates),
                 [&](const auto& profile) { return profile->BotWin == shouldBotsWin; });
    if (songDifficulty) {
        Profiles narrowed = WithDifficulty(candidates, *songDifficulty);
        // The narrowed list replaces the candidates only when it holds something. If Hard is
        // wanted but both winning bots are Easy, the draw is made from those two Easy bots.
        if (!narrowed.empty()) {
            Info(fmt::format(
                "[BotMatchmakingService] Filtered bots by BotWin={} and SongDifficulty={}. Found {} bots.",
                BoolText(shouldBotsWin), DifficultyText(songDifficulty), narrowed.size()));
            candidates = std::move(narrowed);
        } else {
            engine::Debug::LogWarning(fmt::format(
                "[BotMatchmakingService] No bots found with BotWin={} and SongDifficulty={}. Using bots with "
                "matching BotWin only.",
                BoolText(shouldBotsWin), DifficultyText(songDifficulty)));
        }
    }
    // When no profile has the wanted BotWin, the full list is used and the difficulty is not
    // applied to it again. This also keeps the pool non-empty, which Draw requires.
    if (candidates.empty()) {
        engine::Debug::LogError(
            fmt::format("[BotMatchmakingService] No bots found with BotWin={}. Using all available bots.",
                        BoolText(shouldBotsWin)));
        candidates = all;
    }
    Profiles selected = Draw(candidates, botCount);
    Info(fmt::format("[BotMatchmakingService] Selected {} bots with BotWin={}", selected.size(),
                     BoolText(shouldBotsWin)));
    return selected;
}

// Difficulty is a preference here as well: when no profile matches, the draw is made from the
// whole list so that the slots still get bots.
BotMatchmakingService::Profiles BotMatchmakingService::GetRandomBots(
    int32_t botCount, std::optional<LiveContent::SongDifficulty> songDifficulty) {
    const Profiles all = AllProfiles();
    if (all.empty()) {
        engine::Debug::LogWarning("No bot configurations available in BalancyDataBinding");
        return {};
    }
    if (!songDifficulty) return Draw(all, botCount);
    Profiles matching = WithDifficulty(all, *songDifficulty);
    if (matching.empty()) {
        engine::Debug::LogWarning(fmt::format(
            "[BotMatchmakingService] No bots found for SongDifficulty: {}. Using all available bots.",
            DifficultyText(songDifficulty)));
        return Draw(all, botCount);
    }
    Info(fmt::format("[BotMatchmakingService] Filtered bots by SongDifficulty: {}. Found {} bots.",
                     DifficultyText(songDifficulty), matching.size()));
    return Draw(matching, botCount);
}

// Pairs profiles and slots by index up to the shorter list. A pair with a null on either side is
// skipped and not counted, and the rest are still converted. With no profiles and three slots
// nothing is written, the slots keep their earlier ids and rates, the mismatch is logged and 0 is
// returned.
int32_t BotMatchmakingService::ConvertToCustomBotConfigs(
    const Profiles& liveBotConfigs, const std::vector<std::shared_ptr<BotConfig>>& customBotConfigs) {
    const size_t count = std::min(liveBotConfigs.size(), customBotConfigs.size());
    int32_t converted = 0;
    for (size_t i = 0; i < count; ++i)
        if (ConvertToCustomBotConfig(liveBotConfigs[i], customBotConfigs[i])) ++converted;
    if (liveBotConfigs.size() != customBotConfigs.size())
        engine::Debug::LogError(fmt::format("Mismatch in bot config counts: Balancy={}, Custom={}",
                                            liveBotConfigs.size(), customBotConfigs.size()));
    // The slot list is stored even when no slot was converted, null entries included, so its
    // length says nothing about how many were filled.
    cachedBotConfigs = customBotConfigs;
    return converted;
}

// Both pointers are checked before anything is written, so a false result leaves the slot as it
// was.
bool BotMatchmakingService::ConvertToCustomBotConfig(
    const std::shared_ptr<const LiveContent::BotConfig>& liveBotConfig,
    const std::shared_ptr<BotConfig>& customBotConfig) {
    if (!liveBotConfig) {
        engine::Debug::LogError("Balancy BotConfig is null");
        return false;
    }
    if (!customBotConfig) {
        engine::Debug::LogError("Custom BotConfig is null");
        return false;
    }
    // The arguments run perfect, cool, great, miss, unlike the tolerance indexes, where great
    // comes before cool. All four are floats, so a swap would compile unnoticed. The constructor
    // normalises, so live rates may be plain weights: 40, 30, 20 and 10 become 0.4, 0.3, 0.2 and
    // 0.1.
    const BotAccuracyConfig general(liveBotConfig->GeneralTilePerfectRate, liveBotConfig->GeneralTileCoolRate,
                                    liveBotConfig->GeneralTileGreatRate, liveBotConfig->GeneralTileMissRate);
    const BotAccuracyConfig spacebar(liveBotConfig->SpaceBarPerfectRate, liveBotConfig->SpaceBarCoolRate,
                                     liveBotConfig->SpaceBarGreatRate, liveBotConfig->SpaceBarMissRate);
    SetBotConfigData(*customBotConfig, liveBotConfig->BotID, general, spacebar);
    return true;
}

// Writes the private fields through BotConfig's friend declaration. The rates are stored as given,
// so they should already be normalised; an empty id is stored too and makes the slot's IsValid
// false.
void BotMatchmakingService::SetBotConfigData(BotConfig& botConfig, const std::string& botId,
                                             const BotAccuracyConfig& generalAccuracy,
                                             const BotAccuracyConfig& perfectTileAccuracy) {
    botConfig._botId = botId;
    botConfig._generalAccuracy = generalAccuracy;
    botConfig._perfectTileAccuracy = perfectTileAccuracy;
}

void BotMatchmakingService::LogBotConfig(const BotConfig* botConfig) {
    if (!botConfig) {
        engine::Debug::LogError("[BotMatchmakingService] BotConfig is null");
        return;
    }
    const auto& general = botConfig->GeneralAccuracy();
    const auto& spacebar = botConfig->PerfectTileAccuracy();
    Info("[BotMatchmakingService] Bot ID: " + botConfig->BotId());
    // Two decimals rounded half away from zero, so a rate of 0.125 reads 0.13.
    Info(engine::Format::String(
        "[BotMatchmakingService] General Accuracy - Perfect: {0:F2}, Cool: {1:F2}, Great: {2:F2}, Miss: "
        "{3:F2}",
        general.PerfectRate(), general.CoolRate(), general.GreatRate(), general.MissRate()));
    Info(engine::Format::String(
        "[BotMatchmakingService] Perfect Tile Accuracy - Perfect: {0:F2}, Cool: {1:F2}, "
        "Great: {2:F2}, Miss: {3:F2}",
        spacebar.PerfectRate(), spacebar.CoolRate(), spacebar.GreatRate(), spacebar.MissRate()));
}

// An empty result means there is no profile or no progression section, which callers can tell
// apart from a real level of 0.
std::optional<int32_t> BotMatchmakingService::ProfileLevel() {
    const auto& profile = Sorvane::Profile::DataSingleton<Profile>::Instance();
    if (!profile || !profile->Progression) return std::nullopt;
    return profile->Progression->Level();
}

// Draws with replacement, so one profile can fill several slots and botCount may exceed the pool:
// three draws from two profiles must repeat one. The pool must not be empty, because each draw
// indexes into it; the callers here check that first. A botCount of 0 or less gives an empty list.
BotMatchmakingService::Profiles BotMatchmakingService::Draw(const Profiles& pool, int32_t botCount) {
    Profiles selected;
    for (int32_t i = 0; i < botCount; ++i)
        selected.push_back(
            pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())))]);
    return selected;
}

}  // namespace Match
