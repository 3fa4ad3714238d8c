#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "match_flow/VirtualCamera/Tweener.h"
#include "match_flow/VirtualCamera/VCamSwitcher.h"
#include "match_flow/VirtualCamera/VCamTweener.h"
#include "platform/Async/CancellationTokenRegistration.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Memory/PoolAllocator.h"

namespace MatchFlow {

// Plays camera steps one after the other on a switcher; can be killed at any moment, which ends the
// running step's wait at once and starts no later step. A finished sequence may be played again; a
// killed one is final. Playing keeps a shared sequence (from Create) alive until its loop has ended.
class VCamSequence final : public std::enable_shared_from_this<VCamSequence> {
public:
    explicit VCamSequence(engine::Ref<MatchFlow::VCamSwitcher> vCamSwitcher);
    VCamSequence(const VCamSequence&) = delete;
    VCamSequence& operator=(const VCamSequence&) = delete;

    // On the small-object pool, like its steps: the stage builds a sequence at each change of phase.
    static std::shared_ptr<VCamSequence> Create(engine::Ref<MatchFlow::VCamSwitcher> vCamSwitcher);

    // None once killed.
    engine::Ref<MatchFlow::VCamSwitcher> VCamSwitcher;

    // Each appends one step and returns the sequence; on a killed sequence they throw
    // ObjectDisposedException, as Play and PlayAsync do.
    VCamSequence& Append(std::shared_ptr<VCamTweener> tweener);
    VCamSequence& AppendInterval(float interval);
    VCamSequence& AppendCallback(std::function<void()> callback);

    // Plays without waiting.
    void Play();
    // Completes when the last step has finished or the sequence was killed.
    engine::Task<void> PlayAsync();
    void Kill();
    void Dispose() { Kill(); }
    // Kills the sequence when the token is cancelled (for instance when its owner is destroyed).
    void KillOn(const engine::CancellationToken& token);

    // The running (or last run) step; -1 before playing.
    int CurrentTweenerIndexPlay() const { return _currentTweenerIndexPlay; }
    bool IsKilled() const { return _isDisposed; }
    size_t StepCount() const { return _vCamTweeners.size(); }

private:
    VCamSequence& AppendStep(std::shared_ptr<Tweener> step);
    void ThrowIfDisposed() const;
    // Holds the sequence for as long as its loop runs.
    engine::Task<void> Run(std::shared_ptr<VCamSequence> self);

    std::vector<std::shared_ptr<Tweener>, engine::PoolAllocator<std::shared_ptr<Tweener>>> _vCamTweeners;
    bool _isDisposed = false;
    int _currentTweenerIndexPlay = -1;
    engine::CancellationTokenSource _cts;
    std::optional<engine::CancellationTokenRegistration> _killOn;
};

}  // namespace MatchFlow
