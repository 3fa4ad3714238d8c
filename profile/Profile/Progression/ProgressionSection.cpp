/*
 * Keeps the player's identity, unlocks, streaks, scores and seen marks, and brings them in line
 * with the live content at start. Initialize fills gaps in loaded data, grants free content and
 * saves once if anything changed. Unlock lists are reached through views that are built from them,
 * so the views are rebuilt after each load. Setters called by the player save at once and then
 * tell their listeners, while rewards arriving from the inventory change the lists without saving.
 * Finishing a song and buying a song or dancer are handed out as tasks.
 */
#include "profile/Profile/Progression/ProgressionSection.h"

#include <algorithm>

#include <fmt/format.h>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/FinishSongTask.h"
#include "profile/Profile/Progression/NameValidator.h"
#include "profile/Profile/Progression/UnlockDancerTask.h"
#include "profile/Profile/Progression/UnlockSongTask.h"
#include "profile/Profile/Tutorial/TutorialSection.h"
#include "profile/Sorvane/Utils/CountExtensions.h"
#include "profile/Sorvane/Utils/ListExtensions.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

using Keltonar::Vantrel::BadgeNotification;
using Sorvane::Utils::CountExtensions;
using Sorvane::Utils::ListExtensions;

namespace {

// The entry's id is appended to these prefixes. Setting and clearing a badge must use the same
// prefix, or the badge would stay lit.
constexpr const char* DancerBadge = "dancers/unseen/";
constexpr const char* AvatarBadge = "avatars/unseen/";
constexpr const char* FrameBadge = "frames/unseen/";

// An unset text is stored as null, not as an empty string.
engine::Json NullableText(const std::string& text) {
    return text.empty() ? engine::Json(nullptr) : engine::Json(text);
}

template <typename TRecord>
bool IsFree(const TRecord& record) {
    // Free means that the record lists no cost at all.
    return record.UnlockCost().empty();
}

// Creates a missing seen state and starts it on its badge path.
void InitSeenState(std::shared_ptr<SeenState>& state, const char* path) {
    if (!state) state = std::make_shared<SeenState>();
    // Runs for loaded states too, not just for new ones.
    state->Init(path);
}

// A null list reads as an empty one; null records are skipped by the callers.
std::vector<std::shared_ptr<const LiveContent::Song>> MainSongs() {
    const auto list = BalancyDataBinding::MainSongList();
    return list ? list->Songs() : std::vector<std::shared_ptr<const LiveContent::Song>>{};
}

// Marks the owned entry seen and clears its badge; false when not owned.
template <typename T>
bool MarkSeen(Sorvane::Profile::ProfileListWrapper<T>& view, const std::string& id, const char* badge) {
    // An id that is not owned changes nothing, and the false result lets the callers skip the
    // save.
    const auto entry = view.TryGet(id);
    if (!entry) return false;
    entry->MarkSeen();
    BadgeNotification::Clear(badge + id);
    return true;
}

template <typename T>
void SetUnseenBadges(const Sorvane::Profile::ProfileListWrapper<T>& view, const char* badge) {
    for (const auto& entry : view.GetAll())
        if (entry && !entry->IsSeen) BadgeNotification::Set(badge + entry->Id, 1);
}

}  // namespace

ProgressionSection::ProgressionSection() {
    // Gives a section that is never read from JSON its views as well.
    BuildViews();
}

