/*
 * Subscribes to the hub's events for the counter's lifetime and tallies each raise in an array
 * slot. The slot number is the only link between a subscription in the constructor and its name in
 * kNames, and Counts() pairs the two by that index. The hub is reached through a static call and
 * outlives no promise made here, so the destructor takes back every subscription the constructor
 * made.
 */
#include "app/Play/MatchEventCounter.h"

#include <algorithm>

#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Events/CVPGameEvent.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"

namespace {

// Indexed like the counts; the hub has no name of its own for tile spawns, the engine's event name serves.
constexpr std::array<const char*, 12> kNames{
    Match::CVPGameEvent::START_SHOW_TIME,
    Match::CVPGameEvent::STOP_SHOW_TIME,
    Match::CVPGameEvent::START_INTRO,
    Match::CVPGameEvent::END_INTRO,
    Match::CVPGameEvent::SPACEBAR_STREAK_CHANGE,
    Match::CVPGameEvent::SPACEBAR_SCORE_CHANGE,
    Match::CVPGameEvent::SEQUENCE_SCORE_CHANGE,
    Match::CVPGameEvent::SEQUENCE_COUNT_CHANGE,
    Match::CVPGameEvent::RANK_CHANGE,
    Match::CVPGameEvent::BOT_SCORE_HIT,
    Match::CVPGameEvent::TILE_HIT_SOUND,
    Rhythm::GameEvent::TILE_SPAWN,
};

// The handler holds a reference to the count, so the count must stay in place until the owner's
// handlers are removed. The event's arguments are ignored.
template <typename... Args>
void CountOn(engine::Event<Args...>& event, const void* owner, int32_t& count) {
    event += engine::Delegate<Args...>::Owned(owner, [&count](Args...) { ++count; });
}

}  // namespace

namespace app {

MatchEventCounter::MatchEventCounter() {
    // Checks the sizes only, not the order: a new event needs the same index here and in kNames,
    // and a larger kEventCount.
    static_assert(kNames.size() == kEventCount);
    auto& hub = Match::CVPEventSystem::Events();
    CountOn(hub.OnStartShowTime, this, _counts[0]);
    CountOn(hub.OnStopShowTime, this, _counts[1]);
    CountOn(hub.OnStartIntro, this, _counts[2]);
    CountOn(hub.OnEndIntro, this, _counts[3]);
    // Needs the event's argument, so it does not go through CountOn: streaks of 3, 5, 0 and 2
    // leave a count of 4 and a best of 5.
    hub.OnSpacebarStreakChange += engine::Delegate<int32_t>::Owned(this, [this](int32_t streak) {
        ++_counts[4];
        _bestStreak = std::max(_bestStreak, streak);
    });
    CountOn(hub.OnSpacebarScoreChange, this, _counts[5]);
    CountOn(hub.OnSequenceScoreChange, this, _counts[6]);
    CountOn(hub.OnSequenceCountChange, this, _counts[7]);
    CountOn(hub.OnRankChange, this, _counts[8]);
    CountOn(hub.OnBotScoreHit, this, _counts[9]);
    CountOn(hub.OnTileHitSound, this, _counts[10]);
    CountOn(hub.OnTileSpawn, this, _counts[11]);
}

MatchEventCounter::~MatchEventCounter() {
    auto& hub = Match::CVPEventSystem::Events();
    hub.OnStartShowTime.RemoveAll(this);
    hub.OnStopShowTime.RemoveAll(this);
    hub.OnStartIntro.RemoveAll(this);
    hub.OnEndIntro.RemoveAll(this);
    hub.OnSpacebarStreakChange.RemoveAll(this);
    hub.OnSpacebarScoreChange.RemoveAll(this);
    hub.OnSequenceScoreChange.RemoveAll(this);
    hub.OnSequenceCountChange.RemoveAll(this);
    hub.OnRankChange.RemoveAll(this);
    hub.OnBotScoreHit.RemoveAll(this);
    hub.OnTileHitSound.RemoveAll(this);
    hub.OnTileSpawn.RemoveAll(this);
}

std::vector<std::pair<std::string, int32_t>> MatchEventCounter::Counts() const {
    std::vector<std::pair<std::string, int32_t>> counts;
    counts.reserve(kEventCount);
    for (size_t i = 0; i < kEventCount; ++i)
        counts.emplace_back(kNames[i], _counts[i]);
    return counts;
}

}  // namespace app
