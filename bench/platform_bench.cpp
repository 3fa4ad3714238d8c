#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Routine.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/Waits.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioSpectrum.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Loop/Clock.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Tween/Tweens.h"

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

// One frame while range(0) routines each wait out a long delay, as the bots' hit of every live tile does.
void BM_FrameWithPendingDelays(benchmark::State& state) {
    engine::Runtime::Initialize();
    engine::CancellationTokenSource owner;
    std::vector<engine::Routine> routines;
    for (int i = 0; i < state.range(0); ++i)
        routines.push_back(engine::Routine::Start(owner.token(), [] { return engine::Delay(1e6); }));
    for (auto _ : state)
        engine::PlayerLoop::Step();
    owner.Cancel();
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_FrameWithPendingDelays)->Arg(0)->Arg(300);

// A routine started and stopped at its wait, as a released tile's effect is.
void BM_StopARoutineAtItsWait(benchmark::State& state) {
    engine::Runtime::Initialize();
    engine::CancellationTokenSource owner;
    for (auto _ : state) {
        auto routine = engine::Routine::Start(owner.token(),
                                              []() -> engine::Task<void> { co_await engine::NextFrame(); });
        routine.Stop();
        engine::TaskScheduler::ResumeCanceled();
        benchmark::DoNotOptimize(routine.IsRunning());
    }
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_StopARoutineAtItsWait);

// A fade that starts over once it ends, as hit effects keep coming; every fourth one is a two-step
// sequence with a hold.
void StartFade(float& sink, int kind, float length) {
    const auto fade = [&sink](float alpha) { sink += alpha; };
    const auto again = [&sink, kind, length] { StartFade(sink, kind, length); };
    if (kind % 4 != 0) {
        engine::Tweens::To(1, 0, length, fade)->OnComplete(again);
        return;
    }
    engine::Tweens::Sequence()
        ->Append(engine::Tweens::To(0, 1, length, fade))
        .AppendInterval(0.1f)
        .Append(engine::Tweens::To(1, 0, length, fade)->SetEase(engine::Ease::InOutSine))
        .OnComplete(again);
}

// Frames of the tween step alone over range(0) running fades.
void BM_TweensStep(benchmark::State& state) {
    engine::Runtime::Initialize();
    engine::PlayerLoop::SetClock(std::make_unique<engine::FixedClock>());
    float sink = 0;
    for (int i = 0; i < state.range(0); ++i)
        StartFade(sink, i, 0.25f + 0.01f * static_cast<float>(i % 50));
    engine::PlayerLoop::Step();
    for (auto _ : state)
        engine::Tweens::Step();
    benchmark::DoNotOptimize(sink);
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_TweensStep)->Arg(100)->Unit(benchmark::kMicrosecond);

// Frames of the particle step alone over range(0) playing systems: bursts of eight short-lived particles
// that repeat each cycle, most of the time aging what they emitted and emitting nothing.
void BM_ParticleSystemsAdvance(benchmark::State& state) {
    engine::Runtime::Initialize();
    for (int i = 0; i < state.range(0); ++i) {
        auto* system = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
        system->main.duration = 0.5f + 0.01f * static_cast<float>(i % 25);
        system->main.startLifetime = engine::MinMaxCurve(0.2f, 0.4f);
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {engine::ParticleSystem::Burst{0, 8, 1, 0.01f}};
    }
    constexpr float kFrame = 1.0f / 60;
    for (auto _ : state)
        engine::ParticleSystem::AdvanceAll(kFrame);
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_ParticleSystemsAdvance)->Arg(100)->Unit(benchmark::kMicrosecond);

// A 16-bit stereo PCM wave file of the given length, with a rising ramp for its samples.
std::vector<std::byte> MakeWave(int32_t frames, int32_t rate) {
    const auto dataBytes = static_cast<uint32_t>(frames) * 4;
    std::vector<std::byte> file(44 + dataBytes);
    auto put = [&](std::size_t at, const void* value, std::size_t size) {
        std::memcpy(&file[at], value, size);
    };
    const uint32_t riffSize = 36 + dataBytes, fmtSize = 16, byteRate = static_cast<uint32_t>(rate) * 4;
    const uint16_t pcm = 1, channels = 2, align = 4, bits = 16;
    put(0, "RIFF", 4);
    put(4, &riffSize, 4);
    put(8, "WAVEfmt ", 8);
    put(16, &fmtSize, 4);
    put(20, &pcm, 2);
    put(22, &channels, 2);
    put(24, &rate, 4);
    put(28, &byteRate, 4);
    put(32, &align, 2);
    put(34, &bits, 2);
    put(36, "data", 4);
    put(40, &dataBytes, 4);
    for (int32_t i = 0; i < frames * 2; ++i) {
        const auto sample = static_cast<int16_t>(i % 65536 - 32768);
        put(44 + static_cast<std::size_t>(i) * 2, &sample, 2);
    }
    return file;
}

// Decoding a song-length clip from memory, as a download hands it over.
void BM_DecodeWave(benchmark::State& state) {
    const auto file = MakeWave(static_cast<int32_t>(state.range(0)) * 44100, 44100);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::AudioClip::Decode(file, "song"));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_DecodeWave)->Arg(30)->Unit(benchmark::kMillisecond);

// The spectrum a visualiser asks of a playing source every frame: 1024 bins over the last 2048 samples.
// Target: under 20 us.
void BM_SourceSpectrum1024(benchmark::State& state) {
    engine::Runtime::Initialize();
    constexpr int32_t rate = 48000;
    auto clip = engine::AudioClip::Create("sine", rate * 2, 2, rate);
    std::vector<float> samples(static_cast<size_t>(rate) * 4);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(2.0f * 3.14159265f * 1000.0f * static_cast<float>(i / 2) / rate);
    clip->SetData(samples, 0);
    auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setLoop(true);
    source->Play();
    for (int i = 0; i < 10; ++i)
        engine::PlayerLoop::Step();
    std::vector<float> spectrum(1024);
    for (auto _ : state) {
        source->GetSpectrumData(spectrum, 0, engine::FFTWindow::BlackmanHarris);
        benchmark::DoNotOptimize(spectrum.data());
    }
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_SourceSpectrum1024)->Unit(benchmark::kMicrosecond);

// The transform alone.
void BM_Spectrum1024(benchmark::State& state) {
    engine::AudioSpectrum analyser;
    std::vector<float> signal(2048);
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = std::sin(0.1f * static_cast<float>(i));
    std::vector<float> spectrum(1024);
    for (auto _ : state) {
        analyser.Compute(signal, spectrum, engine::FFTWindow::BlackmanHarris);
        benchmark::DoNotOptimize(spectrum.data());
    }
}
BENCHMARK(BM_Spectrum1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
