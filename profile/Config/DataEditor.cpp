/*
 * Parses live content from JSON text or a file into typed records and serves them as lists, single
 * records and lookups by service id. A load fills its own ContentBuilder: a table picks the loader
 * for each top-level key, the builder makes and registers the records, and references are checked
 * once all types are in. Only then does the result replace the shared Content that the accessors
 * read, and OnModelsWereRefreshed is invoked. Input that is not a JSON object leaves the shared
 * content as it was, while a bad record is merely logged and skipped.
 */
#include "profile/Config/DataEditor.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonSerializer.h"
#include "profile/Config/Avatar.h"
#include "profile/Config/AvatarResourceItem.h"
#include "profile/Config/BonusScore.h"
#include "profile/Config/BotConfig.h"
#include "profile/Config/BotName.h"
#include "profile/Config/CareerPass.h"
#include "profile/Config/CoinOffer.h"
#include "profile/Config/CoinResourceItem.h"
#include "profile/Config/DanceAnimation.h"
#include "profile/Config/Dancer.h"
#include "profile/Config/DancerList.h"
#include "profile/Config/DancerResourceItem.h"
#include "profile/Config/DefaultProfileData.h"
#include "profile/Config/ExpResourceItem.h"
#include "profile/Config/FTUERewards.h"
#include "profile/Config/Frame.h"
#include "profile/Config/FrameResourceItem.h"
#include "profile/Config/FreeOffer.h"
#include "profile/Config/GemOffer.h"
#include "profile/Config/GemResourceItem.h"
#include "profile/Config/GradeRankAccuracy.h"
#include "profile/Config/MatchRule.h"
#include "profile/Config/PassLevel.h"
#include "profile/Config/ProgressionLevel.h"
#include "profile/Config/ProgressionTrack.h"
#include "profile/Config/ReferenceCheck.h"
#include "profile/Config/ScoreConfig.h"
#include "profile/Config/Song.h"
#include "profile/Config/SongEndRewards.h"
#include "profile/Config/SongEndRewardsRank.h"
#include "profile/Config/SongList.h"
#include "profile/Config/SpecialOffer.h"
#include "profile/Config/StreakConfig.h"
#include "profile/Config/VCamItem.h"
#include "profile/Config/VCamPreset.h"
#include "profile/Config/VCamScaledPreset.h"

namespace LiveContent {

namespace {

// Everything one load produces. A listed record is shared between its list and byServiceId, so
// both give the same object. A default-made Content is the empty state before the first load and
// after Clear.
struct Content {
    ModelList<SongList> songLists;
    ModelList<LiveContent::DefaultProfileData> defaultProfileData;
    ModelList<Avatar> avatars;
    ModelList<Dancer> dancers;
    ModelList<ProgressionTrack> progressionTracks;
    ModelList<Song> songs;
    ModelList<BotName> botNames;
    ModelList<Frame> frames;
    ModelList<DancerList> dancerLists;
    ModelList<DanceAnimation> danceAnimations;
    ModelList<VCamPreset> vCamPresets;
    ModelList<LiveContent::FTUERewards> ftueRewards;
    ModelList<LiveContent::SongEndRewards> songEndRewards;
    ModelList<CoinOffer> coinOffers;
    ModelList<FreeOffer> freeOffers;
    ModelList<GemOffer> gemOffers;
    ModelList<SpecialOffer> specialOffers;
    ModelList<ScoreConfig> scoreConfigs;
    ModelList<StreakConfig> streakConfigs;
    ModelList<GradeRankAccuracy> gradeRankAccuracies;
    ModelList<BonusScore> bonusScores;
    ModelList<MatchRule> matchRules;
    ModelList<BotConfig> botConfigs;
    ModelList<LiveContent::CareerPass> careerPasses;
    std::unordered_map<std::string, std::shared_ptr<const BaseModel>> byServiceId;
};

// Lists keep their addresses for the whole run, so a list handed out shows the content of the latest fill.
Content& Current() {
    // Made on first use and afterwards only assigned to, never replaced as an object. Iterators
    // and element references into a list do not outlive a fill, but copied record pointers do.
    static Content content;
    return content;
}

// Gathers one load apart from the shared content, so readers never see a half-filled state.
// References are looked up among the records gathered here, not among those of the previous load.
class ContentBuilder {
public:
    // Makes one T per array element and skips the broken ones, so one bad record does not cost the
    // rest of its type. The list may be null for types that are reached only by service id.
    template <typename T>
    void Load(const engine::Json& records, const std::string& typeName, ModelList<T>* list) {
        if (!records.is_array()) {
            engine::Debug::LogErrorFormat("[DataEditor] {} is not an array of records; skipped", typeName);
            return;
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Names the record in logs by type and position, so the fourth song is "Song[3]".
            // Skipped records keep their number, so the path always matches the position in the
            // document.
            const std::string path = fmt::format("{}[{}]", typeName, i);
            // A new record for each element: when reading fails halfway, the half-filled one is
            // dropped before it is registered or listed.
            auto record = std::make_shared<T>();
            try {
                if (!records[i].is_object()) throw engine::JsonError::At(path, "expected a record object");
                engine::JsonReader(records[i], path).ReadValue(*record);
            } catch (const std::exception& error) {
                engine::Debug::LogErrorFormat("[DataEditor] Skipped {}: {}", path, error.what());
                continue;
            }
            // Registering does not decide about listing: a record whose service id repeats an
            // earlier one still goes into its list.
            Register(record, path);
            if (list) list->push_back(record);
        }
    }