void ProgressionSection::Initialize() {
    // Set by each repair below, so that all of them share the single save at the end.
    bool changed = false;
    InitSeenState(DancerListSeenState, "dancer_list/unseen");
    InitSeenState(SongListSeenState, "song_list/unseen");
    InitSeenState(AllSongsSeenState, "all_songs/unseen");
    InitSeenState(ProfileSeenState, "profile/unseen");
    InitSeenState(ProfileRenameSeenState, "profile_rename/unseen");
    if (!InterstitialAdDailyCounter)
        InterstitialAdDailyCounter = std::make_shared<Sorvane::Profile::DailyCounter>();

    if (UserName.empty()) {
        // Range's upper bound is exclusive: 1000 to 9998.
        UserName = fmt::format("Player#{}", engine::Random::Range(1000, 9999));
        changed = true;
    }
    // An avatar in use counts as owned, even when the saved list lacks it. This must come before
    // the fallback further down, which would otherwise replace the player's choice. It is added as
    // seen because the player already uses it.
    if (!UserAvatar.empty() && !IsAvatarUnlocked(UserAvatar)) {
        UnlockedAvatars().Add(std::make_shared<UnlockedAvatar>(UserAvatar, true));
        changed = true;
    }
    // The same repair for the frame.
    if (!UserFrame.empty() && !IsFrameUnlocked(UserFrame)) {
        UnlockedFrames().Add(std::make_shared<UnlockedFrame>(UserFrame, true));
        changed = true;
    }
    if (CurrentDancer.empty()) {
        // When live content gives no default, the dancer stays empty and the next step is skipped.
        if (const auto dancer = BalancyDataBinding::GetDefaultProfileData("dancer");
            dancer && !dancer->empty()) {
            CurrentDancer = *dancer;
            changed = true;
        } else {
            engine::Debug::LogError("[ProgressionSection] Live content names no default dancer");
        }
    }
    // The starting dancer shows its badge until the player has looked at it.
    if (!CurrentDancer.empty() && !IsDancerUnlocked(CurrentDancer)) {
        UnlockedDancers().Add(std::make_shared<UnlockedDancer>(CurrentDancer, false));
        changed = true;
    }
    // Grants free dancers that the player lacks, including those added to the live content since
    // the last start. They are added as seen and raise no badge.
    for (const auto& dancer : BalancyDataBinding::MainDancerList()) {
        if (!dancer || !IsFree(*dancer) || IsDancerUnlocked(dancer->Id)) continue;
        UnlockedDancers().Add(std::make_shared<UnlockedDancer>(dancer->Id, true));
        changed = true;
    }
    // Sets the badges again from the saved seen marks. The free avatars and frames added further
    // down are already marked seen, so they need no badge and can follow this step.
    SetUnseenBadges(UnlockedDancers(), DancerBadge);
    SetUnseenBadges(UnlockedAvatars(), AvatarBadge);
    SetUnseenBadges(UnlockedFrames(), FrameBadge);
    for (const auto& song : MainSongs()) {
        // FTUE songs are left out even when free; they become owned when UpdateBestScore records a
        // score.
        if (!song || !IsFree(*song) || IsSongUnlocked(song->Id) || IsFTUESong(song->Id)) continue;
        UnlockedSongs().Add(std::make_shared<UnlockedSong>(song->Id, 0));
        changed = true;
    }

    std::string firstFreeAvatar;
    for (const auto& avatar : BalancyDataBinding::Avatars()) {
        if (!avatar || !IsFree(*avatar)) continue;
        // Noted before the ownership test, so that an avatar the player already owns can still
        // serve as the fallback.
        if (firstFreeAvatar.empty()) firstFreeAvatar = avatar->Id;
        if (IsAvatarUnlocked(avatar->Id)) continue;
        UnlockedAvatars().Add(std::make_shared<UnlockedAvatar>(avatar->Id, true));
        changed = true;
    }
    // An avatar that was set has been added to the list above, so this picks one for a player who
    // has none. Without a free avatar in the live content it stays empty.
    if (UserAvatar.empty() || !IsAvatarUnlocked(UserAvatar)) {
        UserAvatar = firstFreeAvatar;
        changed = true;
    }

    std::string firstFreeFrame;
    for (const auto& frame : BalancyDataBinding::Frames()) {
        if (!frame || !IsFree(*frame)) continue;
        // As with avatars, the first free frame is the fallback whether or not it is owned
        // already.
        if (firstFreeFrame.empty()) firstFreeFrame = frame->Id;
        if (IsFrameUnlocked(frame->Id)) continue;
        UnlockedFrames().Add(std::make_shared<UnlockedFrame>(frame->Id, true));
        changed = true;
    }
    if (UserFrame.empty() || !IsFrameUnlocked(UserFrame)) {
        UserFrame = firstFreeFrame;
        changed = true;
    }
    // Saved before the event, so listeners run after the repaired state has been handed to the
    // save.
    if (changed) SaveProfile();
    OnInitialized.Invoke();
}

