/*
 * Plays one match through the menus and turns it into a report. Run starts the services, then the
 * menus, reseeds the random generator, creates the traces and starts the match; after that each
 * pass of its loop asks Finished, runs one frame with Step and lets DriveMatch act on the match
 * being played. Finished moves through _outcome, _claiming and _leaving, and collects the result
 * while the match scene still exists. Step dereferences the three traces unchecked, so it must not
 * run before Run has created them.
 */
#include "app/Match/MatchSession.h"

#include <string>

#include "app/CommandLine.h"
#include "app/Play/ChartFile.h"
#include "app/Play/EffectCounter.h"
#include "app/Play/MatchEventCounter.h"
#include "app/Play/PlayError.h"
#include "app/Play/TapPlayer.h"
#include "app/Play/TapScript.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Loop/Time.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/Main.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Profile/Tutorial/TutorialSection.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/Scene/MenuScene.h"
#include "screens/Scene/UiDriver.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/ConfirmPopup.h"
#include "screens/UI/Popups/GameResultPopup.h"
#include "screens/UI/Popups/PopupIds.h"
#include "screens/UI/Screens/FTUECongratsScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXRemoteConfig.h"
#include "view_framework/UI/KView/KView.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Keltonar::Vantrel::KView;

// Counted on the engine's clock, not the wall clock. The error text in StartServices spells out
// the same 10 seconds, so the two change together.
constexpr double kStartLimitSeconds = 10;
// Frames of game time a run may take in all before the host gives up.
constexpr double kRunLimitSeconds = 600;
constexpr const char* kClaimButton = "KView/Popup/GameResultPopup/Panel/ClaimButton";
// Song seconds into the match at which a forced end comes.
constexpr float kForceEndSongTime = 2;

// Turns the recorded calls of one method into events, in the order the service gives them. A
// service without such calls still gets its entry, with an empty event list.
MatchReport::ServiceEvents EventsOf(const engine::OutsideService& service, const std::string& method) {
    MatchReport::ServiceEvents events{service.name(), {}};
    for (const std::string& detail : service.Details(method))
        events.events.push_back(MatchReport::SentEvent::Of(detail));
    return events;
}

// A null song gives an empty id, so the first-time flow can start without a check of its own.
std::string SongIdOf(const std::shared_ptr<const LiveContent::Song>& song) {
    return song ? song->Id : std::string();
}

}  // namespace

// The script is loaded before any host exists, so one that cannot be loaded ends the run before
// the engine starts. The body reads _options because the parameter has been moved from.
MatchSession::MatchSession(MatchOptions options) : _options(std::move(options)) {
    if (_options.taps) _taps = TapScript::Load(*_options.taps, 4);
}

// The effect counter's destructor detaches itself from the match scene's events, so it has to go
// while the host still stands. The explicit resets also end the host before the remaining members,
// such as the profile and the traces, are released.
MatchSession::~MatchSession() {
    _tapPlayer.reset();
    _effects.reset();
    _events.reset();
    _host.reset();
}

// Brings up the live content, the profile and the services SDK, in that order, and ends with the
// profile snapshot that Report compares against.
void MatchSession::StartServices() {
    _host = std::make_unique<GameHost>(GameHost::Options{_options.persistentDir, _options.dataDir,
                                                         _options.seed, _options.fps, _options.offline,
                                                         _options.serverDown, _options.serverDelay});
    // The callback writes to this local by reference and the flag is read right after Init, so the
    // content counts as loaded only if the callback has run by then.
    bool loaded = false;
    const fs::path& content = _host->liveContentPath();
    LiveContent::Main::Init({content, [&loaded](bool ready) { loaded = ready; }, _host->mediaUrl()});
    if (!loaded) throw PlayError("cannot load the live content " + content.string());
    _profile = std::make_shared<ProfileObject>();
    Profile::Setup(_profile->Load());

    _host->StartServicesSdk();
    // Shared with the callback, which stays registered after this method returns; a captured
    // reference to a local would dangle.
    auto fetchEnded = std::make_shared<bool>(false);
    QTX::KelQTX::RemoteConfig::SetFetchCompleteCallback(
        engine::Delegate<QTX::KelQTX::RemoteConfigSource>::Lambda(
            [fetchEnded](QTX::KelQTX::RemoteConfigSource) { *fetchEnded = true; }));
    const double limit = engine::Time::timeAsDouble() + kStartLimitSeconds;
    // Both signs are needed: the SDK's start-up summary and the end of the remote config fetch,
    // whatever that fetch brought. The frames come straight from the host because the traces that
    // the session's own Step updates do not exist yet.
    while (QTX::KelQTX::initSummary().empty() || !*fetchEnded) {
        if (engine::Time::timeAsDouble() > limit)
            throw PlayError("the services SDK did not start within 10 s");
        _host->Step();
    }
    Profile::Instance()->Initialize(_profile);
    // Taken after Initialize, so what the initialization itself changes in the profile does not
    // show up as a change made by the run.
    _profileBefore = engine::JsonWriter::ToValue(*Profile::Instance());
}