    // Warns about every reference that will read as null.
    void CheckReferences() {
        ReferenceCheck check([this](const std::string& id) -> std::shared_ptr<const BaseModel> {
            const auto found = _content.byServiceId.find(id);
            return found == _content.byServiceId.end() ? nullptr : found->second;
        });
        // Walks the loaded records, not the id map, so records without a service id or with a
        // repeated one have their references checked too.
        for (const auto& [path, record] : _loaded) {
            // Must come before the record reports its references, so that a warning names the
            // right record.
            check.SetRecord(path);
            record->CheckReferences(check);
        }
    }

    // Handed out as mutable: the loaders fill its lists, and LoadFromJson moves it out at the end.
    Content& content() { return _content; }
    // Counts each registered record, those without a service id or with a repeated one included.
    std::size_t count() const { return _loaded.size(); }

private:
    // Takes the record as BaseModel because service ids share one map across types: a song and an
    // avatar with the same id collide.
    void Register(const std::shared_ptr<const BaseModel>& record, const std::string& path) {
        _loaded.emplace_back(path, record);
        // A record without a service id stays in its list but cannot be the target of a reference.
        if (record->ServiceId.empty()) return;
        // emplace leaves an existing entry alone, so the record loaded first keeps the id and the
        // later one can be reached only through its list.
        if (!_content.byServiceId.emplace(record->ServiceId, record).second)
            engine::Debug::LogWarningFormat(
                "[DataEditor] Repeated record id '{}' at {}; the first record is kept", record->ServiceId,
                path);
    }