// The pass counts levels from index 0 and the player sees them from 1, so index 0 is level 1.
// Without a profile or pass the answer is 1 as well.
int32_t ProgressionSection::Level() const {
    const auto& profile = Profile();
    if (!profile || !profile->CareerPass) return 1;
    return profile->CareerPass->GetCurrentLevelIndex(CareerPassSection::DefaultPassId) + 1;
}

bool ProgressionSection::IsDancerUnlocked(const std::string& dancerId) const {
    return UnlockedDancers().Contains(dancerId);
}

bool ProgressionSection::IsSongUnlocked(const std::string& songId) const {
    return UnlockedSongs().Contains(songId);
}

bool ProgressionSection::IsAvatarUnlocked(const std::string& avatarId) const {
    // An empty id stands for "none chosen" and is never owned.
    return !avatarId.empty() && UnlockedAvatars().Contains(avatarId);
}

bool ProgressionSection::IsFrameUnlocked(const std::string& frameId) const {
    return !frameId.empty() && UnlockedFrames().Contains(frameId);
}

bool ProgressionSection::IsSongPlayed(const std::string& songId) const {
    return std::find(SongPlayedList.begin(), SongPlayedList.end(), songId) != SongPlayedList.end();
}

int32_t ProgressionSection::GetBestScore(const std::string& songId) const {
    // The result 0 covers an empty id, a song not owned and a song owned without a score; callers
    // that need to tell them apart must ask IsSongUnlocked.
    if (songId.empty()) return 0;
    const auto song = UnlockedSongs().TryGet(songId);
    return song ? song->BestScore : 0;
}

bool ProgressionSection::CanRenameForFree() const {
    return RenameFreeTimesRemaining > 0;
}

bool ProgressionSection::IsFTUESong(const std::string& songId) {
    // Decided by the id's first two characters alone: "2001" is an FTUE song, "1020" is not.
    return songId.starts_with("20");
}

// The first FTUE song in the order of the main list, or null when there is none.
std::shared_ptr<const LiveContent::Song> ProgressionSection::GetFTUESong() {
    for (const auto& song : MainSongs())
        if (song && IsFTUESong(song->Id)) return song;
    return nullptr;
}

// The last FTUE song of the list. With ids 2001, 1001 and 2002, GetFTUESong returns 2001 and this
// returns 2002; with a single FTUE song both return the same one.
std::shared_ptr<const LiveContent::Song> ProgressionSection::GetFTUEPvpSong() {
    std::shared_ptr<const LiveContent::Song> last;
    for (const auto& song : MainSongs())
        if (song && IsFTUESong(song->Id)) last = song;
    return last;
}

// "First" follows the order of the main list, not the order in which the player unlocked songs.
// Hidden songs are not skipped here, unlike in the random choice.
std::shared_ptr<const LiveContent::Song> ProgressionSection::GetFirstUnlockedSong() const {
    for (const auto& song : MainSongs())
        if (song && IsSongUnlocked(song->Id)) return song;
    return nullptr;
}

std::shared_ptr<const LiveContent::Song> ProgressionSection::GetRandomUnlockedSong(
    std::optional<LiveContent::SongDifficulty> difficulty) const {
    // Every candidate draws a number and the lowest wins, the earlier one on a tie.
    std::shared_ptr<const LiveContent::Song> chosen;
    // Not compared until a song has been chosen, so its starting value has no effect.
    float lowest = 0;
    for (const auto& song : MainSongs()) {
        // Draws are made for songs that can be chosen, so hidden or locked ones do not influence
        // the odds. If none passes these tests, the result is null.
        if (!song || !IsSongUnlocked(song->Id) || song->Hidden) continue;
        if (difficulty && song->Difficulty != *difficulty) continue;
        const float draw = engine::Random::value();
        // With draws of 0.7, 0.2 and 0.5, the second song replaces the first and the third is
        // passed over. One pass is enough, without a separate list of candidates.
        if (chosen && draw >= lowest) continue;
        chosen = song;
        lowest = draw;
    }
    return chosen;
}

