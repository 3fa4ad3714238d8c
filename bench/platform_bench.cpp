#include <benchmark/benchmark.h>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Runtime/Runtime.h"

namespace {

class Mover : public engine::Behaviour {
protected:
    void Update() override { transform()->Translate({0, -0.01f, 0}); }
};

// One frame with many live behaviours, as a busy match has.
void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Runtime::Initialize();
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::Create("Tile")->AddComponent<Mover>();
    for (auto _ : state)
        engine::PlayerLoop::Step();
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::Runtime::Initialize();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto* object = engine::GameObject::Create("Tile");
            object->AddComponent<Mover>();
            engine::Object::Destroy(object);
        }
        engine::PlayerLoop::Step();
    }
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace

BENCHMARK_MAIN();