    Content _content;
    std::vector<std::pair<std::string, std::shared_ptr<const BaseModel>>> _loaded;
};

using Loader = std::function<void(ContentBuilder&, const engine::Json&, const std::string&)>;

// Holds a pointer to a member of Content rather than a list, because the table is made once while
// each load brings its own Content. The pointer is applied to the builder's content when the
// loader runs.
template <typename T>
Loader Listed(ModelList<T> Content::*list) {
    return [list](ContentBuilder& builder, const engine::Json& records, const std::string& typeName) {
        builder.Load<T>(records, typeName, &(builder.content().*list));
    };
}

// Types reached only through references: kept for the lookup by service id.
template <typename T>
Loader Referenced() {
    // The null list makes Load register the records without listing them.
    return [](ContentBuilder& builder, const engine::Json& records, const std::string& typeName) {
        builder.Load<T>(records, typeName, nullptr);
    };
}

// Maps the top-level keys of a content document to loaders; the spelling must match exactly, case
// included. A new record type needs an entry here, or LoadFromJson ignores its records with a
// warning.
const std::unordered_map<std::string, Loader>& Loaders() {
    static const std::unordered_map<std::string, Loader> loaders = {
        {"Song", Listed(&Content::songs)},
        {"SongList", Listed(&Content::songLists)},
        {"Dancer", Listed(&Content::dancers)},
        {"DancerList", Listed(&Content::dancerLists)},
        {"Avatar", Listed(&Content::avatars)},
        {"Frame", Listed(&Content::frames)},
        {"BotName", Listed(&Content::botNames)},
        {"DefaultProfileData", Listed(&Content::defaultProfileData)},
        {"ProgressionTrack", Listed(&Content::progressionTracks)},
        {"DanceAnimation", Listed(&Content::danceAnimations)},
        {"VCamPreset", Listed(&Content::vCamPresets)},
        {"FTUERewards", Listed(&Content::ftueRewards)},
        {"SongEndRewards", Listed(&Content::songEndRewards)},
        {"CoinOffer", Listed(&Content::coinOffers)},
        {"FreeOffer", Listed(&Content::freeOffers)},
        {"GemOffer", Listed(&Content::gemOffers)},
        {"SpecialOffer", Listed(&Content::specialOffers)},
        {"ScoreConfig", Listed(&Content::scoreConfigs)},
        {"StreakConfig", Listed(&Content::streakConfigs)},
        {"GradeRankAccuracy", Listed(&Content::gradeRankAccuracies)},
        {"BonusScore", Listed(&Content::bonusScores)},
        {"MatchRule", Listed(&Content::matchRules)},
        {"BotConfig", Listed(&Content::botConfigs)},
        {"CareerPass", Listed(&Content::careerPasses)},
        {"ResourceItem", Referenced<ResourceItem>()},
        {"CoinResourceItem", Referenced<CoinResourceItem>()},
        {"GemResourceItem", Referenced<GemResourceItem>()},
        {"ExpResourceItem", Referenced<ExpResourceItem>()},
        {"AvatarResourceItem", Referenced<AvatarResourceItem>()},
        {"FrameResourceItem", Referenced<FrameResourceItem>()},
        {"DancerResourceItem", Referenced<DancerResourceItem>()},
        {"ProgressionLevel", Referenced<ProgressionLevel>()},
        {"SongEndRewardsRank", Referenced<SongEndRewardsRank>()},
        {"VCamItem", Referenced<VCamItem>()},
        {"VCamScaledPreset", Referenced<VCamScaledPreset>()},
        {"PassLevel", Referenced<PassLevel>()},
    };
    return loaders;
}

// Content should hold exactly one record of these types.
template <typename T>
void WarnUnlessSingle(const ModelList<T>& records, std::string_view typeName) {
    // Only warns: a load with none or several of these records still succeeds.
    if (records.empty())
        engine::Debug::LogWarningFormat("[DataEditor] Live content holds no {} record", typeName);
    else if (records.size() > 1)
        engine::Debug::LogWarningFormat("[DataEditor] Live content holds {} {} records; the first is used",
                                        records.size(), typeName);
}

// Gives the first record in loading order, the one WarnUnlessSingle says is used. The returned
// pointer shares ownership, so the record outlives a later fill.
template <typename T>
std::shared_ptr<const T> FirstOrNull(const ModelList<T>& records) {
    return records.empty() ? nullptr : records.front();
}

}  // namespace

// Returns false only when the text does not parse or is not an object. Unknown types and skipped
// records are logged and the load still returns true, so true does not mean that each record was
// taken.
bool DataEditor::LoadFromJson(std::string_view text) {
    engine::Json document;
    try {
        document = engine::JsonSerializer::Parse(text);
    } catch (const std::exception& error) {
        engine::Debug::LogErrorFormat("[DataEditor] Live content is not valid JSON: {}", error.what());
        return false;
    }
    if (!document.is_object()) {
        engine::Debug::LogError("[DataEditor] Live content must be a JSON object of record lists");
        return false;
    }

    ContentBuilder builder;
    for (auto it = document.begin(); it != document.end(); ++it) {
        const auto loader = Loaders().find(it.key());
        // A type this program does not know is passed over, so the other types in the document
        // still load.
        if (loader == Loaders().end()) {
            engine::Debug::LogWarningFormat("[DataEditor] Unknown record type '{}' ignored", it.key());
            continue;
        }
        loader->second(builder, it.value(), it.key());
    }
    // Has to wait until the loop is done: a career pass may name levels whose type comes later in
    // the document.
    builder.CheckReferences();
    WarnUnlessSingle(builder.content().songEndRewards, "SongEndRewards");
    WarnUnlessSingle(builder.content().ftueRewards, "FTUERewards");

    // Replaces the whole content and merges nothing: if the new document has no "Song" key, the
    // song list is empty afterwards. Past this line the builder's content is moved from and must
    // not be read, but count() still holds because it uses a separate list.
    Current() = std::move(builder.content());
    engine::Debug::LogFormat("[DataEditor] Loaded {} live-content records", builder.count());
    // Invoked after the replacement so that listeners read the new records. Failed loads and Clear
    // do not reach it.
    OnModelsWereRefreshed.Invoke();
    return true;
}

// Reads the whole file into memory and leaves the parsing, the replacement and the event to
// LoadFromJson.
bool DataEditor::LoadFromFile(const std::filesystem::path& path) {
    // A folder opens as a stream that reads nothing; ask for a regular file first.
    std::error_code error;
    std::ifstream file;
    // The overload with an error code reports a missing path as false instead of throwing, so the
    // file stays closed and the check below handles it. Binary mode hands the bytes on without
    // newline conversion.
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        engine::Debug::LogErrorFormat("[DataEditor] Cannot read live content file '{}'", path.string());
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty string, which is left for LoadFromJson to judge.
    text << file.rdbuf();
    if (file.bad()) {
        engine::Debug::LogErrorFormat("[DataEditor] Cannot read live content file '{}'", path.string());
        return false;
    }
    return LoadFromJson(text.str());
}

// Empties the lists and the id map in place and tells no listeners. Record pointers that callers
// still hold stay valid.
void DataEditor::Clear() {
    Current() = Content{};
}

// Searches listed and reference-only types alike, and returns the base type because the id does
// not tell which type it belongs to. An empty id finds nothing, as Register does not index it.
std::shared_ptr<const BaseModel> DataEditor::Find(const std::string& serviceId) {
    const auto& byId = Current().byServiceId;
    const auto found = byId.find(serviceId);
    return found == byId.end() ? nullptr : found->second;
}

// Like the list accessors below, returns a reference into the shared content without copying, so
// the caller sees later fills through it.
const ModelList<SongList>& DataEditor::SongLists() {
    return Current().songLists;
}
// The return type is looked up in the namespace, before the name enters DataEditor's scope, so it
// means the record type and not this method.
const ModelList<DefaultProfileData>& DataEditor::DefaultProfileData() {
    return Current().defaultProfileData;
}
const ModelList<Avatar>& DataEditor::Avatars() {
    return Current().avatars;
}
const ModelList<Dancer>& DataEditor::Dancers() {
    return Current().dancers;
}
const ModelList<ProgressionTrack>& DataEditor::ProgressionTracks() {
    return Current().progressionTracks;
}
const ModelList<Song>& DataEditor::Songs() {
    return Current().songs;
}
const ModelList<BotName>& DataEditor::BotNames() {
    return Current().botNames;
}
const ModelList<Frame>& DataEditor::Frames() {
    return Current().frames;
}
const ModelList<DancerList>& DataEditor::DancerLists() {
    return Current().dancerLists;
}
const ModelList<DanceAnimation>& DataEditor::DanceAnimations() {
    return Current().danceAnimations;
}
const ModelList<VCamPreset>& DataEditor::VCamPresets() {
    return Current().vCamPresets;
}
// Returns a record, not a list, and null when content holds none, so callers must check it.
std::shared_ptr<const FTUERewards> DataEditor::FTUERewards() {
    return FirstOrNull(Current().ftueRewards);
}
std::shared_ptr<const SongEndRewards> DataEditor::SongEndRewards() {
    return FirstOrNull(Current().songEndRewards);
}
// The nested groups hold no data of their own; they read the same shared content and are refilled
// or cleared along with it.
const ModelList<CoinOffer>& DataEditor::Shop::CoinOffers() {
    return Current().coinOffers;
}
const ModelList<FreeOffer>& DataEditor::Shop::FreeOffers() {
    return Current().freeOffers;
}
const ModelList<GemOffer>& DataEditor::Shop::GemOffers() {
    return Current().gemOffers;
}
const ModelList<SpecialOffer>& DataEditor::Shop::SpecialOffers() {
    return Current().specialOffers;
}
const ModelList<ScoreConfig>& DataEditor::ScoreSystem::ScoreConfigs() {
    return Current().scoreConfigs;
}
const ModelList<StreakConfig>& DataEditor::ScoreSystem::StreakConfigs() {
    return Current().streakConfigs;
}
const ModelList<GradeRankAccuracy>& DataEditor::ScoreSystem::GradeRankAccuracies() {
    return Current().gradeRankAccuracies;
}
const ModelList<BonusScore>& DataEditor::ScoreSystem::BonusScores() {
    return Current().bonusScores;
}
const ModelList<MatchRule>& DataEditor::BotSystem::MatchRules() {
    return Current().matchRules;
}
const ModelList<BotConfig>& DataEditor::BotSystem::BotConfigs() {
    return Current().botConfigs;
}
// In the return type CareerPass is the record, while after DataEditor:: it is the group that holds
// this accessor.
const ModelList<CareerPass>& DataEditor::CareerPass::CareerPasses() {
    return Current().careerPasses;
}

}  // namespace LiveContent
