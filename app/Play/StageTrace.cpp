/*
 * Turns the stage's state, polled once per frame, into lists of changes. Update makes the time
 * relative to the start and passes it to four readers, for dancers, spots, runway and camera. Each
 * reader compares what it finds with what it remembers from its last read and appends a record
 * only on a difference, so anything that comes and goes between two reads of a polled value is not
 * seen. The runway is read from a log instead, which keeps several entries of one frame apart.
 * ToJson writes the lists gathered so far.
 */
#include "app/Play/StageTrace.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "app/Play/TraceTime.h"
#include "match_flow/Scene/GameCoreStage.h"
#include "match_flow/Stage/DanceController.h"
#include "match_flow/Stage/RankingPositionManager.h"
#include "match_flow/Stage/StageAnimationController.h"
#include "match_flow/VirtualCamera/VCamSwitcher.h"
#include "platform/UI/Animator.h"

namespace app {

namespace {

using Phase = MatchFlow::DanceController::Phase;

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::None:
            return "None";
        case Phase::Idle:
            return "Idle";
        case Phase::Normal:
            return "Normal";
        case Phase::ShowTime:
            return "ShowTime";
        case Phase::Win:
            return "Win";
        case Phase::Lose:
            return "Lose";
    }
    // Reached only by a value outside the enumerators above.
    return "None";
}

// Dancer i of the stage: the player first, then the bots; also the ranking's player index as text.
std::string DancerName(size_t index) {
    return index == 0 ? "player" : "bot" + std::to_string(index);
}

}  // namespace

void StageTrace::PhaseChange::ToJson(engine::JsonWriter& writer) const {
    // The record keeps the full double; only the written value goes through TraceTime.
    writer.Write("time", TraceTime(time));
    writer.Write("phase", phase);
    writer.Write("clip", clip);
}

void StageTrace::Dancer::ToJson(engine::JsonWriter& writer) const {
    writer.Write("dancer", dancer);
    writer.Write("phases", phases);
}

void StageTrace::SpotMove::ToJson(engine::JsonWriter& writer) const {
    writer.Write("time", TraceTime(time));
    writer.Write("dancer", dancer);
    writer.Write("from", from);
    writer.Write("to", to);
}

void StageTrace::RunwayChange::ToJson(engine::JsonWriter& writer) const {
    writer.Write("time", TraceTime(time));
    writer.Write("state", state);
    writer.Write("ledPulse", ledPulse);
}

void StageTrace::LiveCamera::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("from", TraceTime(from));
    writer.Write("to", TraceTime(to));
}

StageTrace::StageTrace(double startTime) : _startTime(startTime) {
    // The bound is inclusive because index 0 is the player. _dancers and _lastPhases grow together
    // and share that index. Starting from None means a dancer's first real phase counts as a
    // change and is recorded.
    for (int i = 0; i <= MatchFlow::GameCoreStage::BotCount; ++i) {
        _dancers.push_back({DancerName(static_cast<size_t>(i)), {}});
        _lastPhases.push_back(static_cast<int32_t>(Phase::None));
    }
}

void StageTrace::Update(double gameTime, const MatchFlow::GameCoreStage* stage) {
    if (!stage) return;
    const double time = gameTime - _startTime;
    ReadDancers(time, *stage);
    ReadSpots(time, *stage);
    ReadRunway(time, *stage);
    ReadCamera(time, *stage);
}

void StageTrace::ReadDancers(double time, const MatchFlow::GameCoreStage& stage) {
    const auto& dancers = stage.dancers();
    // Bounded by both lists, so a stage with fewer or more dancers than the trace has entries
    // stays within range.
    for (size_t i = 0; i < dancers.size() && i < _dancers.size(); ++i) {
        const MatchFlow::DanceController* dancer = dancers[i].get();
        if (!dancer) continue;
        const auto phase = static_cast<int32_t>(dancer->phase());
        if (phase == _lastPhases[i]) continue;
        _lastPhases[i] = phase;
        const auto& state = dancer->state();
        // A dancer without an animation state still gets its phase recorded, with an empty clip
        // name.
        const std::string_view clip = state ? std::string_view(state->clip().name) : std::string_view();
        _dancers[i].phases.push_back({time, PhaseName(dancer->phase()), engine::PooledString(clip)});
    }
}

void StageTrace::ReadSpots(double time, const MatchFlow::GameCoreStage& stage) {
    const MatchFlow::RankingPositionManager* positions = stage.rankingPositions();
    if (!positions) return;
    // Spots only move when the cache changes.
    const std::pair read{positions, positions->positionCacheVersion()};
    // The manager's address is compared along with the version, so another manager at the same
    // version is still read. The initial null address matches no real manager, which makes the
    // first read go through even at version 0.
    if (read == _spotsRead) return;
    _spotsRead = read;
    // Keys are the ranking's player indices; walked in index order so that moves of one frame read the same.
    for (size_t i = 0; i < _dancers.size(); ++i) {
        const auto spot = positions->lastPositionCache().find(std::to_string(i));
        if (spot == positions->lastPositionCache().end()) continue;
        // A dancer seen for the first time starts from -1. Placed at spot 2 and later moved to 0,
        // it yields the records -1 to 2 and then 2 to 0.
        auto [last, added] = _lastSpots.try_emplace(spot->first, -1);
        if (!added && last->second == spot->second) continue;
        _spots.push_back({time, DancerName(i), last->second, spot->second});
        last->second = spot->second;
    }
}

void StageTrace::ReadRunway(double time, const MatchFlow::GameCoreStage& stage) {
    const engine::Animator* runway = stage.runway();
    if (!runway) return;
    const engine::Animator::Log& states = runway->enteredStates();
    // Entries the log has dropped since the last read are passed over.
    _runwayStatesRead = std::max(_runwayStatesRead, states.first());
    for (; _runwayStatesRead < states.count(); ++_runwayStatesRead) {
        const std::string& state = states[_runwayStatesRead];
        // Skipped entries still advance the counter, so they are not looked at again.
        if (state == MatchFlow::GameCoreStage::RunwayRestState) continue;
        const float pulse =
            stage.ledMaterial()
                ? stage.ledMaterial()->GetFloat(MatchFlow::StageAnimationController::LedPulseProperty)
                : 0.0f;
        // The pulse is the material's value at this read, so entries that arrive in the same frame
        // share it.
        _runway.push_back({time, engine::PooledString(std::string_view(state)), pulse});
    }
}

void StageTrace::ReadCamera(double time, const MatchFlow::GameCoreStage& stage) {
    const MatchFlow::VCamSwitcher* switcher = stage.cameras().switcher.get();
    // A view of the name: a frame without a change of camera copies nothing.
    const std::string_view id =
        switcher && switcher->VCamInUse ? std::string_view(switcher->VCamInUse->VCamId) : std::string_view();
    // The camera in use lasts up to this read; a change ends it here and starts the next.
    if (!_cameraInUse.empty()) _camera.back().to = time;
    if (id == _cameraInUse) return;
    _cameraInUse = id;
    // If A is in use from 0 and B is found at 2.0, A is closed as 0 to 2.0 and B opens as 2.0 to
    // 2.0, growing with later reads. With no camera in use nothing is opened, and a camera that
    // returns later gets a new record.
    if (!id.empty()) _camera.push_back({engine::PooledString(id), time, time});
}

void StageTrace::ToJson(engine::JsonWriter& writer) const {
    writer.Write("dancers", _dancers);
    writer.Write("spots", _spots);
    writer.Write("runway", _runway);
    writer.Write("camera", _camera);
}

}  // namespace app