std::shared_ptr<ProgressionSection::FinishSongTask> ProgressionSection::FinishSong(const std::string& songId,
                                                                                   int32_t rank,
                                                                                   bool isFirstTimeTutorial) {
    // Creates the task and grants nothing yet; the rewards are given when the caller proceeds with
    // it.
    return std::make_shared<FinishSongTask>(Self(), songId, rank, isFirstTimeTutorial);
}

std::shared_ptr<ProgressionSection::UnlockDancerTask> ProgressionSection::UnlockDancer(
    const std::string& dancerId) {
    // Like FinishSong, this changes nothing until the task is carried out.
    return std::make_shared<UnlockDancerTask>(Self(), dancerId);
}

std::shared_ptr<ProgressionSection::UnlockSongTask> ProgressionSection::UnlockSong(
    const std::string& songId) {
    return std::make_shared<UnlockSongTask>(Self(), songId);
}

void ProgressionSection::EquipDancer(const LiveContent::Dancer& dancer) {
    CurrentDancer = dancer.Id;
    SaveProfile();
}

void ProgressionSection::SetAvatar(const std::string& avatarId, const std::string& typeOpen) {
    // Copied before the change, because the log below needs both values.
    const std::string old = UserAvatar;
    UserAvatar = avatarId;
    SaveProfile();
    LogProfileChange("avatar:", old, avatarId, typeOpen);
    // Listeners come last, so they see the new avatar in place and the save already requested.
    OnAvatarChanged.Invoke(avatarId);
}

// Takes the same steps in the same order as SetAvatar.
void ProgressionSection::SetFrame(const std::string& frameId, const std::string& typeOpen) {
    const std::string old = UserFrame;
    UserFrame = frameId;
    SaveProfile();
    LogProfileChange("frame:", old, frameId, typeOpen);
    OnFrameChanged.Invoke(frameId);
}

bool ProgressionSection::TryRename(const std::string& newName, const std::string& typeOpen,
                                   std::string& errorMessage) {
    const auto result = NameValidator::Validate(newName);
    // A refused name changes nothing: no free rename is used, nothing is saved and no event is
    // raised. The reason is left in errorMessage.
    if (result != NameValidator::ValidationResult::Valid) {
        errorMessage = NameValidator::GetErrorMessage(result);
        return false;
    }
    const std::string old = UserName;
    UserName = newName;
    // The count stops at 0. A rename with none left still goes through here, so CanRenameForFree
    // has to be asked before the call, not after it.
    if (RenameFreeTimesRemaining > 0) --RenameFreeTimesRemaining;
    // The seen states are created in Initialize, so they may still be null before it has run.
    if (ProfileSeenState) ProfileSeenState->MarkSeen();
    if (ProfileRenameSeenState) ProfileRenameSeenState->MarkSeen();
    // The tutorial topic is marked before the save, so that one save carries the name, the count
    // and the topic together.
    if (const auto& profile = Profile(); profile && profile->Tutorial)
        profile->Tutorial->MarkTopicDone(TutorialTopic::ProfileRenamed);
    SaveProfile();
    LogProfileChange("name:", old, newName, typeOpen);
    OnUserNameChanged.Invoke(newName);
    // Clears a message left by an earlier refused attempt when the caller reuses the same string.
    errorMessage.clear();
    return true;
}

// One streak grows while the other returns to 0: after three losses, a win gives a win streak of 1
// and a lose streak of 0.
void ProgressionSection::UpdateWinStreak() {
    CountExtensions::Increment(WinStreak);
    LoseStreak = 0;
    SaveProfile();
}

void ProgressionSection::UpdateLoseStreak() {
    CountExtensions::Increment(LoseStreak);
    WinStreak = 0;
    SaveProfile();
}

void ProgressionSection::UpdateMatchCount() {
    CountExtensions::Increment(GameEndCount);
    SaveProfile();
}

void ProgressionSection::AddSongToPlayedList(const std::string& songId) {
    // Keeps each song once in the list and avoids a save when nothing changes.
    if (IsSongPlayed(songId)) return;
    SongPlayedList.push_back(songId);
    SaveProfile();
}

