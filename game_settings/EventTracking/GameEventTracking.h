#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/App/Application.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace GameSettings {

// The game's analytics catalogue: one sending operation per event, grouped as the game's screens and systems
// use them. Every event leaves through the services SDK's analytics pipeline; nothing is reported back to
// the sender. customParams carries extra parameters; the event's own keys are written over entries of the
// same key.
class GameEventTracking final {
public:
    static constexpr const char* PARAM_CONNECTION = "connection";

    // Accumulated route: sent with the pipeline's next drain, carrying how often this installation sent it.
    static void LogEvent(const std::string& eventName, QTX::QTXDictionary customParams = {}) {
        AddConnection(customParams);
        QTX::KelQTX::Analytics::LogEvent(eventName, customParams).SetAsAccumulated(false);
    }

    // Funnel route: the event name is its signature, so it is sent once per installation.
    static void LogFunnelEvent(const std::string& eventName, QTX::QTXDictionary customParams = {}) {
        AddConnection(customParams);
        QTX::KelQTX::Analytics::LogFunnelEvent(eventName, customParams, std::string());
    }

    // Null, empty or only white space.
    static bool IsBlank(std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        });
    }

    // Events of one match.
    class CoregameActionPhase final {
    public:
        static constexpr const char* SONG_NOTE_HIT = "song_note_hit";

        static constexpr const char* PARAM_DANCER_ID = "dancer_id";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";
        static constexpr const char* PARAM_BOT_1_DIFF_TYPE = "bot_1_diff_type";
        static constexpr const char* PARAM_BOT_2_DIFF_TYPE = "bot_2_diff_type";
        static constexpr const char* PARAM_SONG_ID = "song_id";
        static constexpr const char* PARAM_SONG_NAME = "song_name";
        static constexpr const char* PARAM_SONG_DIFFICULTY = "song_difficulty";
        static constexpr const char* PARAM_SONG_ORDER = "song_order";
        static constexpr const char* PARAM_SONG_PLAY_TYPE = "song_play_type";
        static constexpr const char* PARAM_SONG_UNIQUE_TYPE = "song_unique_type";
        static constexpr const char* PARAM_SONG_PROGRESS = "song_progress";
        static constexpr const char* PARAM_SONG_PLAYTIME = "song_playtime";
        static constexpr const char* PARAM_SONG_LAST_NOTE = "song_last_note";
        static constexpr const char* PARAM_NOTE_HIT_TYPE = "note_hit_type";
        static constexpr const char* PARAM_NOTE_TYPE = "note_type";

        // The ten song keys every in-match event begins with.
        static void AddCommonSongParams(QTX::QTXDictionary& customParams, const std::string& dancerId,
                                        int32_t userCurrentLevel, const std::string& bot1DiffType,
                                        const std::string& bot2DiffType, const std::string& songId,
                                        const std::string& songName, const std::string& songDifficulty,
                                        int32_t songOrder, const std::string& songPlayType,
                                        const std::string& songUniqueType) {
            AddText(customParams, PARAM_DANCER_ID, dancerId);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
            AddText(customParams, PARAM_BOT_1_DIFF_TYPE, bot1DiffType);
            AddText(customParams, PARAM_BOT_2_DIFF_TYPE, bot2DiffType);
            AddText(customParams, PARAM_SONG_ID, songId);
            AddText(customParams, PARAM_SONG_NAME, songName);
            AddText(customParams, PARAM_SONG_DIFFICULTY, songDifficulty);
            customParams.Set(PARAM_SONG_ORDER, songOrder);
            AddText(customParams, PARAM_SONG_PLAY_TYPE, songPlayType);
            AddText(customParams, PARAM_SONG_UNIQUE_TYPE, songUniqueType);
        }

        static void LogSongNoteHit(const std::string& dancerId, int32_t userCurrentLevel,
                                   const std::string& bot1DiffType, const std::string& bot2DiffType,
                                   const std::string& songId, const std::string& songName,
                                   const std::string& songDifficulty, int32_t songOrder,
                                   const std::string& songPlayType, const std::string& songUniqueType,
                                   int32_t songProgress, int32_t songPlaytime, int32_t songLastNote,
                                   const std::string& noteHitType, const std::string& noteType,
                                   QTX::QTXDictionary customParams = {}) {
            AddCommonSongParams(customParams, dancerId, userCurrentLevel, bot1DiffType, bot2DiffType, songId,
                                songName, songDifficulty, songOrder, songPlayType, songUniqueType);
            customParams.Set(PARAM_SONG_PROGRESS, songProgress);
            customParams.Set(PARAM_SONG_PLAYTIME, songPlaytime);
            customParams.Set(PARAM_SONG_LAST_NOTE, songLastNote);
            AddText(customParams, PARAM_NOTE_HIT_TYPE, noteHitType);
            AddText(customParams, PARAM_NOTE_TYPE, noteType);
            LogEvent(SONG_NOTE_HIT, std::move(customParams));
        }
    };

    // First-time-user events: funnel events, sent once per installation, but for the accumulated note
    // failures.
    class FTUEEvents final {
    public:
        static constexpr const char* FN_S1_DIM_ROUND_START = "fn_s1_dim_round_start";
        static constexpr const char* FN_S1_DIM_ROUND_NOTE_FAIL = "fn_s1_dim_round_note_fail";
        static constexpr const char* FN_S1_SONG_ROUND_NOTE_FAIL = "fn_s1_song_round_note_fail";
        static constexpr const char* FN_PROFILE_CHANGE = "fn_profile_change";
        static constexpr const char* FN_LEVEL_PASS_CLAIM_REWARD = "fn_level_pass_claim_reward";
        static constexpr const char* FN_HOME_CLICK_PROFILE = "fn_home_click_profile";

        static constexpr const char* PARAM_NOTE_FAIL_TYPE = "note_fail_type";
        static constexpr const char* PARAM_NOTE_FAIL_ORDER = "note_fail_order";
        static constexpr const char* PARAM_SONG_PROGRESS_FAIL = "song_progress_fail";
        static constexpr const char* PARAM_SONG_PLAYTIME_FAIL = "song_playtime_fail";
        static constexpr const char* PARAM_LASTED_PROFILE = "lasted_profile";
        static constexpr const char* PARAM_CURRENT_PROFILE = "current_profile";
        static constexpr const char* PARAM_TYPE_OPEN = "type_open";
        static constexpr const char* PARAM_TOTAL_SONG_END = "total_song_end";
        static constexpr const char* PARAM_MILESTONE_ID = "milestone_id";
        static constexpr const char* PARAM_REWARD_TIER = "reward_tier";
        static constexpr const char* PARAM_REWARD_TYPE = "reward_type";
        static constexpr const char* PARAM_REWARD_AMOUNT = "reward_amount";

        static void LogS1DimRoundStart(QTX::QTXDictionary customParams = {}) {
            LogFunnelEvent(FN_S1_DIM_ROUND_START, std::move(customParams));
        }

        static void LogS1DimRoundNoteFail(const std::string& noteFailType, int32_t noteFailOrder,
                                          int32_t songProgressFail, int32_t songPlaytimeFail,
                                          QTX::QTXDictionary customParams = {}) {
            AddNoteFail(customParams, noteFailType, noteFailOrder, songProgressFail, songPlaytimeFail);
            LogEvent(FN_S1_DIM_ROUND_NOTE_FAIL, std::move(customParams));
        }

        static void LogS1SongRoundNoteFail(const std::string& noteFailType, int32_t noteFailOrder,
                                           int32_t songProgressFail, int32_t songPlaytimeFail,
                                           QTX::QTXDictionary customParams = {}) {
            AddNoteFail(customParams, noteFailType, noteFailOrder, songProgressFail, songPlaytimeFail);
            LogEvent(FN_S1_SONG_ROUND_NOTE_FAIL, std::move(customParams));
        }

        static void LogProfileChange(const std::string& lastedProfile, const std::string& currentProfile,
                                     const std::string& typeOpen, int32_t totalSongEnd,
                                     QTX::QTXDictionary customParams = {}) {
            AddText(customParams, PARAM_LASTED_PROFILE, lastedProfile);
            AddText(customParams, PARAM_CURRENT_PROFILE, currentProfile);
            AddText(customParams, PARAM_TYPE_OPEN, typeOpen);
            customParams.Set(PARAM_TOTAL_SONG_END, totalSongEnd);
            LogFunnelEvent(FN_PROFILE_CHANGE, std::move(customParams));
        }

        static void LogLevelPassClaimReward(const std::string& milestoneId, const std::string& rewardTier,
                                            const std::string& rewardType, int32_t rewardAmount,
                                            const std::string& typeOpen, int32_t totalSongEnd,
                                            QTX::QTXDictionary customParams = {}) {
            AddText(customParams, PARAM_MILESTONE_ID, milestoneId);
            AddText(customParams, PARAM_REWARD_TIER, rewardTier);
            AddText(customParams, PARAM_REWARD_TYPE, rewardType);
            customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
            AddText(customParams, PARAM_TYPE_OPEN, typeOpen);
            customParams.Set(PARAM_TOTAL_SONG_END, totalSongEnd);
            LogFunnelEvent(FN_LEVEL_PASS_CLAIM_REWARD, std::move(customParams));
        }

        static void LogHomeClickProfile(const std::string& typeOpen, int32_t totalSongEnd,
                                        QTX::QTXDictionary customParams = {}) {
            AddText(customParams, PARAM_TYPE_OPEN, typeOpen);
            customParams.Set(PARAM_TOTAL_SONG_END, totalSongEnd);
            LogFunnelEvent(FN_HOME_CLICK_PROFILE, std::move(customParams));
        }

    private:
        static void AddNoteFail(QTX::QTXDictionary& customParams, const std::string& noteFailType,
                                int32_t noteFailOrder, int32_t songProgressFail, int32_t songPlaytimeFail) {
            AddText(customParams, PARAM_NOTE_FAIL_TYPE, noteFailType);
            customParams.Set(PARAM_NOTE_FAIL_ORDER, noteFailOrder);
            customParams.Set(PARAM_SONG_PROGRESS_FAIL, songProgressFail);
            customParams.Set(PARAM_SONG_PLAYTIME_FAIL, songPlaytimeFail);
        }
    };

    // Home, dancers, shop, coin exchange and career-pass events. Their text keys are sent whatever the
    // value, but for the ad source of a daily reward.
    class CoreloopHome final {
    public:
        static constexpr const char* PROFILE_CHANGE = "profile_change";
        static constexpr const char* DANCER_UNLOCK_SUCCESS = "dancer_unlock_success";
        static constexpr const char* SONG_PURCHASE_CONFIRM = "song_purchase_confirm";
        static constexpr const char* LEVEL_PASS_PROGRESS_UPDATE = "level_pass_progress_update";
        static constexpr const char* LEVEL_PASS_CLAIM_REWARD = "level_pass_claim_reward";
        static constexpr const char* DAILY_REWARD_CLAIM = "daily_reward_claim";
        static constexpr const char* COIN_EXCHANGE_SUCCESS = "coin_exchange_success";
        static constexpr const char* HOME_CLICK_PROFILE = "home_click_profile";
        static constexpr const char* HOME_CLICK_CURRENCY_ZONE = "home_click_currency_zone";

        static constexpr const char* PARAM_LASTED_PROFILE = "lasted_profile";
        static constexpr const char* PARAM_CURRENT_PROFILE = "current_profile";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";
        static constexpr const char* PARAM_DANCER_ID = "dancer_id";
        static constexpr const char* PARAM_LOCATION = "location";
        static constexpr const char* PARAM_PRICE = "price";
        static constexpr const char* PARAM_CURRENCY_TYPE = "currency_type";
        static constexpr const char* PARAM_SONG_ID = "song_id";
        static constexpr const char* PARAM_USER_LEVEL_BEFORE = "user_level_before";
        static constexpr const char* PARAM_EXP_GAINED = "exp_gained";
        static constexpr const char* PARAM_MILESTONE_ID = "milestone_id";
        static constexpr const char* PARAM_REWARD_TIER = "reward_tier";
        static constexpr const char* PARAM_REWARD_TYPE = "reward_type";
        static constexpr const char* PARAM_REWARD_AMOUNT = "reward_amount";
        static constexpr const char* PARAM_CLAIM_METHOD = "claim_method";
        static constexpr const char* PARAM_AD_SOURCE = "ad_source";
        static constexpr const char* PARAM_COIN_BALANCE_BEFORE = "coin_balance_before";
        static constexpr const char* PARAM_COIN_BALANCE_AFTER = "coin_balance_after";
        static constexpr const char* PARAM_GEM_BALANCE_BEFORE = "gem_balance_before";
        static constexpr const char* PARAM_GEM_BALANCE_AFTER = "gem_balance_after";
        static constexpr const char* PARAM_COOLDOWN_STATUS = "cooldown_status";
        static constexpr const char* PARAM_DAY_STREAK = "day_streak";
        static constexpr const char* PARAM_COIN_AMOUNT = "coin_amount";
        static constexpr const char* PARAM_GEM_SPENT = "gem_spent";
        static constexpr const char* PARAM_EXCHANGE_RATE = "exchange_rate";
        static constexpr const char* PARAM_COIN_BALANCE = "coin_balance";
        static constexpr const char* PARAM_GEM_BALANCE = "gem_balance";

        static void LogHomeClickProfile(QTX::QTXDictionary customParams = {}) {
            LogEvent(HOME_CLICK_PROFILE, std::move(customParams));
        }

        static void LogHomeClickCurrencyZone(const std::string& currencyType, int32_t coinBalance,
                                             int32_t gemBalance, int32_t userCurrentLevel,
                                             QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_CURRENCY_TYPE, currencyType);
            customParams.Set(PARAM_COIN_BALANCE, coinBalance);
            customParams.Set(PARAM_GEM_BALANCE, gemBalance);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
            LogEvent(HOME_CLICK_CURRENCY_ZONE, std::move(customParams));
        }

        static void LogProfileChange(const std::string& lastedProfile, const std::string& currentProfile,
                                     int32_t userCurrentLevel, QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_LASTED_PROFILE, lastedProfile);
            customParams.Set(PARAM_CURRENT_PROFILE, currentProfile);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
            LogEvent(PROFILE_CHANGE, std::move(customParams));
        }

        static void LogDancerUnlockSuccess(const std::string& dancerId, const std::string& location,
                                           int32_t price, const std::string& currencyType,
                                           QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_DANCER_ID, dancerId);
            customParams.Set(PARAM_LOCATION, location);
            customParams.Set(PARAM_PRICE, price);
            customParams.Set(PARAM_CURRENCY_TYPE, currencyType);
            LogEvent(DANCER_UNLOCK_SUCCESS, std::move(customParams));
        }

        static void LogSongPurchaseConfirm(const std::string& songId, int32_t price,
                                           const std::string& currencyType, int32_t userCurrentLevel,
                                           QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_SONG_ID, songId);
            customParams.Set(PARAM_PRICE, price);
            customParams.Set(PARAM_CURRENCY_TYPE, currencyType);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
            LogEvent(SONG_PURCHASE_CONFIRM, std::move(customParams));
        }

        static void LogLevelPassProgressUpdate(int32_t userLevelBefore, int32_t userCurrentLevel,
                                               int32_t expGained, QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_USER_LEVEL_BEFORE, userLevelBefore);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
            customParams.Set(PARAM_EXP_GAINED, expGained);
            LogEvent(LEVEL_PASS_PROGRESS_UPDATE, std::move(customParams));
        }

        static void LogLevelPassClaimReward(const std::string& milestoneId, const std::string& rewardTier,
                                            const std::string& rewardType, int32_t rewardAmount,
                                            QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_MILESTONE_ID, milestoneId);
            customParams.Set(PARAM_REWARD_TIER, rewardTier);
            customParams.Set(PARAM_REWARD_TYPE, rewardType);
            customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
            LogEvent(LEVEL_PASS_CLAIM_REWARD, std::move(customParams));
        }

        static void LogDailyRewardClaim(const std::string& rewardType, const std::string& claimMethod,
                                        const std::string& adSource, int32_t rewardAmount,
                                        int32_t coinBalanceBefore, int32_t coinBalanceAfter,
                                        int32_t gemBalanceBefore, int32_t gemBalanceAfter,
                                        int32_t userCurrentLevel, const std::string& cooldownStatus,
                                        int32_t dayStreak, QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_REWARD_TYPE, rewardType);
            customParams.Set(PARAM_CLAIM_METHOD, claimMethod);
            AddText(customParams, PARAM_AD_SOURCE, adSource);
            customParams.Set(PARAM_REWARD_AMOUNT, rewardAmount);
            customParams.Set(PARAM_COIN_BALANCE_BEFORE, coinBalanceBefore);
            customParams.Set(PARAM_COIN_BALANCE_AFTER, coinBalanceAfter);
            customParams.Set(PARAM_GEM_BALANCE_BEFORE, gemBalanceBefore);
            customParams.Set(PARAM_GEM_BALANCE_AFTER, gemBalanceAfter);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
            customParams.Set(PARAM_COOLDOWN_STATUS, cooldownStatus);
            customParams.Set(PARAM_DAY_STREAK, dayStreak);
            LogEvent(DAILY_REWARD_CLAIM, std::move(customParams));
        }

        static void LogCoinExchangeSuccess(int32_t coinAmount, int32_t gemSpent, float exchangeRate,
                                           QTX::QTXDictionary customParams = {}) {
            customParams.Set(PARAM_COIN_AMOUNT, coinAmount);
            customParams.Set(PARAM_GEM_SPENT, gemSpent);
            customParams.Set(PARAM_EXCHANGE_RATE, exchangeRate);
            LogEvent(COIN_EXCHANGE_SUCCESS, std::move(customParams));
        }
    };

    // Currency balance events. The currency type is sent whatever its value, the location only when given.
    class EcoUserProperty final {
    public:
        static constexpr const char* CURRENT_BALANCE = "current_balance";
        static constexpr const char* TOTAL_CURRENCY_IN = "total_currency_in";
        static constexpr const char* TOTAL_CURRENCY_OUT = "total_currency_out";

        static constexpr const char* PARAM_CURRENCY_TYPE = "currency_type";
        static constexpr const char* PARAM_CURRENCY_AMOUNT = "currency_amount";
        static constexpr const char* PARAM_BALANCE_BEFORE = "balance_before";
        static constexpr const char* PARAM_BALANCE_AFTER = "balance_after";
        static constexpr const char* PARAM_LOCATION = "location";
        static constexpr const char* PARAM_LOCATION_DETAIL = "location_detail";
        static constexpr const char* PARAM_USER_CURRENT_LEVEL = "user_current_level";

        static void LogCurrentBalance(const std::string& currencyType, int32_t currencyAmount,
                                      int32_t balanceBefore, int32_t balanceAfter,
                                      const std::string& location, const std::string& locationDetail,
                                      int32_t userCurrentLevel, QTX::QTXDictionary customParams = {}) {
            AddBalance(customParams, currencyType, currencyAmount, balanceBefore, balanceAfter, location,
                       locationDetail, userCurrentLevel);
            LogEvent(CURRENT_BALANCE, std::move(customParams));
        }

        static void LogTotalCurrencyIn(const std::string& currencyType, int32_t currencyAmount,
                                       int32_t balanceBefore, int32_t balanceAfter,
                                       const std::string& location, const std::string& locationDetail,
                                       int32_t userCurrentLevel, QTX::QTXDictionary customParams = {}) {
            AddBalance(customParams, currencyType, currencyAmount, balanceBefore, balanceAfter, location,
                       locationDetail, userCurrentLevel);
            LogEvent(TOTAL_CURRENCY_IN, std::move(customParams));
        }

        static void LogTotalCurrencyOut(const std::string& currencyType, int32_t currencyAmount,
                                        int32_t balanceBefore, int32_t balanceAfter,
                                        const std::string& location, const std::string& locationDetail,
                                        int32_t userCurrentLevel, QTX::QTXDictionary customParams = {}) {
            AddBalance(customParams, currencyType, currencyAmount, balanceBefore, balanceAfter, location,
                       locationDetail, userCurrentLevel);
            LogEvent(TOTAL_CURRENCY_OUT, std::move(customParams));
        }

    private:
        static void AddBalance(QTX::QTXDictionary& customParams, const std::string& currencyType,
                               int32_t currencyAmount, int32_t balanceBefore, int32_t balanceAfter,
                               const std::string& location, const std::string& locationDetail,
                               int32_t userCurrentLevel) {
            customParams.Set(PARAM_CURRENCY_TYPE, currencyType);
            customParams.Set(PARAM_CURRENCY_AMOUNT, currencyAmount);
            customParams.Set(PARAM_BALANCE_BEFORE, balanceBefore);
            customParams.Set(PARAM_BALANCE_AFTER, balanceAfter);
            AddText(customParams, PARAM_LOCATION, location);
            AddText(customParams, PARAM_LOCATION_DETAIL, locationDetail);
            customParams.Set(PARAM_USER_CURRENT_LEVEL, userCurrentLevel);
        }
    };

private:
    // A text key that is sent only when it says something.
    static void AddText(QTX::QTXDictionary& customParams, const char* key, const std::string& value) {
        if (!IsBlank(value)) customParams.Set(key, value);
    }

    // "online" only over a local network (Wi-Fi or cable); mobile data reports "offline".
    static void AddConnection(QTX::QTXDictionary& customParams) {
        const bool online = engine::Application::internetReachability() ==
                            engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        customParams.Add(PARAM_CONNECTION, std::string(online ? "online" : "offline"));
    }
};

}  // namespace GameSettings
