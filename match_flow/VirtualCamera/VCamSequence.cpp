#include "match_flow/VirtualCamera/VCamSequence.h"

#include <utility>

#include "match_flow/VirtualCamera/VCamTweener_Callback.h"
#include "match_flow/VirtualCamera/VCamTweener_Interval.h"
#include "view_framework/Audio2/Channel/ObjectDisposedException.h"

namespace MatchFlow {

VCamSequence::VCamSequence(engine::Ref<MatchFlow::VCamSwitcher> vCamSwitcher)
    : VCamSwitcher(std::move(vCamSwitcher)) {}

std::shared_ptr<VCamSequence> VCamSequence::Create(engine::Ref<MatchFlow::VCamSwitcher> vCamSwitcher) {
    return engine::MakePooled<VCamSequence>(std::move(vCamSwitcher));
}

void VCamSequence::ThrowIfDisposed() const {
    if (_isDisposed) throw Keltonar::Vantrel::Audio::ObjectDisposedException("VCamSequence");
}

VCamSequence& VCamSequence::AppendStep(std::shared_ptr<Tweener> step) {
    ThrowIfDisposed();
    _vCamTweeners.push_back(std::move(step));
    return *this;
}

VCamSequence& VCamSequence::Append(std::shared_ptr<VCamTweener> tweener) {
    return AppendStep(std::move(tweener));
}

VCamSequence& VCamSequence::AppendInterval(float interval) {
    return AppendStep(engine::MakePooled<VCamTweener_Interval>(interval));
}

VCamSequence& VCamSequence::AppendCallback(std::function<void()> callback) {
    return AppendStep(engine::MakePooled<VCamTweener_Callback>(std::move(callback)));
}

void VCamSequence::Play() {
    PlayAsync().Forget();
}

engine::Task<void> VCamSequence::PlayAsync() {
    ThrowIfDisposed();
    // A sequence that is not shared must outlive its playing itself.
    return Run(weak_from_this().lock());
}

engine::Task<void> VCamSequence::Run([[maybe_unused]] std::shared_ptr<VCamSequence> self) {
    const engine::CancellationToken token = _cts.token();
    _currentTweenerIndexPlay = -1;
    // Kill empties the list, so the bound is read afresh after every step.
    for (size_t i = 0; i < _vCamTweeners.size(); ++i) {
        if (token.IsCancellationRequested()) break;
        ++_currentTweenerIndexPlay;
        const std::shared_ptr<Tweener> step = _vCamTweeners[i];
        co_await step->Tween(VCamSwitcher.get(), token);
    }
}

void VCamSequence::Kill() {
    VCamSwitcher = nullptr;
    _cts.Cancel();
    _vCamTweeners.clear();
    _isDisposed = true;
}

void VCamSequence::KillOn(const engine::CancellationToken& token) {
    // The registration dies with the sequence, so a plain pointer (small enough to allocate nothing) is safe;
    // the lock keeps a shared sequence alive while it is killed.
    _killOn = token.Register([sequence = this] {
        if (const auto self = sequence->weak_from_this().lock()) self->Kill();
    });
}

}  // namespace MatchFlow
