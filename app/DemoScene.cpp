/*
 * Two behaviours play out a short script and log their lifecycle calls into a shared DemoReport.
 * Loading the scene creates the conductor, whose Start launches a coroutine; that coroutine later
 * creates the dancer and waits until it is gone. Both behaviours hold references to a report they
 * do not own, and the conductor also refers to the settings. The JSON methods read the tuning in
 * and write the report out.
 */
#include "app/DemoScene.h"

#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/Storage/Prefs.h"

namespace app {
namespace {

constexpr const char* kLaunchesKey = "demo.launches";

class DemoDancer final : public engine::Behaviour {
public:
    DemoDancer(DemoReport& report, float speed) : _report(report), _speed(speed) {}

protected:
    void Awake() override { _report.Record(*this, "Awake"); }
    void Start() override { _report.Record(*this, "Start"); }
    void Update() override {
        transform()->Translate({0, -_speed * engine::Time::deltaTime(), 0});
        // The dancer moves towards negative y, so the sign is flipped to report a positive
        // distance. At speed 1 and 60 frames a second, a frame adds about 0.017.
        _report.dancerTravel = -transform()->position().y;
    }
    void OnDisable() override { _report.Record(*this, "OnDisable"); }
    void OnDestroy() override { _report.Record(*this, "OnDestroy"); }

private:
    DemoReport& _report;
    float _speed;
};

class DemoConductor final : public engine::Behaviour {
public:
    DemoConductor(DemoReport& report, const DemoSettings& settings) : _report(report), _settings(settings) {}

protected:
    void Awake() override { _report.Record(*this, "Awake"); }
    void OnEnable() override { _report.Record(*this, "OnEnable"); }
    void Start() override {
        _report.Record(*this, "Start");
        // The lambda is not a coroutine itself, it just calls Perform, so the routine depends on
        // the conductor staying alive and not on the closure.
        StartCoroutine([this] { return Perform(); });
    }
    void OnDestroy() override { _report.Record(*this, "OnDestroy"); }

private:
    engine::Task<void> Perform() {
        co_await engine::Delay(_settings.beatSeconds);
        _report.Record(*this, "Beat");
        // The count survives between runs in the preferences: a stored 4 makes this run report 5
        // and store 5.
        _report.launches = engine::Prefs::GetInt(kLaunchesKey) + 1;
        engine::Prefs::SetInt(kLaunchesKey, _report.launches);

        engine::GameObject* dancer = engine::GameObject::Create("Dancer", transform());
        dancer->AddComponent<DemoDancer>(_report, _settings.dancerSpeed);
        // The destruction is delayed, so the routine goes on at once. With the default settings
        // the beat falls at 0.5 s and the dancer ends near 1.2 s, so a run needs more than 72
        // frames at 60 fps to record "DancerGone".
        engine::Object::Destroy(dancer, _settings.dancerLifetime);
        // A raw pointer would not turn null when the dancer is destroyed; the Ref can be tested
        // for that, and the lambda keeps its own copy.
        const engine::Ref<engine::GameObject> watched(dancer);
        co_await engine::WaitUntil([watched] { return !watched; });
        _report.Record(*this, "DancerGone");
    }

    DemoReport& _report;
    const DemoSettings& _settings;
};

}  // namespace

void DemoSettings::FromJson(const engine::JsonReader& reader) {
    reader.Read("frames", frames);
    reader.Read("beatSeconds", beatSeconds);
    reader.Read("dancerLifetime", dancerLifetime);
    reader.Read("dancerSpeed", dancerSpeed);
}

void DemoEvent::ToJson(engine::JsonWriter& writer) const {
    writer.Write("frame", frame);
    writer.Write("object", object);
    writer.Write("call", call);
}

void DemoReport::ToJson(engine::JsonWriter& writer) const {
    writer.Write("frames", frames);
    writer.Write("time", time);
    writer.Write("launches", launches);
    writer.Write("dancerTravel", dancerTravel);
    writer.Write("preferencesFile", preferencesFile);
    writer.Write("events", events);
}

void DemoReport::Record(const engine::Object& object, std::string call) {
    engine::Debug::LogFormat("[Demo] frame {}: {} {}", engine::Time::frameCount(), object.GetTypeName(),
                             call);
    // The text is moved into the event, so the log line that also uses it has to come first.
    events.push_back({engine::Time::frameCount(), object.GetTypeName(), std::move(call)});
}

// The builder runs when the scene is loaded, not here, and captures both arguments by reference.
// The caller must keep them alive until the scene's objects are gone.
void RegisterDemoScene(DemoReport& report, const DemoSettings& settings) {
    engine::SceneManager::RegisterScene("Demo", [&report, &settings](engine::Scene&) {
        engine::GameObject::Create("Conductor")->AddComponent<DemoConductor>(report, settings);
    });
}

}  // namespace app
