#include "platform/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Async/Waits.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Memory/PoolAllocator.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Graphic.h"

namespace engine {
namespace {

// While a walk goes through the list by position (a step, a kill), ended tweeners stay in it until the walk
// ends.
bool& walking() {
    static bool flag = false;
    return flag;
}

// Marks a walk of the list for its scope; walks nest, as callbacks may kill tweens in a step.
class ListWalk {
public:
    ListWalk() : _outer(std::exchange(walking(), true)) {}
    ~ListWalk() { walking() = _outer; }
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

private:
    bool _outer;
};

// Ended ones go, and so do nested ones: their sequence holds and drives them. An empty place is one a
// restarted tweener left.
bool IsDone(const Tweener* tweener) {
    return !tweener || !tweener->IsActive() || tweener->isNested();
}

// A running tween from 0 to 1 whose update reads its state through a pointer, the state kept by the tween.
template <typename State, typename Update>
std::shared_ptr<Tween> StatefulTween(float duration, State state, Update update) {
    auto kept = MakePooled<State>(std::move(state));
    State* const shared = kept.get();
    return MakePooled<Tween>(
        0, 1, duration, [shared, update](float t) { update(*shared, t); }, std::move(kept));
}

// A tween from 0 to 1 whose eased value blends the two ends per channel.
template <typename T>
std::shared_ptr<Tween> Blend(T from, T to, float duration, std::function<void(T)> onUpdate) {
    struct State {
        T from;
        T to;
        std::function<void(T)> onUpdate;
    };
    return StatefulTween(duration, State{from, to, std::move(onUpdate)}, [](State& blend, float t) {
        if (blend.onUpdate) blend.onUpdate(blend.from + (blend.to - blend.from) * t);
    });
}

// A tween from 0 to 1 on a live target that reads its start value when the tween starts; apply gets the
// target, that start value and the eased t. Linked to the target's object.
template <typename T, typename Value, typename Getter, typename Apply>
std::shared_ptr<Tween> TargetTween(T* target, float duration, Getter get, Apply apply) {
    struct State {
        Ref<T> target;
        Getter get;
        Apply apply;
        std::optional<Value> from;
    };
    auto tween =
        StatefulTween(duration, State{Ref<T>(target), get, apply, std::nullopt}, [](State& run, float t) {
            T* const live = run.target.get();
            if (!live) return;
            if (!run.from) run.from = run.get(*live);
            run.apply(*live, *run.from, t);
        });
    tween->SetLink(target ? target->gameObject() : nullptr);
    return tween;
}

// A move from where the transform is when the tween starts; the getter and setter pick the space.
template <typename Getter, typename Setter>
std::shared_ptr<Tween> MoveTween(Transform* transform, Vector3 to, float duration, Getter get, Setter set) {
    return TargetTween<Transform, Vector3>(
        transform, duration, [get](const Transform& t) { return (t.*get)(); },
        [to, set](Transform& t, const Vector3& from, float p) { (t.*set)(from + (to - from) * p); });
}

// The punch's swing at t: out towards +1 first, back past 0 scaled by elasticity, shrinking to 0 at the end.
float PunchWave(float t, int vibrato, float elasticity) {
    if (t >= 1.0f) return 0.0f;
    float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (wave < 0) wave *= elasticity;
    return wave * (1.0f - t);
}

}  // namespace

// The running tweeners in the order they were made, each held by its own running handle while listed; the
// handles go with the list at exit.
class Tweens::RunningList {
public:
    RunningList() = default;
    RunningList(const RunningList&) = delete;
    RunningList& operator=(const RunningList&) = delete;
    ~RunningList() {
        for (Tweener* tweener : order) {
            if (tweener) tweener->_runningHandle.reset();
        }
    }

    std::vector<Tweener*> order;
};

std::vector<Tweener*>& Tweens::running() {
    static RunningList list;
    return list.order;
}

std::shared_ptr<Tween> Tweens::To(float from, float to, float duration, Tween::UpdateFunction onUpdate) {
    return Run(MakePooled<Tween>(from, to, duration, std::move(onUpdate)));
}

std::shared_ptr<Tween> Tweens::ToColor(Color from, Color to, float duration,
                                       std::function<void(Color)> onUpdate) {
    return Run(Blend(from, to, duration, std::move(onUpdate)));
}

std::shared_ptr<Tween> Tweens::ToVector3(Vector3 from, Vector3 to, float duration,
                                         std::function<void(Vector3)> onUpdate) {
    return Run(Blend(from, to, duration, std::move(onUpdate)));
}

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vector3 to, float duration) {
    return Run(MoveTween(transform, to, duration, &Transform::position, &Transform::setPosition));
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* transform, Vector3 to, float duration) {
    return Run(MoveTween(transform, to, duration, &Transform::localPosition, &Transform::setLocalPosition));
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vector3 to, float duration) {
    return Run(TargetTween<Transform, Vector3>(
        transform, duration, [](const Transform& t) { return t.localScale(); },
        [to](Transform& t, const Vector3& from, float p) { t.setLocalScale(from + (to - from) * p); }));
}

std::shared_ptr<Tween> Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                                          float elasticity) {
    const int swings = std::max(vibrato, 1);
    const float springiness = std::clamp(elasticity, 0.0f, 1.0f);
    auto tween = TargetTween<Transform, Vector3>(
        transform, duration, [](const Transform& t) { return t.localScale(); },
        [punch, swings, springiness](Transform& t, const Vector3& from, float p) {
            t.setLocalScale(from + punch * PunchWave(p, swings, springiness));
        });
    // The swings are the curve; an ease would only bunch them.
    tween->SetEase(Ease::Linear);
    return Run(std::move(tween));
}

