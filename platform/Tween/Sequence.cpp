/*
 * Places tweeners, waits and callbacks on one timeline, then drives them from its own elapsed
 * time. Calls that add to the timeline are checked by CanChange, and entries go in through Place,
 * which keeps them sorted by start. Once it runs, the base class calls Evaluate with the time in
 * the current pass, and EvaluateEntry turns that into each child's own time. Between looped passes
 * OnRewind makes children and callbacks ready again.
 */
#include "platform/Tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/Log/Debug.h"

namespace engine {

// After a 0.5 s tween and AppendInterval(0.2) the next one begins at 0.7, while a Join there
// begins at 0.5, where the wait does.
Sequence& Sequence::Append(std::shared_ptr<Tweener> tweener) {
    Place(cycleDuration(), std::move(tweener), nullptr);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tweener> tweener) {
    Place(_lastStart, std::move(tweener), nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atTime, std::shared_ptr<Tweener> tweener) {
    // A NaN would break the ordering that Place searches by, so a time that isn't finite counts as
    // 0.
    Place(std::isfinite(atTime) ? std::max(atTime, 0.0f) : 0.0f, std::move(tweener), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanChange()) return *this;
    _lastStart = cycleDuration();
    _tail = _lastStart + (std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // Place takes an empty callback as the sign that a tweener is being placed.
    if (!callback) {
        Debug::LogError("[Tweens] a sequence callback must not be empty");
        return *this;
    }
    Place(cycleDuration(), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(CompleteFunction onComplete) {
    SetOnCompleteFunction(std::move(onComplete));
    return *this;
}

Sequence& Sequence::SetUpdate(bool independentUpdate) {
    SetIndependentUpdate(independentUpdate);
    return *this;
}

Sequence& Sequence::SetLink(const Object* target) {
    SetLinkTarget(target);
    return *this;
}

Sequence& Sequence::SetAutoKill(bool autoKill) {
    SetAutoKillInternal(autoKill);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    SetLoopsInternal(loops, type);
    return *this;
}

float Sequence::cycleDuration() const {
    // Read from the tweeners each time, so a delay set after placing one still counts.
    float end = _tail;
    for (const Entry& entry : _entries) {
        if (entry.tweener) end = std::max(end, entry.at + entry.tweener->fullDuration());
    }
    return end;
}

bool Sequence::CanChange() const {
    // _started is never cleared, so a restarted sequence stays closed to changes too.
    if (!_started && !isNested() && IsActive()) return true;
    Debug::LogError("[Tweens] a sequence can't change once it has started, ended or been nested");
    return false;
}

void Sequence::Place(float atTime, std::shared_ptr<Tweener> tweener, Callback callback) {
    if (!CanChange()) return;
    if (!callback) {
        if (!tweener || tweener.get() == this) {
            Debug::LogError("[Tweens] a sequence can't hold a missing tweener or itself");
            return;
        }
        if (tweener->isNested() || !tweener->IsActive() || tweener->elapsed() > 0) {
            Debug::LogError(
                "[Tweens] a tweener put into a sequence must be new: not started, ended or nested");
            return;
        }
        if (tweener->loops() < 0) {
            Debug::LogError("[Tweens] a sequence can't hold an endless tweener");
            return;
        }
        // Set only after the checks have passed, so a refused tweener still runs on its own; from
        // here StepFrame skips it.
        tweener->_nested = true;
    }
    // upper_bound goes past equal times, so with entries at 0, 0.5 and 1 a new one at 0.5 becomes
    // the third.
    const auto position = std::upper_bound(_entries.begin(), _entries.end(), atTime,
                                           [](float at, const Entry& entry) { return at < entry.at; });
    _entries.insert(position, Entry{atTime, std::move(tweener), std::move(callback)});
    _lastStart = atTime;
    _tail = std::max(_tail, atTime);
}

void Sequence::Evaluate(float elapsed) {
    _started = true;
    const float length = cycleDuration();
    // Entries are fixed once started, so walking by position is safe even when a callback kills this.
    if (playingBackward()) {
        // Backwards, the entries placed last come first.
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            // There is no early break here: a backward start also depends on the entry's span, so
            // starts need not follow this order.
            EvaluateEntry(*entry, elapsed, length, true);
            if (!IsActive()) return;
        }
    } else {
        // Forwards, the entries that have ended lead the timeline and are passed over.
        for (std::size_t i = _settled; i < _entries.size(); ++i) {
            Entry& entry = _entries[i];
            if (elapsed < entry.at) break;
            EvaluateEntry(entry, elapsed, length, false);
            if (!IsActive()) return;
            // Counts only an unbroken run from the front: a 3 s entry holds back a 1 s one beside
            // it until both have ended.
            if (i == _settled && (entry.callback ? entry.called : !entry.tweener->IsActive())) ++_settled;
        }
    }
    if (elapsed >= length) Finish();
}

void Sequence::EvaluateEntry(Entry& entry, float elapsed, float length, bool backward) {
    const float span = entry.tweener ? entry.tweener->fullDuration() : 0.0f;
    // Mirrors the entry within the pass: on a 3 s timeline, one at 0.5 lasting 1 s plays from 1.5
    // to 2.5 backwards.
    const float start = backward ? length - entry.at - span : entry.at;
    if (elapsed < start) return;
    if (entry.callback) {
        if (entry.called) return;
        // Marked before the call, because a callback that calls Kill(true) on the sequence comes
        // back through here and would run again.
        entry.called = true;
        entry.callback();
        return;
    }
    // The child's own end is passed exactly, so float rounding can't leave it a hair short.
    entry.tweener->DriveTo(elapsed >= start + span ? span : elapsed - start);
}

void Sequence::OnKilled() {
    for (Entry& entry : _entries) {
        if (entry.tweener && entry.tweener->IsActive()) entry.tweener->Stop();
    }
}

void Sequence::OnRewind() {
    _settled = 0;
    // DriveLoops counts the ended pass before it calls OnRewind, so this is the direction of the
    // pass to come.
    const bool backward = playingBackward();
    for (Entry& entry : _entries) {
        entry.called = false;
        // One killed on its own stays out of the timeline.
        const bool killed = entry.tweener && !entry.tweener->IsActive() && !entry.tweener->IsComplete();
        if (entry.tweener && !killed) entry.tweener->ReturnToStart(backward);
    }
}

}  // namespace engine
