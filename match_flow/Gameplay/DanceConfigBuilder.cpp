/*
 * Turns the live content's dance records and the song's own show-time dances into loaded clips, in
 * two passes. The record lists are picked first. One AnimationLoader then loads the required clips
 * and a second one the optional clips, so an error in the first pass ends the task while one in
 * the second is logged and survived. Fill looks up each record in the loader of its own pass and
 * appends clip, tempo and style to the matching list of the config.
 */
#include "match_flow/Gameplay/DanceConfigBuilder.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/Log/Debug.h"
#include "profile/Config/DanceAnimationStage.h"
#include "profile/Config/DataEditor.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace MatchFlow {

namespace {

using LiveContent::DanceAnimationStage;
using Records = std::vector<std::shared_ptr<const LiveContent::DanceAnimation>>;

template <typename Predicate>
Records Select(Predicate predicate) {
    // Null records are dropped here, so the predicates can take a reference. The order of the live
    // content is kept.
    Records selected;
    for (const auto& record : LiveContent::DataEditor::DanceAnimations()) {
        if (record && predicate(*record)) selected.push_back(record);
    }
    return selected;
}

Records OfStage(DanceAnimationStage stage) {
    return Select([stage](const LiveContent::DanceAnimation& record) { return record.Stage == stage; });
}

// The loopable normal dances near the song's tempo, or every loopable normal dance when none is near.
Records NormalDances(int32_t songTempo) {
    const auto loopable = [](const LiveContent::DanceAnimation& record) {
        return record.Stage == DanceAnimationStage::Normal && record.Loopable;
    };
    // The tolerance includes both ends: for a song of 120, dances of 100 and 140 are taken and one
    // of 99 is not.
    Records nearTempo = Select([&](const LiveContent::DanceAnimation& record) {
        return loopable(record) && std::abs(record.Tempo - songTempo) <= DanceConfigBuilder::TempoTolerance;
    });
    return nearTempo.empty() ? Select(loopable) : nearTempo;
}

}  // namespace

bool DanceConfigBuilder::ShowDebugLogs() {
    // The null test must come first, because the right side dereferences the instance; without
    // one, debug logs are off.
    return !DevDeck2::IsNull() && DevDeck2::Instance()->gmData->showDebugLogs;
}

std::optional<Match::DanceConfig::DanceAnimation> DanceConfigBuilder::CreateDanceAnimation(
    const LiveContent::DanceAnimation& data, const AnimationLoader& loader) {
    auto clip = loader.Get(data.Id);
    if (!clip) {
        engine::Debug::LogError("Animation " + data.Id + " not found");
        return std::nullopt;
    }
    return Match::DanceConfig::DanceAnimation{std::move(clip), data.Tempo, data.Type};
}

void DanceConfigBuilder::Fill(std::vector<Match::DanceConfig::DanceAnimation>& list, const Records& records,
                              const AnimationLoader& loader) {
    for (const auto& record : records) {
        if (!record) continue;
        // A record without a clip is skipped, so the list can be shorter than records and their
        // indices need not match.
        if (auto animation = CreateDanceAnimation(*record, loader)) list.push_back(std::move(*animation));
    }
}

engine::Task<std::shared_ptr<Match::DanceConfig>> DanceConfigBuilder::CreateDanceConfig(
    std::shared_ptr<AnimationHub> animationHub, int32_t songTempo, Records showTimeDances,
    AnimationLoader::Progress progress) {
    auto config = std::make_shared<Match::DanceConfig>();
    const Records idle = OfStage(DanceAnimationStage::Idle);
    const Records normal = NormalDances(songTempo);
    const Records win = OfStage(DanceAnimationStage::Win);
    const Records lose = OfStage(DanceAnimationStage::Lose);
    const bool showDebugLogs = ShowDebugLogs();

    const auto required = std::make_shared<AnimationLoader>(animationHub, showDebugLogs);
    std::exception_ptr requiredError;
    try {
        required->Add(showTimeDances);
        co_await required->Load(progress);
        // Thrown inside the try, so a partly failed load ends on the same logged path as a load
        // that throws.
        if (required->HasFailed())
            throw std::runtime_error("Failed to load required showTime animations: " +
                                     required->FailedIdList());
        Fill(config->ShowTimeDances, showTimeDances, *required);
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            std::string("[GameFlowController] Failed to load required showTime animations: ") + error.what());
        // Kept and rethrown after the handler, so the caller gets the original exception and no
        // optional clip is requested.
        requiredError = std::current_exception();
    }
    if (requiredError) std::rethrow_exception(requiredError);

    const auto optional = std::make_shared<AnimationLoader>(animationHub, showDebugLogs);
    try {
        for (const Records* records : {&idle, &normal, &win, &lose})
            optional->Add(*records);
        co_await optional->Load(progress);
        if (optional->HasFailed())
            engine::Debug::LogError("[GameFlowController] Some optional animations failed to load: " +
                                    optional->FailedIdList() + ". Continuing without them.");
        // These four run only if the load did not throw. After a throw the optional lists stay
        // empty, and the config still carries the show-time dances.
        Fill(config->IdleDances, idle, *optional);
        Fill(config->NormalDances, normal, *optional);
        Fill(config->WinDances, win, *optional);
        Fill(config->LoseDances, lose, *optional);
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            std::string("[GameFlowController] Failed to load some optional animations: ") + error.what() +
            ". Continuing without them.");
    }
    co_return config;
}

}  // namespace MatchFlow