// Registers OnGameCoreBuilt for the moment the match scene is built, so the counters can attach to
// it. The callback holds a bare pointer to this session, which therefore has to outlive the host's
// use of it.
void MatchSession::StartMenus() {
    _host->BuildMenus([this](MatchFlow::GameCoreScene& built) { OnGameCoreBuilt(built); }, true);
    _host->config()->Init();
    _host->PackageAssets();
    _events = std::make_unique<MatchEventCounter>();
}

// Resolves the song from the options, stores its id for the report and builds the match
// parameters. A named song must exist in the live content; a random one is drawn from the player's
// unlocked songs.
std::shared_ptr<MatchFlow::GameParams> MatchSession::ChooseSong() {
    ProgressionSection& progression = *Profile::Instance()->Progression;
    std::shared_ptr<const LiveContent::Song> song;
    Match::SongPlayType playType = Match::SongPlayType::specific;
    if (_options.songId) {
        song = BalancyDataBinding::GetSong(*_options.songId);
        if (!song) throw UsageError("no song " + *_options.songId + " in the live content");
    } else {
        // Uses the engine's random state, which Run has just reseeded. With a difficulty given,
        // say Hard, the play type becomes random_diff; without one it is random_all.
        song = progression.GetRandomUnlockedSong(_options.difficulty);
        playType = _options.difficulty ? Match::SongPlayType::random_diff : Match::SongPlayType::random_all;
        if (!song) throw UsageError("no unlocked song to draw from");
    }
    _songId = song->Id;
    return MatchFlow::GameFlowController::CreateGameParams(*song, playType);
}

engine::Task<void> MatchSession::StartMatch() {
    const auto tutorial = Profile::Instance()->Tutorial;
    // A new player's first two matches are the first-time flow's, whatever song the command names: the
    // character choice's play button starts the solo song, the congratulations' button the first bots match.
    if (!tutorial->IsTopicDone(TutorialTopic::FirstGameplayTutorial)) {
        // Called for its check alone: an unknown song id still throws UsageError. The id it stores
        // is replaced on the next line by that of the first-time song.
        if (_options.songId) ChooseSong();
        _songId = SongIdOf(ProgressionSection::GetFTUESong());
        return _host->flow()->StartTutorialGame();
    }
    if (!tutorial->IsTopicDone(TutorialTopic::GameplayPvPTutorial)) {
        if (_options.songId) ChooseSong();
        _songId = SongIdOf(ProgressionSection::GetFTUEPvpSong());
        return _host->flow()->StartGameplayPvPTutorial();
    }
    // The song is settled before the home page opens, so a song that cannot be used throws before
    // any navigation.
    auto params = ChooseSong();
    // The home page's play button starts the matchmaking.
    Screens::GoToScreen::Home();
    // One frame passes between opening the home page and the matchmaking, which gives the traces a
    // look at the menus in between.
    Step();
    return _host->flow()->FindMatch(std::move(params));
}

// Runs when the match scene is built. Without taps in the script no tap player is made, and
// DriveMatch then skips it.
void MatchSession::OnGameCoreBuilt(MatchFlow::GameCoreScene& scene) {
    _effects = std::make_unique<EffectCounter>(scene.match());
    if (!_taps.empty()) _tapPlayer = TapPlayer::ForMatch(scene.match(), _taps);
}

// The host's frame comes first so that the traces read the state it leaves behind. The stage trace
// gets a null stage whenever no match scene is current.
void MatchSession::Step() {
    _host->Step();
    ++_frames;
    _trace->Update(engine::Time::timeAsDouble());
    _hud->Update(engine::Time::timeAsDouble());
    const MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current();
    _stage->Update(engine::Time::timeAsDouble(), scene ? &scene->stage() : nullptr);
}

// Acts on the match after each frame and does nothing while none is playing. Autoplay is set again
// on every call, so the option holds for whichever context is current.
void MatchSession::DriveMatch() {
    Rhythm::RhythmContext* playing = GameHost::PlayingMatch();
    if (!playing) return;
    Rhythm::RhythmContext& context = *playing;
    context.isAutoPlay = _options.autoplay;
    if (_tapPlayer) _tapPlayer->Update(context);
    // Fires once per session: with the audio at 1.99 s it waits, and the first frame at 2 s or
    // later ends the match with the requested rank. The flag keeps later frames from ending it
    // again.
    if (_options.forceEnd && !_forcedEnd && context.audioTime() >= kForceEndSongTime) {
        _forcedEnd = true;
        GameHost::ForceEndGame(*_options.forceEnd);
    }
}

