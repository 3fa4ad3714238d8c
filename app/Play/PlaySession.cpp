#include "app/Play/PlaySession.h"

#include <cmath>

#include <fmt/format.h>

#include "app/Play/ChartFile.h"
#include "app/Play/PlayError.h"
#include "app/Play/PlayFolder.h"
#include "app/Play/PlayStage.h"
#include "app/Play/SongAudio.h"
#include "app/Play/TapPlayer.h"
#include "app/Play/TapScript.h"
#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Clock.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Util/Random.h"
#include "profile/Config/Main.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/PlayableNotes.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Song seconds a match may run past its song and ending before the host gives up on it.
constexpr float kOverrunSeconds = 30;
// Frames the scene may take to initialise its components and warm its pools.
constexpr int32_t kReadyFrameLimit = 600;

// The song lasts to the end of its last note with usable times; a broken one is not played.
float ChartLength(const Rhythm::SongDataContainer& chart) {
    float end = 0;
    for (const auto& note : chart.notes) {
        if (Rhythm::PlayableNotes::CheckTimes(*note) == Rhythm::NoteFault::None)
            end = std::max(end, note->time + note->duration());
    }
    return end;
}

fs::path LiveContentPath(const PlayOptions& options) {
    return options.liveContent.value_or(options.dataDir / "LiveContent" / "LiveContent.json");
}

}  // namespace

PlaySession::PlaySession(const PlayOptions& options) : PlaySession(options, ChartFile::Load(options.chart)) {}

PlaySession::PlaySession(const PlayOptions& options, std::shared_ptr<Rhythm::SongDataContainer> chart)
    : _options(options), _chart(std::move(chart)) {
    if (!_chart || _chart->notes.empty())
        throw PlayError("the chart " + options.chart.string() + " has no notes");
    if (options.audio) _clip = SongAudio::Load(*options.audio);
    const fs::path liveContent = LiveContentPath(options);
    if (!fs::is_regular_file(liveContent))
        throw PlayError("cannot read the live content " + liveContent.string());
    StartEngine();
    try {
        BuildMatch();
    } catch (...) {
        StopEngine();
        throw;
    }
}

PlaySession::~PlaySession() {
    StopEngine();
}

void PlaySession::StopEngine() {
    _tapPlayer.reset();
    _effects.reset();
    _stage.reset();
    _scene.reset();
    _events.reset();
    Profile::Shutdown();
    _profile.reset();
    LiveContent::ServerClock::Reset();
    engine::Runtime::Shutdown();
    std::error_code error;
    fs::remove_all(_persistentDir, error);
}

void PlaySession::StartEngine() {
    _persistentDir = PlayFolder::Create();
    engine::RuntimeOptions runtime;
    runtime.clock = std::make_unique<engine::FixedClock>(1.0 / _options.fps);
    runtime.resourcesRoot = _options.dataDir / "Resources";
    runtime.streamingAssetsPath = _options.dataDir / "Resources";
    runtime.persistentDataPath = _persistentDir;
    engine::Runtime::Initialize(std::move(runtime));
    engine::Random::InitState(_options.seed);
}

