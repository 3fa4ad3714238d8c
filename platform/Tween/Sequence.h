#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Memory/PoolAllocator.h"
#include "platform/Tween/Tweener.h"

namespace engine {

// Tweens, intervals and callbacks laid out on one timeline and run as one tweener (made by
// Tweens::Sequence()). A tweener put into it is driven by it alone, from the moment the sequence
// reaches the tweener's place; several placed at one time run in parallel. The sequence completes once
// the last of them has ended. It is built before it starts: once it has taken its first step, or when
// it is itself nested or ended, it takes nothing more (the attempt is logged and ignored). Killing the
// sequence kills what it holds; killing a held tween only takes that tween out of the timeline.
class Sequence final : public Tweener {
public:
    using Callback = std::function<void()>;

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tweener> tweener);
    // At the same time as the tweener, callback or interval added last (the start for the first one).
    Sequence& Join(std::shared_ptr<Tweener> tweener);
    // At atTime seconds from the start; the timeline grows when it ends later than the rest.
    Sequence& Insert(float atTime, std::shared_ptr<Tweener> tweener);
    // The same for a tweener reached through a chained setter; it must be held by a std::shared_ptr.
    Sequence& Append(Tweener& tweener) { return Append(tweener.weak_from_this().lock()); }
    Sequence& Join(Tweener& tweener) { return Join(tweener.weak_from_this().lock()); }
    Sequence& Insert(float atTime, Tweener& tweener) {
        return Insert(atTime, tweener.weak_from_this().lock());
    }
    // Lengthens the timeline by an empty wait.
    Sequence& AppendInterval(float seconds);
    // Called once when the sequence reaches the end of the timeline as it is now.
    Sequence& AppendCallback(Callback callback);
    Sequence& OnComplete(CompleteFunction onComplete);
    // With independentUpdate the sequence, and what it holds, runs on unscaled frame time.
    Sequence& SetUpdate(bool independentUpdate);
    // Ties the sequence to an object: once the object is destroyed the sequence is killed without
    // completing.
    Sequence& SetLink(const Object* target);
    // With autoKill off it is kept once complete, for Restart.
    Sequence& SetAutoKill(bool autoKill);
    // Plays the timeline loops times in all (below 0: endlessly). Set before it starts.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);

private:
    struct Entry {
        float at = 0;
        std::shared_ptr<Tweener> tweener;
        Callback callback;
        bool called = false;
    };

    // The timeline's length.
    float cycleDuration() const override;
    void Evaluate(float elapsed) override;
    // Drives one entry to the pass's time; the entry runs backwards when the pass does.
    void EvaluateEntry(Entry& entry, float elapsed, float length, bool backward);
    void OnKilled() override;
    void OnRewind() override;
    bool CanChange() const;
    void Place(float atTime, std::shared_ptr<Tweener> tweener, Callback callback);

    // Ordered by time, those placed at one time in the order they were added; from the small-object pool,
    // as effects build sequences every few frames.
    std::vector<Entry, PoolAllocator<Entry>> _entries;
    // The end of the timeline as appended to so far (intervals included).
    float _tail = 0;
    // Where the entry or interval added last begins, for Join.
    float _lastStart = 0;
    // How many entries from the front have ended in this pass (called, completed or killed): a forward
    // pass starts after them.
    std::size_t _settled = 0;
    bool _started = false;
};

}  // namespace engine
