#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
#include "profile/Config/DataEditor.h"
#include "profile/Config/DefaultProfileData.h"
#include "profile/Config/ExpResourceItem.h"
#include "profile/Config/FTUERewards.h"
#include "profile/Config/Frame.h"
#include "profile/Config/FrameResourceItem.h"
#include "profile/Config/FreeOffer.h"
#include "profile/Config/GemOffer.h"
#include "profile/Config/GemResourceItem.h"
#include "profile/Config/GradeRankAccuracy.h"
#include "profile/Config/HitAccuracy.h"
#include "profile/Config/MatchRule.h"
#include "profile/Config/PassLevel.h"
#include "profile/Config/ProgressionLevel.h"
#include "profile/Config/ProgressionTrack.h"
#include "profile/Config/Rarity.h"
#include "profile/Config/ResourceType.h"
#include "profile/Config/ScoreConfig.h"
#include "profile/Config/Song.h"
#include "profile/Config/SongDifficulty.h"
#include "profile/Config/SongEndRewards.h"
#include "profile/Config/SongEndRewardsRank.h"
#include "profile/Config/SongList.h"
#include "profile/Config/SpecialOffer.h"
#include "profile/Config/StreakConfig.h"
#include "profile/Config/VCamItem.h"
#include "profile/Config/VCamPreset.h"
#include "profile/Config/VCamScaledPreset.h"

// The game's one door to live content: the registry's lists, lookups by id through indexes built on first
// use, the single records and the server time. Lists are empty until content is loaded (DataEditor).
//
// An index is built once, from its list at that moment, and kept: after a refill, lookups keep answering
// with the records of the first build while the list properties show the refilled lists.
class BalancyDataBinding {
public:
    template <typename T>
    using List = LiveContent::ModelList<T>;
    template <typename T>
    using Record = std::shared_ptr<const T>;

    static const List<LiveContent::DefaultProfileData>& DefaultProfileData();
    static const List<LiveContent::Dancer>& Dancers();
    static const List<LiveContent::DancerList>& DancerLists();
    static const List<LiveContent::Song>& Songs();
    static const List<LiveContent::SongList>& SongLists();
    static const List<LiveContent::Avatar>& Avatars();
    static const List<LiveContent::Frame>& Frames();
    static const List<LiveContent::CoinOffer>& CoinOffers();
    static const List<LiveContent::GemOffer>& GemOffers();
    static const List<LiveContent::SpecialOffer>& SpecialOffers();
    static const List<LiveContent::FreeOffer>& FreeOffers();
    static const List<LiveContent::DanceAnimation>& DanceAnimations();
    static const List<LiveContent::ScoreConfig>& ScoreConfigs();
    static const List<LiveContent::StreakConfig>& StreakConfigs();
    static const List<LiveContent::ProgressionTrack>& ProgressionTracks();
    static const List<LiveContent::BotConfig>& BotConfigs();
    static const List<LiveContent::BonusScore>& BonusScores();
    static const List<LiveContent::GradeRankAccuracy>& GradeRankAccuracies();
    static const List<LiveContent::MatchRule>& MatchRules();
    static const List<LiveContent::BotName>& BotNames();
    static const List<LiveContent::CareerPass>& CareerPasses();

    // Null when content holds no such record.
    static Record<LiveContent::SongEndRewards> SongEndRewards();
    static Record<LiveContent::FTUERewards> FTUECongratsRewards();

    // Null when no record has the key.
    static Record<LiveContent::Dancer> GetDancer(const std::string& id);
    static Record<LiveContent::DancerList> GetDancerList(const std::string& id);
    static Record<LiveContent::Song> GetSong(const std::string& id);
    static Record<LiveContent::SongList> GetSongList(const std::string& id);
    static Record<LiveContent::Avatar> GetAvatar(const std::string& id);
    static Record<LiveContent::Frame> GetFrame(const std::string& id);
    static Record<LiveContent::CoinOffer> GetCoinOffer(const std::string& id);
    static Record<LiveContent::GemOffer> GetGemOffer(const std::string& id);
    static Record<LiveContent::SpecialOffer> GetSpecialOffer(const std::string& id);
    static Record<LiveContent::FreeOffer> GetFreeOffer(const std::string& id);
    static Record<LiveContent::DanceAnimation> GetDanceAnimation(const std::string& id);
    static Record<LiveContent::ProgressionTrack> GetProgressionTrack(const std::string& id);
    static Record<LiveContent::BotConfig> GetBotConfig(const std::string& botId);
    static Record<LiveContent::BonusScore> GetBonusScore(const std::string& tile);
    static Record<LiveContent::GradeRankAccuracy> GetGradeRankAccuracy(const std::string& rankName);
    static Record<LiveContent::CareerPass> GetCareerPass(const std::string& id);

    // The Value of the record with this Key; none when there is none.
    static std::optional<std::string> GetDefaultProfileData(const std::string& key);
    // The value read as a whole 32-bit number (optional sign, optional surrounding white space);
    // defaultValue when the key is absent, or (with a warning) when its value is not such a number.
    static int32_t GetDefaultProfileDataInt(const std::string& key, int32_t defaultValue);

    // The debug panel's song-list override when it names a list, else the remote configuration's
    // song_list_id (returned even when it names no list).
    static std::string CurrentSongListId();
    // The same with the dancer lists and dancer_list_id.
    static std::string CurrentDancerListId();
    // GetSongList(CurrentSongListId()); null when it names no list.
    static Record<LiveContent::SongList> MainSongList();
    // The dancers of the current dancer list, resolved anew on each call; empty (with a warning) when the
    // current id names no list.
    static List<LiveContent::Dancer> MainDancerList();

    // The live-operations server time in whole seconds since the Unix epoch.
    static uint64_t GetCurrentTime();

    // Drops every index so the next lookups build them anew from the current lists. The game never calls
    // it (indexes live for the run); tests and tools that load content afresh do.
    static void ResetIndexes();

private:
    template <typename T>
    using Index = std::optional<std::unordered_map<std::string, Record<T>>>;

    static inline Index<LiveContent::DefaultProfileData> _defaultProfileDataDict;
    static inline Index<LiveContent::Dancer> _dancerDict;
    static inline Index<LiveContent::DancerList> _dancerListDict;
    static inline Index<LiveContent::Song> _songDict;
    static inline Index<LiveContent::SongList> _songListDict;
    static inline Index<LiveContent::Avatar> _avatarDict;
    static inline Index<LiveContent::Frame> _frameDict;
    static inline Index<LiveContent::CoinOffer> _coinOfferDict;
    static inline Index<LiveContent::GemOffer> _gemOfferDict;
    static inline Index<LiveContent::SpecialOffer> _specialOfferDict;
    static inline Index<LiveContent::FreeOffer> _freeResourceItemDict;
    static inline Index<LiveContent::DanceAnimation> _danceAnimationDict;
    static inline Index<LiveContent::ProgressionTrack> _progressionTrackDict;
    static inline Index<LiveContent::BotConfig> _botConfigDict;
    static inline Index<LiveContent::BonusScore> _bonusScoreDict;
    static inline Index<LiveContent::GradeRankAccuracy> _gradeRankAccuracyDict;
    static inline Index<LiveContent::CareerPass> _careerPassDict;
};