void PlaySession::BuildMatch() {
    const fs::path liveContent = LiveContentPath(_options);
    bool loaded = false;
    // A match reads its song from files; no media is served.
    LiveContent::Main::Init({liveContent, [&loaded](bool ready) { loaded = ready; }, {}});
    if (!loaded) throw PlayError("cannot load the live content " + liveContent.string());
    StartProfile();

    // Counting from before the match exists, so the ranking its match data raises at once is seen.
    _events = std::make_unique<MatchEventCounter>();
    // The driver takes the autoplay switch when it wakes.
    GameSettings::GameConfig::IsAutoPlay = _options.autoplay;
    _scene = std::make_unique<Match::CVPMatchScene>();
    // Before the first frame, while the scene's components have not subscribed yet.
    _effects = std::make_unique<EffectCounter>(*_scene);
    _stage = std::make_unique<PlayStage>(*_scene);
    _stageTrace = StageTrace(engine::Time::timeAsDouble());
    const auto& context = _scene->context();
    if (_options.taps) _taps = TapScript::Load(*_options.taps, context->nLanes());

    // The context initialises its components and the pool warms up over the first frames.
    while (!_scene->IsReady()) {
        if (_frames >= kReadyFrameLimit) throw PlayError("the match scene did not get ready");
        StepFrame();
    }
    if (!_clip) {
        _clip = Match::CVPMatchScene::SilentClip(ChartLength(*_chart) + context->endingBufferTime());
        _silentAudio = true;
    }
    _scene->LoadSong(*_chart, _clip);
    if (context->playableNotes().playableCount() == 0)
        throw PlayError("the chart " + _options.chart.string() +
                        " has no note the match can play: " + context->playableNotes().Describe());
    context->isAutoPlay = _options.autoplay;
    if (!_taps.empty()) _tapPlayer = TapPlayer::ForMatch(*_scene, _taps);
    _scene->Start();
    // The match flow asks for the maximum once the game has started; the host stands in for it.
    if (const auto matchData = Match::CVPExtensions::cvpMatchData(*context)) matchData->CalculateMaxScore();
    const float songSeconds = _clip->length() + context->gameDepartTime() + context->endingBufferTime();
    _frameLimit = _frames + static_cast<int32_t>(std::ceil((songSeconds + kOverrunSeconds) * _options.fps));
}

void PlaySession::StartProfile() {
    LiveContent::ServerClock::Set(SessionServerTime);
    // A new player's profile, created in the session's empty folder as start-up would, so that the bots
    // are matched to a real progression.
    _profile = std::make_shared<ProfileObject>();
    Profile::Setup(_profile->Load());
    Profile::Instance()->Initialize(_profile);
}

bool PlaySession::ended() const {
    const std::string& state = _scene->context()->GameState();
    return state == Rhythm::GameEvent::GAME_STOP || state == Rhythm::GameEvent::GAME_END_ROUND;
}

float PlaySession::songTime() const {
    return _scene->context()->audioTime();
}

const Rhythm::RhythmContext& PlaySession::context() const {
    return *_scene->context();
}

void PlaySession::StepFrame() {
    engine::PlayerLoop::Step();
    ++_frames;
    _stageTrace.Update(engine::Time::timeAsDouble(), &_stage->stage());
}

bool PlaySession::Step() {
    if (ended()) return false;
    if (_frames >= _frameLimit)
        throw PlayError("the match did not end within " + std::to_string(_frameLimit) + " frames");
    StepFrame();
    if (_tapPlayer) _tapPlayer->Update(*_scene->context());
    return !ended();
}

PlayReport PlaySession::Report() const {
    PlayReport report = PlayReport::Of(*_chart, *_scene->context(), _clip->length(), _silentAudio,
                                       _events->Counts(), _effects->Counts(), _events->bestStreak());
    report.stage = _stageTrace;
    report.seed = _options.seed;
    report.fps = _options.fps;
    report.frames = _frames;
    return report;
}

PlayReport PlaySession::Play(const PlayOptions& options) {
    PlaySession session(options);
    while (session.Step()) {
    }
    PlayReport report = session.Report();
    WarnOfUnjudgedNotes(report);
    return report;
}

void PlaySession::WarnOfUnjudgedNotes(const PlayReport& report) {
    const int32_t scheduled = report.chart.scheduledNotes;
    for (const Match::RankData& row : report.ranking) {
        const int32_t judged = row.PerfectHits + row.GreatHits + row.CoolHits + row.MissHits;
        if (judged == scheduled) continue;
        engine::Debug::LogWarning(fmt::format("[PlaySession] {} was judged on {} of the {} scheduled notes",
                                              row.PlayerName, judged, scheduled));
    }
}

}  // namespace app
