#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/Core/Ref.h"

namespace engine {

class Sequence;
class Tweens;

// How a looping tweener plays its passes after the first: each from the start again, or each the
// previous one backwards.
enum class LoopType { Restart, Yoyo };

// What the frame loop steps: a single tween or a sequence of them. It runs from its start to its full
// duration, then completes; killed, it stops where it is. A tweener put into a sequence is nested: from
// then on only that sequence drives it, on the sequence's own timeline. Holders keep std::shared_ptr
// handles; the running list keeps its own, so dropping a handle does not stop a tweener.
//
// A looping tweener plays its pass (a tween's delay only before the first) several times or endlessly;
// the time left over when a pass ends goes to the next, and it completes, with its callback, after the
// last.
//
// A completed tweener is killed, unless auto-kill is turned off: then its holder may Restart it, which
// replays it from its start as a new one would, without building it again (effects replaying on every
// hit keep one). Rewind stops it back at its start for a later Restart. Off the running list (completed
// or rewound) a kept tweener is only its holder's: Tweens::Kill no longer reaches it.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    using CompleteFunction = std::function<void()>;
    static constexpr int EndlessLoops = -1;

    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    virtual ~Tweener() = default;

    // Stops it; with complete, it first runs to its end (end values and every callback still due); a
    // looping one ends with the pass it is playing. A tweener whose linked object is gone is only stopped,
    // so nothing writes to a destroyed object.
    void Kill(bool complete = false);

    // Plays it again from its very start (delay and passes included), from wherever it is: running,
    // rewound, or completed with auto-kill off. It then runs after the tweeners made before, as a new one
    // would. Ignored for a nested or killed tweener.
    void Restart();
    // Stops it back at its start, calling and showing nothing, until it is restarted. Ignored for a nested
    // or killed tweener.
    void Rewind();

    // Still running (not yet started, waiting a delay or animating).
    bool IsActive() const { return _active; }
    bool IsComplete() const { return _complete; }
    // Stopped for good: killed, its linked object gone, or completed while auto-killing.
    bool IsKilled() const { return _killed || (_complete && _autoKill); }
    bool autoKill() const { return _autoKill; }
    bool IsLinkedTo(const Object* target) const { return _linked && target && _link.get() == target; }
    bool independentUpdate() const { return _independentUpdate; }
    // Driven by a sequence rather than by the frame loop.
    bool isNested() const { return _nested; }
    // Seconds run so far, delay included; a nested tweener counts on its sequence's timeline.
    float elapsed() const { return _elapsed; }
    // Seconds from the start to the end, delay and every pass included; infinite for endless loops.
    float fullDuration() const;
    // Passes in all (EndlessLoops for no end) and how many have ended so far.
    int loops() const { return _loops; }
    int completedLoops() const { return _completedLoops; }
    LoopType loopType() const { return _loopType; }

    // Advances by one frame of deltaTime (scaled) or unscaledDeltaTime, kept alive through the callbacks
    // it runs. A nested tweener ignores it.
    void Advance(float deltaTime, float unscaledDeltaTime);

protected:
    Tweener() = default;

    void SetOnCompleteFunction(CompleteFunction onComplete) { _onComplete = std::move(onComplete); }
    void SetLinkTarget(const Object* target);
    void SetIndependentUpdate(bool independentUpdate) { _independentUpdate = independentUpdate; }
    void SetAutoKillInternal(bool autoKill) { _autoKill = autoKill; }
    // Any count below 0 loops endlessly, 0 counts as 1. Refused (logged) once it has run or ended.
    void SetLoopsInternal(int loops, LoopType type);

    // One pass without the lead-in, and the wait before the first pass only.
    virtual float cycleDuration() const = 0;
    virtual float leadTime() const { return 0; }
    // Shows the state at `elapsed` seconds from the start of the current pass (the first one's lead-in
    // included), forwards only; at or past the pass's end it calls Finish. Whoever drives it holds it
    // through the callbacks: Advance, a completing Kill, the running list's step, or the sequence it is
    // in, whose entries keep it.
    virtual void Evaluate(float elapsed) = 0;
    // Called once when it is killed without completing.
    virtual void OnKilled() {}
    // Called when a pass ended and the next begins: a kind that holds others starts them over.
    virtual void OnRewind() {}
    // Ends as completed: inactive first, so a callback that kills or inspects it sees it ended, then the
    // completion callback. A kind with end values to show does so between the two halves. With passes
    // left, only the pass ends.
    void Finish() {
        if (EndPass()) return;
        MarkComplete();
        RunCompletion();
    }
    // Marks the current pass ended when another follows it; false for the last pass.
    bool EndPass();
    void MarkComplete();
    void RunCompletion();
    // The current pass plays from its end back to its start: an odd pass of a yoyo, mirrored again when
    // the sequence that drives it plays backwards.
    bool playingBackward() const {
        const bool yoyoBack = _loopType == LoopType::Yoyo && _completedLoops % 2 == 1;
        return yoyoBack != _mirrored;
    }

private:
    friend class Sequence;
    friend class Tweens;

    // Advance without taking a handle, for the running list's step, which holds what it steps.
    void StepFrame(float deltaTime, float unscaledDeltaTime);
    // Moves to `elapsed` unless it has ended or lost its linked object.
    void DriveTo(float elapsed);
    // Plays the passes that end by `elapsed`, each handing its leftover time to the next.
    void DriveLoops(float elapsed);
    void Stop();
    // Back to its very start, ready to play again; mirrored plays it backwards (a yoyo sequence's
    // backward pass over what it holds).
    void ReturnToStart(bool mirrored);

    CompleteFunction _onComplete;
    float _elapsed = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    int _completedLoops = 0;
    // Where the current pass begins on this tweener's own timeline.
    float _passStart = 0;
    bool _passEnded = false;
    bool _mirrored = false;
    bool _independentUpdate = false;
    bool _linked = false;
    Ref<const Object> _link;
    bool _nested = false;
    bool _active = true;
    bool _complete = false;
    bool _killed = false;
    // Untouched since it was last sent back to its start, unmirrored.
    bool _atStart = false;
    bool _autoKill = true;
    // Its place in the running list while it holds _runningHandle.
    std::size_t _listIndex = 0;
    // The running list's handle, held here while it lists this tweener so that the list itself walks and
    // compacts plain pointers.
    std::shared_ptr<Tweener> _runningHandle;
};

}  // namespace engine
