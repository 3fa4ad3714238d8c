/*
 * Gives the game keyed access to the live-content lists held by DataEditor. The list getters pass
 * straight through, while the single-record getters go through Lookup, which builds a map over the
 * list on first use and keeps it in a static field. These maps are snapshots: they go on returning
 * the records they were built from until ResetIndexes drops them, so that call has to follow any
 * change of content. The current song and dancer lists are chosen on top of this, from a debug
 * override or the remote config.
 */
#include "profile/Config/BalancyDataBinding.h"

#include <functional>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Parse.h"
#include "profile/Config/DebugListOverride.h"
#include "profile/Config/ServerClock.h"

using namespace LiveContent;

namespace {

// One entry per record in list order. Content with a repeated key keeps its first record, and a record
// without a key is left out, each with a warning, so one authoring slip never disables every lookup.
template <typename T, typename KeyOf>
std::unordered_map<std::string, std::shared_ptr<const T>> BuildIndex(const ModelList<T>& list,
                                                                     std::string_view listName, KeyOf keyOf) {
    std::unordered_map<std::string, std::shared_ptr<const T>> index;
    // Reserving for the full list avoids rehashing while it fills; skipped records only leave some
    // room unused.
    index.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<const T>& record = list[i];
        const std::string& key = keyOf(*record);
        // Since keyless records are left out, looking up an empty key finds nothing instead of an
        // arbitrary record.
        if (key.empty()) {
            engine::Debug::LogWarningFormat("[BalancyDataBinding] {}[{}] has no key; it cannot be looked up",
                                            listName, i);
            continue;
        }
        // emplace leaves an existing entry alone and reports false. For the keys "a", "b", "a" the
        // map ends with two entries, "a" pointing at the first record, and one warning is logged.
        if (!index.emplace(key, record).second)
            engine::Debug::LogWarningFormat(
                "[BalancyDataBinding] {} holds the key '{}' more than once; the first record is kept",
                listName, key);
    }
    return index;
}

// An empty optional means the index is not built yet, which differs from a built index with no
// entries. Without that difference an empty list would be indexed again on every lookup.
template <typename T>
using IndexField = std::optional<std::unordered_map<std::string, std::shared_ptr<const T>>>;

// Builds the index on the first call and returns the stored one afterwards, without looking at the
// list again. The reference is valid only until the field is reset, so it should not be kept
// across ResetIndexes.
template <typename T, typename KeyOf>
const std::unordered_map<std::string, std::shared_ptr<const T>>& EnsureIndex(IndexField<T>& index,
                                                                             const ModelList<T>& list,
                                                                             std::string_view listName,
                                                                             KeyOf keyOf) {
    // The warnings for missing and repeated keys come from this build, so they appear once per
    // build and not once per lookup.
    if (!index) index = BuildIndex(list, listName, keyOf);
    return *index;
}

// The shared path of the single-record getters. It makes sure the index exists, then searches it;
// an unknown key gives null without a log line, leaving it to the caller to decide whether that
// matters.
template <typename T, typename KeyOf>
std::shared_ptr<const T> Lookup(IndexField<T>& index, const ModelList<T>& list, std::string_view listName,
                                KeyOf keyOf, const std::string& key) {
    EnsureIndex(index, list, listName, keyOf);
    const auto found = index->find(key);
    return found == index->end() ? nullptr : found->second;
}

// The key reader for records identified by Id. It returns a reference, so building an index copies
// the string only into the map.
template <typename T>
const std::string& IdOf(const T& record) {
    return record.Id;
}

// The debug panel's override when the index holds it; otherwise the remote id, even one naming no list.
template <typename T>
std::string CurrentListId(const std::unordered_map<std::string, std::shared_ptr<const T>>& index,
                          const std::function<std::string()>& debugOverride, const std::string& remoteId) {
    std::string debugId = DebugListOverride::Read(debugOverride);
    // An empty override means none is set. With the remote id "main" and the override "test", the
    // result is "test" if the index holds such a list, otherwise "main".
    if (!debugId.empty() && index.contains(debugId)) return debugId;
    return remoteId;
}

}  // namespace

