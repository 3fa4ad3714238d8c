/*
 * Measures the rhythm engine at three depths: parsing chart text, building a timeline from it, and
 * playing a running match. The load benchmarks share one generated JSON chart, which is parsed
 * raw, parsed into song data, or parsed and handed to a local schedule that repeats the
 * preparation without a scene. The match benchmarks skip the JSON: they build note objects
 * directly and load them into a scene that owns the engine runtime for its lifetime. Loading
 * starts the game, after which a benchmark either jumps to a busy stretch and times single frames,
 * or plays through to the end of the round.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Runtime/Runtime.h"
#include "rhythm_engine/Pool/TemplatePool.h"
#include "rhythm_engine/Rhythm/Components/AudioSourcePlayer.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"
#include "rhythm_engine/Rhythm/Game/RhythmGameT.h"
#include "rhythm_engine/Rhythm/System/CVCTimeMachine.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

namespace {

// Seconds. The timeline runs kLeadIn behind the song, so a note at 1.0 is due at 3.0; its tile
// span opens at 3.0 - 3 = 0.0 and closes at 3.0 + duration + 3. A tile therefore lives 6 s plus
// the note's duration.
constexpr float kLeadIn = 2;
constexpr float kAppearBefore = 3;
constexpr float kDisposeAfter = 3;
constexpr int32_t kLanes = 4;
constexpr int kNoteCount = 10000;

// A chart as the game ships them: mostly taps, every fifth note a long one with control points, speed
// changes, stage and colour metas.
std::string MakeChart(int noteCount) {
    nlohmann::json notes = nlohmann::json::array();
    const char* stages[] = {"intro", "action", "showTime", "performance", "countdown", "outro"};
    for (int i = 0; i < noteCount; ++i) {
        // Notes stand 0.15 s apart, so 10,000 of them reach from 1.0 s to about 1,500.9 s.
        const float time = 1.0f + 0.15f * static_cast<float>(i);
        nlohmann::json metas = nlohmann::json::array();
        // Values cycle because 50 is not a multiple of 3: notes 0, 50 and 100 get speeds 3, 5 and
        // 4.
        if (i % 50 == 0) metas.push_back({{"key", "speed"}, {"value", std::to_string(3 + i % 3)}});
        // With 10,000 notes this hits i = 0, 1700, ... 8500, so the six stages appear once each
        // and in order. Note 0 carries all three kinds of meta.
        if (i % 1700 == 0) metas.push_back({{"key", "stage"}, {"value", stages[(i / 1700) % 6]}});
        if (i % 97 == 0) metas.push_back({{"key", "color"}, {"value", "#ff8000"}});
        nlohmann::json controls = nlohmann::json::array();
        const bool isLong = i % 5 == 0;
        if (isLong) {
            // The control points fall 0.1 s and 0.2 s after the note, in its own lane, so a long
            // note is still held when the next one comes 0.15 s later.
            for (int c = 1; c <= 2; ++c)
                controls.push_back({{"time", time + 0.1f * static_cast<float>(c)},
                                    {"type", "long"},
                                    {"variant", ""},
                                    {"lane", 1 + i % kLanes},
                                    {"metas", nlohmann::json::array()}});
        }
        // Long wins over swipe where both apply: note 35 is "long" but still has the variant "up".
        notes.push_back({{"time", time},
                         {"type", isLong ? "long" : (i % 7 == 0 ? "swipe" : "short")},
                         {"variant", i % 7 == 0 ? "up" : ""},
                         {"lane", 1 + i % kLanes},
                         {"metas", metas},
                         {"controls", controls}});
    }
    const nlohmann::json chart = {{"version", "1.0"},
                                  {"format", "cvc"},
                                  {"lastModified", "2024-05-01T10:00:00Z"},
                                  {"songMeta",
                                   {{"songName", "Bench"},
                                    {"audioPath", "bench.mp3"},
                                    {"audioVolume", "1"},
                                    {"bpm", 128},
                                    {"nLanes", kLanes},
                                    {"audioOffset", 0},
                                    {"audioDuration", 0},
                                    {"visualSpeed", 4},
                                    {"autoVisualSpeed", false}}},
                                  {"notes", notes}};
    return chart.dump();
}

// Built on the first call and kept for the whole process. Callers fetch it before their timed
// loop, so generating the text is not measured.
const std::string& Chart() {
    static const std::string text = MakeChart(kNoteCount);
    return text;
}

// What preparing a song does with a parsed chart: sort and index the notes, one tile span per note, one meta
// node and one-shot per meta, tracks calculated, note positions, timeline sorted.
struct Schedule {
    Rhythm::ListSongNote songNotes;
    Rhythm::CVCTimeMachine tm;
    Rhythm::VisualSpeedMeta speed;
    // Heap-owned, so a track keeps its address while the map grows; the timeline callbacks hold
    // references to these objects.
    std::unordered_map<std::string, std::unique_ptr<Rhythm::MetaLogic>> tracks;

    // Speed has a member of its own because its type also computes note positions. Any other key
    // gets its track on first use: tracks[key] inserts a null pointer, which is filled before it
    // is returned.
    Rhythm::MetaLogic& TrackOf(const std::string& key) {
        if (key == "speed") return speed;
        std::unique_ptr<Rhythm::MetaLogic>& track = tracks[key];
        if (!track) track = std::make_unique<Rhythm::MetaLogic>(key);
        return *track;
    }

    void AddMetas(float time, const std::vector<Rhythm::SongData::Meta>& metas, int32_t index) {
        for (const Rhythm::SongData::Meta& meta : metas) {
            // A meta lacking either its key or its value adds neither a node nor a one-shot.
            if (meta.key.empty() || meta.value.empty()) continue;
            Rhythm::MetaLogic& track = TrackOf(meta.key);
            track.AddNode(time, index, meta.value);
            // The one-shot is due in timeline time but passes song time on: a meta at 1.0 fires at
            // 3.0 and calls Update(1.0). The callback refers into this Schedule, so the Schedule
            // must stay in place for as long as the timeline may run it.
            tm.Add(std::make_shared<Rhythm::CVCTimeMachine::TimeNode>(
                time + kLeadIn, [&track, time] { track.Update(time); }));
        }
    }

    void Load(const std::shared_ptr<Rhythm::SongDataContainer>& chart) {
        speed.Reset();
        tm.ResetAndClear();
        songNotes.ResetSongNotes(chart->notes);
        for (const std::shared_ptr<Rhythm::SongNote>& note : songNotes.notes) {
            const int32_t index = note->index;
            // A note outside lanes 1 to 4 gets no tile span, yet its metas below are still
            // scheduled.
            if (note->lane >= 1 && note->lane <= kLanes) {
                const float start = note->time + kLeadIn - kAppearBefore;
                const float end = note->time + kLeadIn + note->duration() + kDisposeAfter;
                // The enter and leave callbacks only consume the index, so the timeline's own work
                // is measured and no tile view's.
                tm.Add(std::make_shared<Rhythm::CVCTimeMachine::TimeSpanNode>(
                    start, end, [index] { benchmark::DoNotOptimize(index); },
                    [index] { benchmark::DoNotOptimize(index); }));
            }
            AddMetas(note->time, note->metas, index);
            // Metas on a control point use the control's time but the index of the note that owns
            // it.
            for (const Rhythm::SongData::Control& control : note->controls)
                AddMetas(control.time, control.metas, index);
        }
        // The tracks extend 5 s past the last note, or to 60 s for an empty chart. back() is the
        // latest note only while the list is in time order.
        const float endTime = songNotes.notes.empty() ? 60 : songNotes.notes.back()->time + 5;
        // Comes after the note loop, so the tracks are calculated over all their nodes, and before
        // the note positions, which are taken from the speed track.
        speed.Calculate(endTime);
        for (auto& [key, track] : tracks)
            track->Calculate(endTime);
        speed.PreCalculateNotePositions(songNotes.notes);
        // All nodes are added by now; sorting has to come before the nodes active at the start are
        // executed.
        tm.Sort();
        tm.PreExecuteActiveNodes();
    }
};

// Reports bytes per second over the same text as BM_ParseSongData, so the two can be compared
// directly.
void BM_NlohmannRawParse(benchmark::State& state) {
    const std::string& text = Chart();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannRawParse)->Unit(benchmark::kMillisecond);

void BM_ParseSongData(benchmark::State& state) {
    const std::string& text = Chart();
    for (auto _ : state)
        benchmark::DoNotOptimize(Rhythm::SongDataParser::ParseSongData(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSongData)->Unit(benchmark::kMillisecond);

// The whole load: parse the chart and schedule it on a fresh timeline.
void BM_LoadChart(benchmark::State& state) {
    const std::string& text = Chart();
    for (auto _ : state) {
        // Made and destroyed inside the loop, so an iteration starts with no tracks or nodes, and
        // tearing them down is part of the measured time.
        Schedule schedule;
        schedule.Load(Rhythm::SongDataParser::ParseSongData(text));
        benchmark::DoNotOptimize(schedule.tm.currentTime());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["notes"] = kNoteCount;
}
BENCHMARK(BM_LoadChart)->Unit(benchmark::kMillisecond);

// ---- A match scene: context, driver, pool of tile views, audio on a generated clip ----

class BenchTile : public engine::Behaviour, public Rhythm::IRhythmTile {
public:
    Rhythm::RhythmContext* context() const override { return _context; }
    void setContext(Rhythm::RhythmContext* context) override { _context = context; }
    const std::shared_ptr<Rhythm::TileContext>& tileContext() const override { return _tile; }
    void setTileContext(std::shared_ptr<Rhythm::TileContext> tile) override { _tile = std::move(tile); }
    // The attach, detach and refresh hooks do next to nothing, which keeps view work out of the
    // match timings.
    void OnAttach(Rhythm::TileContext& tile) override { benchmark::DoNotOptimize(tile.index); }
    void OnDetach() override {}
    void RefreshTileStatus() override {}

private:
    // Not owned: the scene holds the context. The tile context below is shared, so it lives at
    // least until another one is set.
    Rhythm::RhythmContext* _context = nullptr;
    std::shared_ptr<Rhythm::TileContext> _tile;
};

class BenchGame : public Rhythm::RhythmGameT<Rhythm::RhythmConfig> {
public:
    explicit BenchGame(std::shared_ptr<Rhythm::RhythmContext> context) : RhythmGameT(std::move(context)) {}
};

// The count is cut to a whole number and the first note is at 1.0 s: 30 s at 50 a second gives
// 1,500 notes, the last at 30.98 s.
std::vector<std::shared_ptr<Rhythm::SongNote>> MakeNotes(float seconds, float notesPerSecond) {
    std::vector<std::shared_ptr<Rhythm::SongNote>> notes;
    const auto count = static_cast<int>(seconds * notesPerSecond);
    for (int i = 0; i < count; ++i) {
        auto note = std::make_shared<Rhythm::SongNote>();
        note->time = 1.0f + static_cast<float>(i) / notesPerSecond;
        note->lane = 1 + i % kLanes;
        note->type = i % 5 == 0 ? "long" : "short";
        // One control half a second later marks the end of a long note.
        if (i % 5 == 0) {
            Rhythm::SongData::Control end;
            end.time = note->time + 0.5f;
            note->controls.push_back(end);
        }
        if (i % 40 == 0) note->metas.push_back({"speed", std::to_string(3 + i % 3)});
        notes.push_back(std::move(note));
    }
    return notes;
}

// One fresh engine and match scene per use, torn down with it.
class MatchScene {
public:
    explicit MatchScene(float songSeconds) {
        // The runtime is started and stopped through static calls, so scenes must follow one
        // another and not overlap.
        engine::Runtime::Initialize();
        engine::Prefabs::Register("BenchTile",
                                  [](engine::GameObject& root) { root.AddComponent<BenchTile>(); });
        auto config = std::make_shared<Rhythm::RhythmConfig>();
        // The entry names match the two note types MakeNotes produces; both use the same prefab.
        config->tilePoolGroup->entries = {
            std::make_shared<Rhythm::PoolEntry>("short", engine::Prefab("BenchTile")),
            std::make_shared<Rhythm::PoolEntry>("long", engine::Prefab("BenchTile"))};
        context = std::make_shared<Rhythm::RhythmContext>(config);
        context->isAutoPlay = true;
        engine::GameObject* object = engine::GameObject::Create("Game");
        object->AddComponent<Rhythm::TemplatePool>(context);
        auto* source = object->AddComponent<engine::AudioSource>();
        // A low mono rate keeps the clip small: 30 s takes 330,750 samples.
        source->setClip(
            engine::AudioClip::Create("song", static_cast<int32_t>(songSeconds * 11025), 1, 11025));
        object->AddComponent<Rhythm::AudioSourcePlayer>(context)->source = source;
        game = object->AddComponent<BenchGame>(context);
        engine::PlayerLoop::Run(3);
    }
    ~MatchScene() {
        // The context shuts down while the engine still runs. The shared pointer itself is
        // released only after this body, when the runtime is already down.
        context->Shutdown();
        engine::Runtime::Shutdown();
    }
    MatchScene(const MatchScene&) = delete;
    MatchScene& operator=(const MatchScene&) = delete;

    void Load(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes, float seconds) {
        game->ReloadSong(notes, seconds);
        context->StartGame();
    }

    std::shared_ptr<Rhythm::RhythmContext> context;
    // Owned by its game object, so it is not to be used once the runtime has shut down.
    BenchGame* game = nullptr;
};

// One frame of a match with about 300 live tiles (50 notes a second, each live 6 s and more): the engine
// step, the driver, the context's clock, audio following, timeline, missed-note check and autoplay.
void BM_MatchFrame300Tiles(benchmark::State& state) {
    constexpr float kSeconds = 30;
    MatchScene scene(kSeconds);
    scene.Load(MakeNotes(kSeconds, 50), kSeconds);
    // At 12 s the 6 s window is filled: 50 notes a second times 6 s gives the 300 tiles.
    scene.context->PlayGameFromTime(12);
    std::size_t liveTiles = 0;
    for (auto _ : state) {
        engine::PlayerLoop::Run(1);
        liveTiles = scene.context->tileMap().size();
        // Going back at 24 s keeps the match clear of the thin start and end of the song, so the
        // load stays level. The jump itself is not timed.
        if (scene.context->gameTime() > 24) {
            state.PauseTiming();
            scene.context->PlayGameFromTime(12);
            state.ResumeTiming();
        }
    }
    // This is the count after the last frame, not an average.
    state.counters["liveTiles"] = static_cast<double>(liveTiles);
}
BENCHMARK(BM_MatchFrame300Tiles)->Unit(benchmark::kMicrosecond);

// The context's own per-frame step with the same 300 live tiles: clock, timeline, missed-note check,
// autoplay and progress, on a silent (fake-mode) player, without the rest of the engine's frame.
void BM_ContextUpdate300Tiles(benchmark::State& state) {
    constexpr float kSeconds = 30;
    MatchScene scene(kSeconds);
    scene.context->fakeMode = true;
    scene.Load(MakeNotes(kSeconds, 50), kSeconds);
    scene.context->PlayGameFromTime(12);
    std::size_t liveTiles = 0;
    for (auto _ : state) {
        // Called directly, without stepping the player loop.
        scene.context->Update();
        liveTiles = scene.context->tileMap().size();
        if (scene.context->gameTime() > 24) {
            state.PauseTiming();
            scene.context->PlayGameFromTime(12);
            state.ResumeTiming();
        }
    }
    state.counters["liveTiles"] = static_cast<double>(liveTiles);
}
BENCHMARK(BM_ContextUpdate300Tiles)->Unit(benchmark::kMicrosecond);

// A whole generated 3-minute song, from loading its notes to the end of the round, at 60 fps on the fixed
// clock. "xRealTime" is song time simulated per second of wall time.
void BM_WholeSong3Minutes(benchmark::State& state) {
    constexpr float kSeconds = 180;
    // Built once; the iterations load the same note objects, not copies.
    const auto notes = MakeNotes(kSeconds, 4);
    double songSeconds = 0;
    for (auto _ : state) {
        // Building and tearing down the scene happens within the iteration and counts towards its
        // time.
        MatchScene scene(kSeconds);
        scene.Load(notes, kSeconds);
        while (scene.context->GameState() != Rhythm::GameEvent::GAME_END_ROUND)
            engine::PlayerLoop::Run(1);
        songSeconds = scene.context->gameTime();
    }
    // The value is one iteration's song time, which the flag multiplies by the iteration count and
    // divides by the measured time: 180 s over 10 iterations in 5 s gives 360.
    state.counters["xRealTime"] =
        benchmark::Counter(songSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WholeSong3Minutes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