void ProgressionSection::UpdateBestScore(const std::string& songId, int32_t score) {
    // A score of 0 is accepted and is enough to make the song owned; a negative one is ignored.
    if (songId.empty() || score < 0) return;
    // A song with a recorded score is owned from then on (this is how the tutorial songs become owned).
    if (const auto song = UnlockedSongs().TryGet(songId))
        song->UpdateBestScore(score);
    else
        UnlockedSongs().Add(std::make_shared<UnlockedSong>(songId, score));
    SaveProfile();
}

void ProgressionSection::MarkDancerSeen(const std::string& dancerId) {
    // Saves just when the dancer is owned; an unknown id leaves the profile untouched.
    if (MarkSeen(UnlockedDancers(), dancerId, DancerBadge)) SaveProfile();
}

void ProgressionSection::MarkAvatarSeen(const std::string& avatarId) {
    if (MarkSeen(UnlockedAvatars(), avatarId, AvatarBadge)) SaveProfile();
}

void ProgressionSection::MarkFrameSeen(const std::string& frameId) {
    if (MarkSeen(UnlockedFrames(), frameId, FrameBadge)) SaveProfile();
}

void ProgressionSection::UpdateLastInterstitialAdTime(int32_t time) {
    // Does not save; the new time is written with the next save that something else asks for.
    LastInterstitialAdTime = time;
}

// Adds a free song with no score. Unlike the setters above it neither saves nor raises
// OnSongUnlocked, so a caller that needs either must do it.
void ProgressionSection::CheckUnlockFreeSong(const std::string& songId) {
    if (IsSongUnlocked(songId)) return;
    const auto song = BalancyDataBinding::GetSong(songId);
    if (!song || !IsFree(*song)) return;
    UnlockedSongs().Add(std::make_shared<UnlockedSong>(songId, 0));
}

void ProgressionSection::UnlockDancerByResourceItem(const std::string& dancerId) {
    // The inventory tests ownership first; an owned dancer is not announced twice.
    if (IsDancerUnlocked(dancerId) || !BalancyDataBinding::GetDancer(dancerId)) return;
    // Added before the event, so that listeners asking IsDancerUnlocked get true. The entry starts
    // unseen to match the badge set below.
    UnlockedDancers().Add(std::make_shared<UnlockedDancer>(dancerId, false));
    TriggerDancerUnlocked(dancerId);
    BadgeNotification::Set(DancerBadge + dancerId, 1);
}

void ProgressionSection::UnlockAvatarByResourceItem(const std::string& id) {
    // An id that the live content does not know is ignored, so the list gains no entry that could
    // not be shown. No save is made here, as this is part of a larger grant.
    if (IsAvatarUnlocked(id) || !BalancyDataBinding::GetAvatar(id)) return;
    UnlockedAvatars().Add(std::make_shared<UnlockedAvatar>(id, false));
    BadgeNotification::Set(AvatarBadge + id, 1);
}

void ProgressionSection::UnlockFrameByResourceItem(const std::string& id) {
    // The same rules as for avatars: owned or unknown ids are skipped, and a new frame starts
    // unseen with its badge.
    if (IsFrameUnlocked(id) || !BalancyDataBinding::GetFrame(id)) return;
    UnlockedFrames().Add(std::make_shared<UnlockedFrame>(id, false));
    BadgeNotification::Set(FrameBadge + id, 1);
}

void ProgressionSection::TriggerDancerUnlocked(const std::string& dancerId) {
    OnDancerUnlocked.Invoke(dancerId);
}

void ProgressionSection::TriggerSongUnlocked(const std::string& songId) {
    OnSongUnlocked.Invoke(songId);
}

