#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Events/Event.h"

namespace LiveContent {

class BaseModel;
class Song;
class SongList;
class DefaultProfileData;
class Avatar;
class Dancer;
class ProgressionTrack;
class BotName;
class Frame;
class DancerList;
class DanceAnimation;
class VCamPreset;
class FTUERewards;
class SongEndRewards;
class CoinOffer;
class FreeOffer;
class GemOffer;
class SpecialOffer;
class ScoreConfig;
class StreakConfig;
class GradeRankAccuracy;
class BonusScore;
class MatchRule;
class BotConfig;
class CareerPass;

template <typename T>
using ModelList = std::vector<std::shared_ptr<const T>>;

// The registry of live-content records, filled from a live-content JSON document. The document is one
// object with an array of records per record type name ("Song", "CoinResourceItem", ...); each record carries
// its service id under "uid", its members under their camelCase keys and its references as service ids
// under "ref" + the member name.
//
// Lists are empty until the first fill. Each fill replaces every list with new records and raises
// OnModelsWereRefreshed; records already handed out keep their values. A document that cannot be read
// leaves the current content as it is.
class DataEditor {
public:
    static const ModelList<SongList>& SongLists();
    static const ModelList<LiveContent::DefaultProfileData>& DefaultProfileData();
    static const ModelList<Avatar>& Avatars();
    static const ModelList<Dancer>& Dancers();
    static const ModelList<ProgressionTrack>& ProgressionTracks();
    static const ModelList<Song>& Songs();
    static const ModelList<BotName>& BotNames();
    static const ModelList<Frame>& Frames();
    static const ModelList<DancerList>& DancerLists();
    static const ModelList<DanceAnimation>& DanceAnimations();
    static const ModelList<VCamPreset>& VCamPresets();
    // The single records; null until content holding one is loaded.
    static std::shared_ptr<const LiveContent::FTUERewards> FTUERewards();
    static std::shared_ptr<const LiveContent::SongEndRewards> SongEndRewards();

    struct Shop {
        static const ModelList<CoinOffer>& CoinOffers();
        static const ModelList<FreeOffer>& FreeOffers();
        static const ModelList<GemOffer>& GemOffers();
        static const ModelList<SpecialOffer>& SpecialOffers();
    };
    struct ScoreSystem {
        static const ModelList<ScoreConfig>& ScoreConfigs();
        static const ModelList<StreakConfig>& StreakConfigs();
        static const ModelList<GradeRankAccuracy>& GradeRankAccuracies();
        static const ModelList<BonusScore>& BonusScores();
    };
    struct BotSystem {
        static const ModelList<MatchRule>& MatchRules();
        static const ModelList<BotConfig>& BotConfigs();
    };
    struct CareerPass {
        static const ModelList<LiveContent::CareerPass>& CareerPasses();
    };

    // Raised after every fill.
    static inline engine::Event<> OnModelsWereRefreshed;

    // Fills the registry from a document. A document that is not valid JSON or not an object is a logged
    // error and changes nothing (false). Records that cannot be read are skipped with an error naming them.
    static bool LoadFromJson(std::string_view text);
    // The same from a file; an unreadable file is a logged error and changes nothing.
    static bool LoadFromFile(const std::filesystem::path& path);
    // Back to the empty registry of start-up (no event).
    static void Clear();

    // The record with this service id, of any type; null when there is none.
    static std::shared_ptr<const BaseModel> Find(const std::string& serviceId);
};

}  // namespace LiveContent
