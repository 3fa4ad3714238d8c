#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Events/Event.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Config/Dancer.h"
#include "profile/Config/Song.h"
#include "profile/Config/SongDifficulty.h"
#include "profile/Profile/Progression/SeenState.h"
#include "profile/Profile/Progression/UnlockedAvatar.h"
#include "profile/Profile/Progression/UnlockedDancer.h"
#include "profile/Profile/Progression/UnlockedFrame.h"
#include "profile/Profile/Progression/UnlockedSong.h"
#include "profile/Sorvane/Profile/DailyCounter.h"
#include "profile/Sorvane/Profile/ProfileListWrapper.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

class Profile;
class LocalResourceItem;

// Who the player is, what the player owns and how the player's matches went, plus the badges of the dancer
// list, song list, all-songs tab, profile and rename button. An empty name, avatar, frame or dancer id is
// "none" and is stored as null. Owned entries are only ever added.
class ProgressionSection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    class FinishSongTask;
    class UnlockDancerTask;
    class UnlockSongTask;

    using ItemList = std::vector<LocalResourceItem>;
    template <typename T>
    using View = Sorvane::Profile::ProfileListWrapper<T>;

    ProgressionSection();
    // The id views refer to this section's own lists.
    ProgressionSection(const ProgressionSection&) = delete;
    ProgressionSection& operator=(const ProgressionSection&) = delete;

    static inline engine::Event<> OnInitialized;
    static inline engine::Event<const std::string&> OnUserNameChanged;
    static inline engine::Event<const std::string&> OnAvatarChanged;
    static inline engine::Event<const std::string&> OnFrameChanged;
    static inline engine::Event<const std::string&> OnDancerUnlocked;
    static inline engine::Event<const std::string&> OnSongUnlocked;

    // Fills what a new player gets (name, dancer, the free content), sets the badges of unseen things and
    // saves when anything was added, or when the frame had to be chosen.
    void Initialize() override;

    // The current level index of the career pass "default", plus one; 1 without that pass.
    int32_t Level() const;
    bool IsDancerUnlocked(const std::string& dancerId) const;
    bool IsSongUnlocked(const std::string& songId) const;
    bool IsAvatarUnlocked(const std::string& avatarId) const;
    bool IsFrameUnlocked(const std::string& frameId) const;
    bool IsSongPlayed(const std::string& songId) const;
    // 0 for a song not owned.
    int32_t GetBestScore(const std::string& songId) const;
    bool CanRenameForFree() const;
    // Tutorial songs have ids starting with "20".
    static bool IsFTUESong(const std::string& songId);
    // The first tutorial song of the main song list (the solo one), or null.
    static std::shared_ptr<const LiveContent::Song> GetFTUESong();
    // The last tutorial song of the main song list (the first match against bots), or null.
    static std::shared_ptr<const LiveContent::Song> GetFTUEPvpSong();
    std::shared_ptr<const LiveContent::Song> GetFirstUnlockedSong() const;
    // A random owned, visible song of the main song list (of the difficulty, when given), or null.
    std::shared_ptr<const LiveContent::Song> GetRandomUnlockedSong(
        std::optional<LiveContent::SongDifficulty> difficulty = std::nullopt) const;

    // The rewards of a finished match; the task saves.
    std::shared_ptr<FinishSongTask> FinishSong(const std::string& songId, int32_t rank,
                                               bool isFirstTimeTutorial);
    // Purchases; the tasks check the price and save.
    std::shared_ptr<UnlockDancerTask> UnlockDancer(const std::string& dancerId);
    std::shared_ptr<UnlockSongTask> UnlockSong(const std::string& songId);

    // Each of these saves. The equipped dancer, avatar and frame may name things not owned (yet).
    void EquipDancer(const LiveContent::Dancer& dancer);
    void SetAvatar(const std::string& avatarId, const std::string& typeOpen);
    void SetFrame(const std::string& frameId, const std::string& typeOpen);
    // An invalid name changes nothing and answers the rule's message; a valid one is taken even with no
    // free renames left.
    bool TryRename(const std::string& newName, const std::string& typeOpen, std::string& errorMessage);
    void UpdateWinStreak();
    void UpdateLoseStreak();
    void UpdateMatchCount();
    // Saves only when the id was new.
    void AddSongToPlayedList(const std::string& songId);
    // Ignores an empty id or a negative score; otherwise saves, also when the best stays.
    void UpdateBestScore(const std::string& songId, int32_t score);
    // Each saves only when the entry is owned.
    void MarkDancerSeen(const std::string& dancerId);
    void MarkAvatarSeen(const std::string& avatarId);
    void MarkFrameSeen(const std::string& frameId);

    // In memory only; the next save keeps them.
    void UpdateLastInterstitialAdTime(int32_t time);
    // Owns a live song that costs nothing.
    void CheckUnlockFreeSong(const std::string& songId);
    // Rewards that unlock, called by the inventory.
    void UnlockDancerByResourceItem(const std::string& dancerId);
    void UnlockAvatarByResourceItem(const std::string& id);
    void UnlockFrameByResourceItem(const std::string& id);
    static void TriggerDancerUnlocked(const std::string& dancerId);
    static void TriggerSongUnlocked(const std::string& songId);

    // Every lookup and addition goes through these, so index and stored list stay in step.
    View<UnlockedDancer>& UnlockedDancers() { return *_unlockedDancersView; }
    View<UnlockedSong>& UnlockedSongs() { return *_unlockedSongsView; }
    View<UnlockedAvatar>& UnlockedAvatars() { return *_unlockedAvatarsView; }
    View<UnlockedFrame>& UnlockedFrames() { return *_unlockedFramesView; }
    const View<UnlockedDancer>& UnlockedDancers() const { return *_unlockedDancersView; }
    const View<UnlockedSong>& UnlockedSongs() const { return *_unlockedSongsView; }
    const View<UnlockedAvatar>& UnlockedAvatars() const { return *_unlockedAvatarsView; }
    const View<UnlockedFrame>& UnlockedFrames() const { return *_unlockedFramesView; }

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    std::string UserName;
    std::string UserAvatar;
    std::string UserFrame;
    std::string CurrentDancer;
    int32_t WinStreak = 0;
    int32_t LoseStreak = 0;
    int32_t GameEndCount = 0;
    int32_t RenameFreeTimesRemaining = 2;
    std::vector<std::string> SongPlayedList;
    int32_t LastInterstitialAdTime = 0;
    // Null until the first initialisation.
    std::shared_ptr<Sorvane::Profile::DailyCounter> InterstitialAdDailyCounter;
    std::shared_ptr<SeenState> DancerListSeenState;
    std::shared_ptr<SeenState> SongListSeenState;
    std::shared_ptr<SeenState> AllSongsSeenState;
    std::shared_ptr<SeenState> ProfileSeenState;
    std::shared_ptr<SeenState> ProfileRenameSeenState;

private:
    std::shared_ptr<ProgressionSection> Self();
    void SaveProfile() const;
    void BuildViews();
    // The two profile-change events of a rename, avatar or frame change.
    void LogProfileChange(const std::string& prefix, const std::string& before, const std::string& after,
                          const std::string& typeOpen) const;

    std::vector<std::shared_ptr<UnlockedDancer>> _unlockedDancers;
    std::vector<std::shared_ptr<UnlockedSong>> _unlockedSongs;
    std::vector<std::shared_ptr<UnlockedAvatar>> _unlockedAvatars;
    std::vector<std::shared_ptr<UnlockedFrame>> _unlockedFrames;
    std::unique_ptr<View<UnlockedDancer>> _unlockedDancersView;
    std::unique_ptr<View<UnlockedSong>> _unlockedSongsView;
    std::unique_ptr<View<UnlockedAvatar>> _unlockedAvatarsView;
    std::unique_ptr<View<UnlockedFrame>> _unlockedFramesView;
};