// The getters from here on return references to the lists DataEditor holds, without a copy and
// without touching the indexes.
const ModelList<DefaultProfileData>& BalancyDataBinding::DefaultProfileData() {
    return DataEditor::DefaultProfileData();
}
const ModelList<Dancer>& BalancyDataBinding::Dancers() {
    return DataEditor::Dancers();
}
const ModelList<DancerList>& BalancyDataBinding::DancerLists() {
    return DataEditor::DancerLists();
}
const ModelList<Song>& BalancyDataBinding::Songs() {
    return DataEditor::Songs();
}
const ModelList<SongList>& BalancyDataBinding::SongLists() {
    return DataEditor::SongLists();
}
const ModelList<Avatar>& BalancyDataBinding::Avatars() {
    return DataEditor::Avatars();
}
const ModelList<Frame>& BalancyDataBinding::Frames() {
    return DataEditor::Frames();
}
const ModelList<CoinOffer>& BalancyDataBinding::CoinOffers() {
    return DataEditor::Shop::CoinOffers();
}
const ModelList<GemOffer>& BalancyDataBinding::GemOffers() {
    return DataEditor::Shop::GemOffers();
}
const ModelList<SpecialOffer>& BalancyDataBinding::SpecialOffers() {
    return DataEditor::Shop::SpecialOffers();
}
const ModelList<FreeOffer>& BalancyDataBinding::FreeOffers() {
    return DataEditor::Shop::FreeOffers();
}
const ModelList<DanceAnimation>& BalancyDataBinding::DanceAnimations() {
    return DataEditor::DanceAnimations();
}
const ModelList<ScoreConfig>& BalancyDataBinding::ScoreConfigs() {
    return DataEditor::ScoreSystem::ScoreConfigs();
}
const ModelList<StreakConfig>& BalancyDataBinding::StreakConfigs() {
    return DataEditor::ScoreSystem::StreakConfigs();
}
const ModelList<ProgressionTrack>& BalancyDataBinding::ProgressionTracks() {
    return DataEditor::ProgressionTracks();
}
const ModelList<BotConfig>& BalancyDataBinding::BotConfigs() {
    return DataEditor::BotSystem::BotConfigs();
}
const ModelList<BonusScore>& BalancyDataBinding::BonusScores() {
    return DataEditor::ScoreSystem::BonusScores();
}
const ModelList<GradeRankAccuracy>& BalancyDataBinding::GradeRankAccuracies() {
    return DataEditor::ScoreSystem::GradeRankAccuracies();
}
const ModelList<MatchRule>& BalancyDataBinding::MatchRules() {
    return DataEditor::BotSystem::MatchRules();
}
const ModelList<BotName>& BalancyDataBinding::BotNames() {
    return DataEditor::BotNames();
}
const ModelList<CareerPass>& BalancyDataBinding::CareerPasses() {
    return DataEditor::CareerPass::CareerPasses();
}

// This and the next getter return a single record instead of a list, so they need no index.
std::shared_ptr<const SongEndRewards> BalancyDataBinding::SongEndRewards() {
    return DataEditor::SongEndRewards();
}
std::shared_ptr<const FTUERewards> BalancyDataBinding::FTUECongratsRewards() {
    return DataEditor::FTUERewards();
}