// The keys are the saved format and must match those in ToJson; a renamed key would lose that part
// of existing saves.
void ProgressionSection::FromJson(const engine::JsonReader& reader) {
    reader.Read("user_name", UserName);
    reader.Read("user_avatar", UserAvatar);
    reader.Read("user_frame", UserFrame);
    reader.Read("current_dancer", CurrentDancer);
    // Null entries are dropped while reading the four unlock lists.
    ListExtensions::ReadSkippingNulls(reader, "unlocked_dancers", _unlockedDancers);
    ListExtensions::ReadSkippingNulls(reader, "unlocked_songs", _unlockedSongs);
    ListExtensions::ReadSkippingNulls(reader, "unlocked_avatars", _unlockedAvatars);
    ListExtensions::ReadSkippingNulls(reader, "unlocked_frames", _unlockedFrames);
    reader.Read("winStreak", WinStreak);
    reader.Read("loseStreak", LoseStreak);
    reader.Read("gameEndCount", GameEndCount);
    reader.Read("rename_free_times", RenameFreeTimesRemaining);
    reader.Read("song_played_list", SongPlayedList);
    reader.Read("last_interstitial_ad_time", LastInterstitialAdTime);
    reader.Read("interstitial_ad_daily_counter", InterstitialAdDailyCounter);
    reader.Read("dancer_list_seen_state", DancerListSeenState);
    reader.Read("song_list_seen_state", SongListSeenState);
    reader.Read("all_songs_seen_state", AllSongsSeenState);
    reader.Read("profile_seen_state", ProfileSeenState);
    reader.Read("profile_rename_seen_state", ProfileRenameSeenState);
    // Must stay after the lists have been read, because the views are made from them.
    BuildViews();
}

void ProgressionSection::ToJson(engine::JsonWriter& writer) const {
    // These four texts are written as null when unset, for example the dancer when the live
    // content named no default.
    writer.Write("user_name", NullableText(UserName));
    writer.Write("user_avatar", NullableText(UserAvatar));
    writer.Write("user_frame", NullableText(UserFrame));
    writer.Write("current_dancer", NullableText(CurrentDancer));
    writer.Write("unlocked_dancers", _unlockedDancers);
    writer.Write("unlocked_songs", _unlockedSongs);
    writer.Write("unlocked_avatars", _unlockedAvatars);
    writer.Write("unlocked_frames", _unlockedFrames);
    writer.Write("winStreak", WinStreak);
    writer.Write("loseStreak", LoseStreak);
    writer.Write("gameEndCount", GameEndCount);
    writer.Write("rename_free_times", RenameFreeTimesRemaining);
    writer.Write("song_played_list", SongPlayedList);
    writer.Write("last_interstitial_ad_time", LastInterstitialAdTime);
    writer.Write("interstitial_ad_daily_counter", InterstitialAdDailyCounter);
    writer.Write("dancer_list_seen_state", DancerListSeenState);
    writer.Write("song_list_seen_state", SongListSeenState);
    writer.Write("all_songs_seen_state", AllSongsSeenState);
    writer.Write("profile_seen_state", ProfileSeenState);
    writer.Write("profile_rename_seen_state", ProfileRenameSeenState);
}

std::shared_ptr<ProgressionSection> ProgressionSection::Self() {
    // The section must be owned by a shared_ptr, as it is when Profile makes it; otherwise
    // shared_from_this throws. The static cast holds because the object is a ProgressionSection.
    return std::static_pointer_cast<ProgressionSection>(shared_from_this());
}

void ProgressionSection::SaveProfile() const {
    // Without a profile there is nothing to save to, so the change stays in memory and no error is
    // raised.
    if (const auto& profile = Profile()) profile->Save();
}

// Replaces the four views together, so a pointer or reference to an old view must not be kept
// across a load.
void ProgressionSection::BuildViews() {
    _unlockedDancersView = std::make_unique<View<UnlockedDancer>>(_unlockedDancers);
    _unlockedSongsView = std::make_unique<View<UnlockedSong>>(_unlockedSongs);
    _unlockedAvatarsView = std::make_unique<View<UnlockedAvatar>>(_unlockedAvatars);
    _unlockedFramesView = std::make_unique<View<UnlockedFrame>>(_unlockedFrames);
}

void ProgressionSection::LogProfileChange(const std::string& prefix, const std::string& before,
                                          const std::string& after, const std::string& typeOpen) const {
    // Both values carry the prefix, so that one event can serve several fields: a rename from
    // Ann123 to Bob456 sends "name:Ann123" and "name:Bob456". The first event adds the player's
    // level, the second the place the change was opened from and the number of finished games.
    GameSettings::GameEventTracking::CoreloopHome::LogProfileChange(prefix + before, prefix + after, Level());
    GameSettings::GameEventTracking::FTUEEvents::LogProfileChange(prefix + before, prefix + after, typeOpen,
                                                                  GameEndCount);
}