std::shared_ptr<Tween> Tweens::Fade(ui::Graphic* graphic, float to, float duration) {
    return Run(TargetTween<ui::Graphic, float>(
        graphic, duration, [](const ui::Graphic& g) { return g.color().a; },
        [to](ui::Graphic& g, float from, float p) {
            Color color = g.color();
            color.a = from + (to - from) * p;
            g.setColor(color);
        }));
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup* group, float to, float duration) {
    return Run(TargetTween<CanvasGroup, float>(
        group, duration, [](const CanvasGroup& g) { return g.alpha(); },
        [to](CanvasGroup& g, float from, float p) { g.setAlpha(from + (to - from) * p); }));
}

std::shared_ptr<Tween> Tweens::AudioVolume(AudioSource* source, float from, float to, float duration) {
    auto tween = To(from, to, duration, [handle = Ref<AudioSource>(source)](float volume) {
        if (AudioSource* live = handle.get()) live->setVolume(volume);
    });
    tween->SetLink(source);
    return tween;
}

std::shared_ptr<engine::Sequence> Tweens::Sequence() {
    return Run(MakePooled<engine::Sequence>());
}

Task<void> Tweens::AwaitCompletion(std::shared_ptr<Tweener> tweener, CancellationToken token) {
    if (!tweener || !tweener->IsActive()) co_return;
    co_await WaitUntil([tweener] { return !tweener->IsActive(); }, std::move(token));
}

int Tweens::Kill(const Object* target, bool complete) {
    int killed = 0;
    {
        // The tweeners running when the kill starts, by position: ones started by completion callbacks
        // are appended and left running.
        const ListWalk walk;
        const std::size_t count = running().size();
        for (std::size_t i = 0; i < count && i < running().size(); ++i) {
            Tweener* const tweener = running()[i];
            if (IsDone(tweener) || !tweener->IsLinkedTo(target)) continue;
            tweener->Kill(complete);
            ++killed;
        }
    }
    DropEnded();
    return killed;
}

void Tweens::KillAll() {
    // A kill without completing calls nothing, so the list can't change under this walk; it is not
    // cleared here, as a step under way walks it by position.
    for (Tweener* tweener : running()) {
        if (tweener && !tweener->isNested()) tweener->Kill();
    }
    DropEnded();
}

int Tweens::activeCount() {
    int count = 0;
    for (const Tweener* tweener : running())
        count += IsDone(tweener) ? 0 : 1;
    return count;
}

void Tweens::Install() {
    PlayerLoop::AppendStep(LoopPhase::PostLateUpdate, StepMarker, [] { Step(); });
}

void Tweens::Step() {
    const float delta = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    {
        // The tweeners running when the step starts, walked by position rather than over a copy so that a
        // frame allocates nothing: ones started by callbacks are appended and first advance in the next
        // frame. The list holds each one until the walk ends.
        const ListWalk walk;
        const std::size_t count = running().size();
        for (std::size_t i = 0; i < count && i < running().size(); ++i) {
            Tweener* const tweener = running()[i];
            if (!tweener) continue;
            try {
                tweener->StepFrame(delta, unscaled);
            } catch (const std::exception& e) {
                tweener->Kill();
                Debug::LogException(e);
            } catch (...) {
                tweener->Kill();
                Debug::LogError("[Tweens] unknown exception in a tween callback");
            }
        }
    }
    DropEnded();
}

void Tweens::Reset() {
    if (walking()) {
        // A walk under way still reads them: they stop, calling nothing, and go once it ends.
        for (Tweener* tweener : running()) {
            if (tweener && tweener->IsActive()) tweener->Stop();
        }
        return;
    }
    // Let go once off the list, as what a tweener's callbacks hold may start tweens as it goes. The list
    // keeps its memory for the next run.
    const std::vector<Tweener*> forgotten(running().begin(), running().end());
    running().clear();
    for (Tweener* tweener : forgotten) {
        if (tweener) tweener->_runningHandle.reset();
    }
}

void Tweens::List(const std::shared_ptr<Tweener>& tweener) {
    tweener->_runningHandle = tweener;
    tweener->_listIndex = running().size();
    running().push_back(tweener.get());
}

void Tweens::Relist(Tweener& tweener) {
    if (!tweener._runningHandle) {
        tweener._runningHandle = tweener.shared_from_this();
    } else {
        running()[tweener._listIndex] = nullptr;
    }
    tweener._listIndex = running().size();
    running().push_back(&tweener);
}

void Tweens::DropEnded() {
    static bool dropping = false;
    if (walking() || dropping) return;
    auto& list = running();
    const auto firstDone = std::find_if(list.begin(), list.end(), IsDone);
    if (firstDone == list.end()) return;
    // Their handles are let go once the list is whole again: what a tweener's callbacks hold may start or
    // kill tweens as it goes (those ended then go with the next drop).
    static std::vector<std::shared_ptr<Tweener>> letGo;
    auto kept = firstDone;
    for (auto at = firstDone; at != list.end(); ++at) {
        if (!IsDone(*at)) {
            (*at)->_listIndex = static_cast<std::size_t>(kept - list.begin());
            *kept++ = *at;
        } else if (*at) {
            letGo.push_back(std::move((*at)->_runningHandle));
        }
    }
    list.erase(kept, list.end());
    dropping = true;
    letGo.clear();
    dropping = false;
}

}  // namespace engine