// The getters by key below differ only in the index field, the list and the name used in warnings.
// Field, list and key reader must belong together, because the field keeps whatever list it was
// first built from.
std::shared_ptr<const Dancer> BalancyDataBinding::GetDancer(const std::string& id) {
    return Lookup(_dancerDict, Dancers(), "Dancers", IdOf<Dancer>, id);
}
std::shared_ptr<const DancerList> BalancyDataBinding::GetDancerList(const std::string& id) {
    return Lookup(_dancerListDict, DancerLists(), "DancerLists", IdOf<DancerList>, id);
}
std::shared_ptr<const Song> BalancyDataBinding::GetSong(const std::string& id) {
    return Lookup(_songDict, Songs(), "Songs", IdOf<Song>, id);
}
std::shared_ptr<const SongList> BalancyDataBinding::GetSongList(const std::string& id) {
    return Lookup(_songListDict, SongLists(), "SongLists", IdOf<SongList>, id);
}
std::shared_ptr<const Avatar> BalancyDataBinding::GetAvatar(const std::string& id) {
    return Lookup(_avatarDict, Avatars(), "Avatars", IdOf<Avatar>, id);
}
std::shared_ptr<const Frame> BalancyDataBinding::GetFrame(const std::string& id) {
    return Lookup(_frameDict, Frames(), "Frames", IdOf<Frame>, id);
}
std::shared_ptr<const CoinOffer> BalancyDataBinding::GetCoinOffer(const std::string& id) {
    return Lookup(_coinOfferDict, CoinOffers(), "Shop.CoinOffers", IdOf<CoinOffer>, id);
}
std::shared_ptr<const GemOffer> BalancyDataBinding::GetGemOffer(const std::string& id) {
    return Lookup(_gemOfferDict, GemOffers(), "Shop.GemOffers", IdOf<GemOffer>, id);
}
std::shared_ptr<const SpecialOffer> BalancyDataBinding::GetSpecialOffer(const std::string& id) {
    return Lookup(_specialOfferDict, SpecialOffers(), "Shop.SpecialOffers", IdOf<SpecialOffer>, id);
}
std::shared_ptr<const FreeOffer> BalancyDataBinding::GetFreeOffer(const std::string& id) {
    return Lookup(_freeResourceItemDict, FreeOffers(), "Shop.FreeOffers", IdOf<FreeOffer>, id);
}
std::shared_ptr<const DanceAnimation> BalancyDataBinding::GetDanceAnimation(const std::string& id) {
    return Lookup(_danceAnimationDict, DanceAnimations(), "DanceAnimations", IdOf<DanceAnimation>, id);
}
std::shared_ptr<const ProgressionTrack> BalancyDataBinding::GetProgressionTrack(const std::string& id) {
    return Lookup(_progressionTrackDict, ProgressionTracks(), "ProgressionTracks", IdOf<ProgressionTrack>,
                  id);
}
// Bot configs are indexed by BotID, not by the Id most other records use. The lambda states its
// reference return type because it would otherwise return a copy of the string.
std::shared_ptr<const BotConfig> BalancyDataBinding::GetBotConfig(const std::string& botId) {
    return Lookup(
        _botConfigDict, BotConfigs(), "BotSystem.BotConfigs",
        [](const BotConfig& record) -> const std::string& { return record.BotID; }, botId);
}
// Keyed by tile, so when several records name the same tile only the first in the list can be
// reached here.
std::shared_ptr<const BonusScore> BalancyDataBinding::GetBonusScore(const std::string& tile) {
    return Lookup(
        _bonusScoreDict, BonusScores(), "ScoreSystem.BonusScores",
        [](const BonusScore& record) -> const std::string& { return record.Tile; }, tile);
}
std::shared_ptr<const GradeRankAccuracy> BalancyDataBinding::GetGradeRankAccuracy(
    const std::string& rankName) {
    // Keyed by rank name, which must match exactly, including upper and lower case.
    return Lookup(
        _gradeRankAccuracyDict, GradeRankAccuracies(), "ScoreSystem.GradeRankAccuracies",
        [](const GradeRankAccuracy& record) -> const std::string& { return record.RankName; }, rankName);
}
std::shared_ptr<const CareerPass> BalancyDataBinding::GetCareerPass(const std::string& id) {
    return Lookup(_careerPassDict, CareerPasses(), "CareerPass.CareerPasses", IdOf<CareerPass>, id);
}

