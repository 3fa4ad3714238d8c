/*
 * Runs one launch of the game frame by frame and returns its trace. Run creates the trace, starts
 * the host and the start-up steps, steps frames until a first screen shows, then performs the
 * script's actions in order. Time passes only through Step, which the waiting helpers StepFor and
 * StepUntil call, so a failed start-up step, thrown from Step, can end any wait. Start-up reports
 * and newly built gameplay scenes come in through callbacks, which leave their results in members
 * that Step and Act use.
 */
#include "app/Session/SessionLaunch.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/Match/GameHost.h"
#include "app/Play/PlayError.h"
#include "app/Play/TapPlayer.h"
#include "app/Session/SessionTrace.h"
#include "match_flow/Scene/GameCoreScene.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Loop/Time.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/Scene/UiDriver.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "startup/Init/GameInit.h"
#include "startup/Init/StartupSteps.h"
#include "view_framework/UI/KView/KView.h"

namespace app {

namespace {

using Keltonar::Vantrel::KView;

// Game seconds start-up may take to its first screen before the launch gives up on it.
constexpr double kStartupLimitSeconds = 60;
// A launch without a script stays this long on its first screen, so what that screen sent is sent.
constexpr double kFirstScreenSeconds = 1;

// Gives the text that the trace and the error messages show beside the action's name; it is empty
// for kinds without a target and for a wait on plain seconds.
std::string TargetOf(const SessionAction& action) {
    using Kind = SessionAction::Kind;
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Type:
        case Kind::Drag:
            return action.path;
        case Kind::Wait:
            if (action.screen) return "screen " + *action.screen;
            if (action.popup) return "popup " + *action.popup;
            return {};
        default:
            return {};
    }
}

}  // namespace

// Without a script _actions stays empty, so Run goes through start-up and performs nothing.
SessionLaunch::SessionLaunch(SessionOptions options) : _options(std::move(options)) {
    if (_options.script) _actions = SessionScript::Load(*_options.script);
}

// Defined here because the unique_ptr members need the complete GameHost, SessionTrace and
// TapPlayer to delete them, and the header only declares those.
SessionLaunch::~SessionLaunch() = default;

// Limits and waits are measured on the engine's clock, so they count game seconds and not the time
// the process takes.
double SessionLaunch::now() const {
    return engine::Time::timeAsDouble();
}

void SessionLaunch::Start() {
    _host = std::make_unique<GameHost>(
        GameHost::Options{_options.persistentDir, _options.dataDir, _options.seed, _options.fps});
    _host->StartServicesSdk();
    // Start-up installs the popup close action itself.
    _host->BuildMenus([this](MatchFlow::GameCoreScene& scene) { OnGameCoreBuilt(scene); }, false);
    Screens::GoToScreen::Loading();

    Startup::StartupSteps::Settings settings;
    settings.contentPath = _host->liveContentPath();
    settings.mediaBaseUrl = _host->mediaUrl();
    settings.cvpGameConfig = _host->config();
    settings.gameFlowController = _host->flow();
    Startup::GameInit& init =
        Startup::StartupSteps::Add(*engine::GameObject::Create("GameInit"), std::move(settings));
    init.StepReported += engine::Delegate<Startup::Initializer*, bool>::Owned(
        this, [this](Startup::Initializer* step, bool success) { OnStepReported(step, success); });
}

void SessionLaunch::OnStepReported(Startup::Initializer* step, bool success) {
    const std::string name = step->GetTypeName();
    _trace->Startup(now(), name, success);
    if (!success) {
        // Only the first failure is kept, and it is not thrown here: Step throws it after the
        // host's frame has returned.
        if (!_failedStep) _failedStep = name;
        return;
    }
    // The live content is readable once its step has reported; the packaged assets it names follow it.
    if (name == "BalancyInitializer") _host->PackageAssets();
}

void SessionLaunch::OnGameCoreBuilt(MatchFlow::GameCoreScene& scene) {
    if (_pendingTaps.empty()) return;
    // Hands the waiting taps to this match alone. Clearing them afterwards leaves the list empty
    // whether or not the call took its contents, so the next scene does not get them again.
    _tapPlayer = TapPlayer::ForMatch(scene.match(), std::move(_pendingTaps));
    _pendingTaps.clear();
}

void SessionLaunch::Step() {
    _host->Step();
    if (_failedStep) throw PlayError("the start-up step " + *_failedStep + " failed");
    if (Rhythm::RhythmContext* match = GameHost::PlayingMatch()) {
        // Set again on each frame with a match playing, so an "autoplay" action takes effect from
        // the next frame. A tap player overrides it: with _autoplay true and taps present,
        // autoplay is off.
        match->isAutoPlay = _autoplay && !_tapPlayer;
        if (_tapPlayer) _tapPlayer->Update(*match);
    } else if (!MatchFlow::GameCoreScene::Current()) {
        // The taps were the gameplay scene's; the scene is gone.
        _tapPlayer.reset();
    }
    _trace->Update(now());
}

// Stops at the first frame that reaches the end, so it can run over by part of a frame. Zero
// seconds steps no frame at all.
void SessionLaunch::StepFor(double seconds) {
    const double end = now() + seconds;
    while (now() < end)
        Step();
}

template <typename Done>
bool SessionLaunch::StepUntil(double seconds, Done done) {
    // The condition is tested before the limit and before each frame. It can therefore hold
    // without any frame, is tried once even with a limit of 0, and gets a last try after the frame
    // that crosses the limit.
    const double limit = now() + seconds;
    while (!done()) {
        if (now() >= limit) return false;
        Step();
    }
    return true;
}

