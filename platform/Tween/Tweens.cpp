#include "platform/Tween/Tweens.h"

#include <optional>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Memory/PoolAllocator.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<Tweener>>& running() {
    static std::vector<std::shared_ptr<Tweener>> list;
    return list;
}

// While a step walks the list by position, ended tweens stay in it until the step ends.
bool& stepping() {
    static bool flag = false;
    return flag;
}

// Ended ones go, and so do nested ones: their sequence holds and drives them.
bool IsDone(const std::shared_ptr<Tweener>& tweener) {
    return !tweener->IsActive() || tweener->isNested();
}

void DropEnded() {
    if (stepping()) return;
    std::erase_if(running(), IsDone);
}

template <typename T>
std::shared_ptr<T> Run(std::shared_ptr<T> tweener) {
    running().push_back(tweener);
    return tweener;
}

// A running tween from 0 to 1 whose update reads its state through a pointer, the state kept by the tween.
template <typename State, typename Update>
std::shared_ptr<Tween> StatefulTween(float duration, State state, Update update) {
    auto kept = MakePooled<State>(std::move(state));
    State* const shared = kept.get();
    return Run(MakePooled<Tween>(
        0, 1, duration, [shared, update](float t) { update(*shared, t); }, std::move(kept)));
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

// A move from where the transform is when the tween starts; the getter and setter pick the space.
template <typename Getter, typename Setter>
std::shared_ptr<Tween> MoveTween(Transform* transform, Vector3 to, float duration, Getter get, Setter set) {
    struct State {
        Ref<Transform> target;
        Vector3 to;
        Getter get;
        Setter set;
        std::optional<Vector3> from;
    };
    auto tween = StatefulTween(duration, State{Ref<Transform>(transform), to, get, set, std::nullopt},
                               [](State& move, float t) {
                                   Transform* const moved = move.target.get();
                                   if (!moved) return;
                                   if (!move.from) move.from = (moved->*move.get)();
                                   (moved->*move.set)(*move.from + (move.to - *move.from) * t);
                               });
    tween->SetLink(transform ? transform->gameObject() : nullptr);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> Tweens::To(float from, float to, float duration, Tween::UpdateFunction onUpdate) {
    return Run(MakePooled<Tween>(from, to, duration, std::move(onUpdate)));
}

std::shared_ptr<Tween> Tweens::ToColor(Color from, Color to, float duration,
                                       std::function<void(Color)> onUpdate) {
    return Blend(from, to, duration, std::move(onUpdate));
}

std::shared_ptr<Tween> Tweens::ToVector3(Vector3 from, Vector3 to, float duration,
                                         std::function<void(Vector3)> onUpdate) {
    return Blend(from, to, duration, std::move(onUpdate));
}

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vector3 to, float duration) {
    return MoveTween(transform, to, duration, &Transform::position, &Transform::setPosition);
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* transform, Vector3 to, float duration) {
    return MoveTween(transform, to, duration, &Transform::localPosition, &Transform::setLocalPosition);
}

std::shared_ptr<engine::Sequence> Tweens::Sequence() {
    return Run(MakePooled<engine::Sequence>());
}

int Tweens::Kill(const Object* target, bool complete) {
    int killed = 0;
    const auto snapshot = running();
    for (const auto& tweener : snapshot) {
        if (IsDone(tweener) || !tweener->IsLinkedTo(target)) continue;
        tweener->Kill(complete);
        ++killed;
    }
    DropEnded();
    return killed;
}

void Tweens::KillAll() {
    // A kill without completing calls nothing, so the list can't change under this walk; it is not
    // cleared here, as a step under way walks it by position.
    for (const auto& tweener : running()) {
        if (!tweener->isNested()) tweener->Kill();
    }
    DropEnded();
}

int Tweens::activeCount() {
    int count = 0;
    for (const auto& tweener : running())
        count += IsDone(tweener) ? 0 : 1;
    return count;
}

void Tweens::Install() {
    PlayerLoop::AppendStep(LoopPhase::PostLateUpdate, StepMarker, [] { Step(); });
}

void Tweens::Step() {
    const float delta = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    stepping() = true;
    // The tweeners running when the step starts, walked by position rather than over a copy so that a
    // frame allocates nothing: ones started by callbacks are appended and first advance in the next frame.
    const std::size_t count = running().size();
    for (std::size_t i = 0; i < count && i < running().size(); ++i) {
        const std::shared_ptr<Tweener> tweener = running()[i];
        try {
            tweener->Advance(delta, unscaled);
        } catch (const std::exception& e) {
            tweener->Kill();
            Debug::LogException(e);
        } catch (...) {
            tweener->Kill();
            Debug::LogError("[Tweens] unknown exception in a tween callback");
        }
    }
    stepping() = false;
    DropEnded();
}

void Tweens::Reset() {
    running().clear();
}

}  // namespace engine