std::optional<std::string> BalancyDataBinding::GetDefaultProfileData(const std::string& key) {
    // The lambda's parameter type carries its namespace because inside this class the plain name
    // means the list getter.
    const auto record = Lookup(
        _defaultProfileDataDict, DefaultProfileData(), "DefaultProfileData",
        [](const LiveContent::DefaultProfileData& data) -> const std::string& { return data.Key; }, key);
    // No value means the key is absent; a record whose value is an empty string still returns that
    // empty string.
    if (!record) return std::nullopt;
    return record->Value;
}

// Reads a default profile value as a number. With a default of 5, a missing key quietly gives 5,
// while the text "abc" also gives 5 but logs a warning, since the content is there and unusable.
int32_t BalancyDataBinding::GetDefaultProfileDataInt(const std::string& key, int32_t defaultValue) {
    const std::optional<std::string> text = GetDefaultProfileData(key);
    if (!text) return defaultValue;
    int32_t value = 0;
    if (engine::Parse::TryParseInt(*text, value)) return value;
    engine::Debug::LogWarningFormat(
        "[BalancyDataBinding] Default profile data '{}' is '{}', not a whole number; using {}", key, *text,
        defaultValue);
    return defaultValue;
}

// The index is passed in because an override counts only if it names an existing list. The remote
// id is not checked, so the result may name no list at all.
std::string BalancyDataBinding::CurrentSongListId() {
    return CurrentListId(EnsureIndex(_songListDict, SongLists(), "SongLists", IdOf<SongList>),
                         DebugListOverride::songListId,
                         GameSettings::RemoteConfigDocument::FirebaseConfig.song_list_id);
}

// Follows the same choice as the song list, with the dancer override and the dancer id from the
// remote config.
std::string BalancyDataBinding::CurrentDancerListId() {
    return CurrentListId(EnsureIndex(_dancerListDict, DancerLists(), "DancerLists", IdOf<DancerList>),
                         DebugListOverride::dancerListId,
                         GameSettings::RemoteConfigDocument::FirebaseConfig.dancer_list_id);
}

// Chosen anew on each call, so a changed override or remote id takes effect without a reset. Null
// when the chosen id names no list.
std::shared_ptr<const SongList> BalancyDataBinding::MainSongList() {
    return GetSongList(CurrentSongListId());
}

// Resolves the chosen list to its dancers and returns them by value. Unlike the song list, an
// unknown id gives an empty result with a warning, so callers can loop over it without a null
// check.
ModelList<Dancer> BalancyDataBinding::MainDancerList() {
    const std::string id = CurrentDancerListId();
    const auto list = GetDancerList(id);
    if (!list) {
        engine::Debug::LogWarningFormat("[BalancyDataBinding] No dancer list '{}'; showing no dancers", id);
        return {};
    }
    return list->Dancers();
}

uint64_t BalancyDataBinding::GetCurrentTime() {
    return ServerClock::Now();
}

// Drops each index so that the next lookup rebuilds it from the current lists. Records already
// handed out stay alive through their shared pointers. A new index field needs its own line here,
// or its lookups would go on answering from old content.
void BalancyDataBinding::ResetIndexes() {
    _defaultProfileDataDict.reset();
    _dancerDict.reset();
    _dancerListDict.reset();
    _songDict.reset();
    _songListDict.reset();
    _avatarDict.reset();
    _frameDict.reset();
    _coinOfferDict.reset();
    _gemOfferDict.reset();
    _specialOfferDict.reset();
    _freeResourceItemDict.reset();
    _danceAnimationDict.reset();
    _progressionTrackDict.reset();
    _botConfigDict.reset();
    _bonusScoreDict.reset();
    _gradeRankAccuracyDict.reset();
    _careerPassDict.reset();
}