void SessionLaunch::AwaitStartup() {
    // Having no view yet counts as still starting, just like the loading screen.
    const auto firstScreen = [] {
        const auto screen = KView::GetMainLayerCurrentViewId();
        return screen && *screen != Screens::ScreenIds::LoadingScreen;
    };
    if (StepUntil(kStartupLimitSeconds, firstScreen)) return;
    // Reached only when the time ran out without a reported failure, as Step throws for that. The
    // unfinished steps are listed to show where start-up hangs.
    std::string waiting;
    const Startup::GameInit* init = Startup::GameInit::Instance();
    for (const auto& step : init ? init->_initializers : std::vector<engine::Ref<Startup::Initializer>>{}) {
        if (!step || step->IsDone()) continue;
        waiting += (waiting.empty() ? "" : ", ") + step->GetTypeName();
    }
    // Every step is done, yet no screen came. The 60 in both messages is plain text and has to
    // change along with kStartupLimitSeconds.
    if (waiting.empty()) throw PlayError("start-up chose no first screen within 60 s");
    throw PlayError("start-up did not finish within 60 s, waiting for " + waiting);
}

// Builds messages such as "the script's action 3 (tap A/B) did not land within 60 s: ...". The
// index counts from 0, as in the script reader's messages.
void SessionLaunch::Fail(std::size_t index, const SessionAction& action, const std::string& why) const {
    const std::string target = TargetOf(action);
    throw PlayError("the script's action " + std::to_string(index) + " (" + action.name +
                    (target.empty() ? "" : " " + target) + ") " + why);
}

bool SessionLaunch::Perform(std::size_t index, const SessionAction& action) {
    StepFor(action.after);
    // Recorded after the "after" delay but before the action runs, so the time is when it was
    // first tried, not when it landed.
    _trace->Action(now(), index, action.name, TargetOf(action));
    const bool goesOn = Act(index, action);
    // What the action showed at once (a tap that opens a popup) is seen before the next action runs.
    _trace->Update(now());
    return goesOn;
}

bool SessionLaunch::Act(std::size_t index, const SessionAction& action) {
    using Kind = SessionAction::Kind;
    const auto within = [&] {
        return " within " + std::to_string(static_cast<int64_t>(action.within)) + " s";
    };
    // Holds the outcome of the latest try. StepUntil tries at least once, so the text given here
    // is replaced before the failure message reads it.
    Screens::UiDriver::Result result{"was not tried"};
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Type:
        case Kind::Drag: {
            const auto act = [&] {
                if (action.kind == Kind::Tap) return Screens::UiDriver::Tap(action.path);
                if (action.kind == Kind::Type) return Screens::UiDriver::Type(action.path, action.text);
                return Screens::UiDriver::Drag(action.path, action.delta);
            };
            // The condition performs the action itself: it is tried at once and again after each
            // frame until one try succeeds, which ends the loop, so it lands only once. On timeout
            // the message carries the last try's error.
            if (!StepUntil(action.within, [&] { return static_cast<bool>(result = act()); }))
                Fail(index, action, "did not land" + within() + ": " + result.error);
            return true;
        }
        case Kind::Wait:
            if (action.screen) {
                if (!StepUntil(action.within,
                               [&] { return KView::GetMainLayerCurrentViewId() == action.screen; }))
                    Fail(index, action, "did not come" + within());
            } else if (action.popup) {
                // No open popup reads as "", which is how a wait for the popup "" ends once all
                // are closed.
                if (!StepUntil(action.within,
                               [&] { return KView::GetTopPopupId().value_or("") == *action.popup; }))
                    Fail(index, action, "did not come" + within());
            } else {
                StepFor(action.seconds);
            }
            return true;
        case Kind::Reachability:
            engine::Application::setInternetReachability(action.network);
            return true;
        case Kind::Pause:
            engine::Application::SetPaused(action.value);
            return true;
        case Kind::Focus:
            engine::Application::SetFocused(action.value);
            return true;
        case Kind::ForceEndGame:
            if (!StepUntil(action.within, [] { return GameHost::PlayingMatch() != nullptr; }))
                Fail(index, action, "found no match playing" + within());
            GameHost::ForceEndGame(action.rank);
            return true;
        case Kind::Autoplay:
            _autoplay = action.value;
            return true;
        case Kind::Taps:
            // With a gameplay scene present the taps go to its match at once and replace any
            // earlier player. Otherwise they wait for OnGameCoreBuilt, and a second "taps" before
            // then replaces the first.
            if (MatchFlow::GameCoreScene* scene = MatchFlow::GameCoreScene::Current()) {
                _tapPlayer = TapPlayer::ForMatch(scene->match(), action.taps);
            } else {
                _pendingTaps = action.taps;
            }
            return true;
        case Kind::Quit:
            engine::Application::Quit();
            // Runs one more frame after the quit, so the host and the trace still see it; "end"
            // stops without that frame.
            Step();
            return false;
        case Kind::End:
            return false;
    }
    return true;
}

std::string SessionLaunch::Run() {
    // The trace must exist before Start, since the step reports and every Step write to it.
    _trace = std::make_unique<SessionTrace>(now());
    Start();
    AwaitStartup();
    // Stays "script" when the actions run out; otherwise it becomes the name of the action that
    // stopped the launch, "quit" or "end".
    std::string reason = "script";
    if (!_options.script) StepFor(kFirstScreenSeconds);
    for (std::size_t index = 0; index < _actions.size(); ++index) {
        if (Perform(index, _actions[index])) continue;
        reason = _actions[index].name;
        break;
    }
    _trace->End(now(), reason);
    return _trace->text();
}

}  // namespace app