// Called before each frame; true ends the run. It first waits for an outcome, then reads the
// result once, then taps the claim button if there is a result popup, and finally waits until the
// newest screen in the trace is home. A failed download skips all later stages.
bool MatchSession::Finished() {
    if (_leaving) return _trace->Last("screen") == std::optional<std::string>(Screens::ScreenIds::HomeScreen);
    // A tap that does not go through leaves _leaving false, so the next frame tries again.
    if (_claiming) {
        // The claim ends the match once the popup lets it (after an interstitial, when one is due).
        _leaving = static_cast<bool>(Screens::UiDriver::Tap(kClaimButton));
        return false;
    }
    const auto popup = KView::GetTopPopup();
    if (popup && popup->viewId == Screens::PopupIds::ConfirmPopup) {
        // Other confirm popups are ignored; the title tells them apart. This outcome returns at
        // once, leaving the match, the rewards and the result rows empty.
        if (const auto data = Screens::ViewData::As<Screens::ConfirmPopup::Data>(popup);
            data && data->Title == MatchFlow::GameFlowController::DownloadFailedTitle) {
            _outcome = "downloadFailed";
            return true;
        }
    }
    std::vector<LocalResourceItem> rewards;
    if (popup && popup->viewId == Screens::PopupIds::GameResultPopup) {
        if (const auto data = Screens::ViewData::As<Screens::GameResultPopup::Data>(popup)) {
            rewards = data->Rewards;
            _resultRows = data->PlayerResults;
        }
        // Set even if the popup's data has another type; the report then has the outcome without
        // rewards or rows.
        _outcome = "result";
    } else if (const auto screen = _host->menus().screenLayer()->currentDetail;
               screen && screen->viewId == Screens::ScreenIds::FTUECongratsScreen) {
        if (const auto data = Screens::ViewData::As<Screens::FTUECongratsScreen::Data>(screen))
            rewards = data->Rewards;
        _outcome = "firstRunResult";
    }
    // Past this line the code runs once, since both remaining outcomes set _claiming or _leaving,
    // which are checked at the top.
    if (_outcome.empty()) return false;
    _rewards = std::move(rewards);
    // The report's match is the one the result shows, read before the claim unloads the scene.
    if (MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current()) {
        const auto& data = *_host->flow()->_gameData;
        // Parsed again from the song text the game itself used, so the report is measured against
        // the chart that was played. A chart that fails the checks throws PlayError.
        const auto chart = ChartFile::Parse(data.SongJson, data.SongId);
        PlayReport report = PlayReport::Of(
            *chart, *scene->match().context(), data.SongAudio->length(), false, _events->Counts(),
            _effects ? _effects->Counts() : decltype(_effects->Counts()){}, _events->bestStreak());
        report.seed = _options.seed;
        report.fps = _options.fps;
        report.stage = *_stage;
        _match = std::move(report);
    }
    // The counters and the tap player read the match scene, which the claim or the way home destroys.
    _tapPlayer.reset();
    _effects.reset();
    if (_outcome == "result") {
        _claiming = true;
        return false;
    }
    // The congratulation screen's own button starts the next match; the run leaves the match instead.
    _leaving = true;
    // The task is not awaited here. The following frames carry it on, and the _leaving check
    // notices the home screen.
    _host->flow()->EndGame().Forget();
    return false;
}

// Order matters here: the traces need the running clock and must exist before StartMatch, which
// may already run a frame.
MatchReport MatchSession::Run() {
    StartServices();
    StartMenus();
    // The match starts from the same random state whatever start-up drew.
    engine::Random::InitState(_options.seed);
    _trace = std::make_unique<NavigationTrace>(engine::Time::timeAsDouble());
    _hud = std::make_unique<HudTrace>(engine::Time::timeAsDouble());
    _stage = std::make_unique<StageTrace>(engine::Time::timeAsDouble());
    // The loop watches the screens instead of awaiting this task, which is held in a local for the
    // length of the run.
    auto matchmaking = StartMatch();
    const double limit = engine::Time::timeAsDouble() + kRunLimitSeconds;
    while (!Finished()) {
        // Game time again: at 60 frames per second the 600 seconds come to about 36000 frames.
        if (engine::Time::timeAsDouble() > limit) throw PlayError("the match did not reach its result");
        Step();
        DriveMatch();
    }
    return Report();
}

MatchReport MatchSession::Report() const {
    MatchReport report;
    report.songId = _songId;
    report.outcome = _outcome;
    report.navigation = _trace->entries();
    report.hud = _hud->entries();
    report.analytics = {EventsOf(*engine::OutsideServices::Analytics(), "LogEvent"),
                        EventsOf(*engine::OutsideServices::Attribution(), "SendEvent")};
    report.match = _match;
    report.rewards = _rewards;
    report.resultRows = _resultRows;
    // The second snapshot is taken when the run has ended, so for a claimed result it includes
    // what the claim and the way home changed.
    report.profile = MatchReport::Changes(_profileBefore, engine::JsonWriter::ToValue(*Profile::Instance()));
    report.seed = _options.seed;
    report.fps = _options.fps;
    return report;
}

}  // namespace app
