#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/OutsideService.h"

namespace engine {

// The stand-in of the outside live-operations client: started with an application configuration, it tells
// its ready callback (after a settable game-time delay: success, failure, or no answer at all) and its
// live-object listener (readiness signals, as many as its settings say) how initialisation went; it has a
// user-profile id, a list of recorded errors it can print, and A/B tests that can be started with a
// variant. Every call is recorded. Main thread: its answers run on the frame loop.
class LiveOpsService final : public OutsideService, public std::enable_shared_from_this<LiveOpsService> {
public:
    enum class Environment { Development = 0, Stage = 1, Production = 2 };
    enum class PreInitType { None = 0, LoadStaticData = 1, LoadStaticDataAndLocalProfile = 2 };
    enum class ReadyAnswer { Success, Failure, None };

    struct InitResponse {
        bool success = false;
    };

    // The client's live-object callbacks; every one does nothing unless overridden.
    class Listener {
    public:
        struct GameEventInfo {
            std::string name;
        };
        struct SegmentInfo {
            std::string name;
            bool isIn = false;
        };
        struct AbTestInfo {
            std::string testName;
            std::string variantName;
        };

        virtual ~Listener() = default;
        virtual void OnSystemProfileConflictAppeared() {}
        virtual void OnNewEventActivated(const GameEventInfo*) {}
        virtual void OnEventDeactivated(const GameEventInfo*) {}
        virtual void OnSegmentUpdated(const SegmentInfo*) {}
        virtual void OnUserProfilesLoaded() {}
        virtual void OnSmartObjectsInitialized() {}
        virtual void OnAbTestStarted(const AbTestInfo*) {}
        virtual void OnAbTestEnded(const AbTestInfo*) {}
    };

    struct AbTestVariant {
        std::string Name;

        void FromJson(const JsonReader& reader);
    };
    struct AbTest {
        std::string Name;
        std::vector<AbTestVariant> Variants;

        void FromJson(const JsonReader& reader);
    };
    struct StartedTest {
        std::string test;
        std::string variant;

        bool operator==(const StartedTest&) const = default;
    };

    struct AppConfig {
        std::string gameId;
        std::string publicKey;
        int32_t distributionPlatform = 0;
        Environment environment = Environment::Production;
        int32_t devicePlatform = 0;
        PreInitType preInit = PreInitType::LoadStaticDataAndLocalProfile;
        std::function<void(InitResponse)> onReadyCallback;
    };

    struct Settings {
        ReadyAnswer readyAnswer = ReadyAnswer::Success;
        double readyDelaySeconds = 0.5;
        // Game seconds after start of each readiness signal; under pre-init mode 2 the client sends two.
        std::vector<double> readinessSignalSeconds = {0.1, 0.4};
        std::string userId = "00000000-live-0000-0000-000000000001";
        std::vector<std::string> errors;
        std::vector<AbTest> abTests;

        // "readyAnswer" is "success", "failure" or "none"; any other text is a JsonError naming it.
        void FromJson(const JsonReader& reader);
    };

    LiveOpsService();

    void Configure(Settings settings);

    void RegisterListener(std::shared_ptr<Listener> listener);
    void Init(AppConfig config);
    std::string GetUserProfileId() const;
    // Logs every recorded error, one line each.
    void PrintAllErrors();
    const std::vector<AbTest>& GetAbTests() const { return _settings.abTests; }
    void StartAbTest(const AbTest& test, const AbTestVariant& variant);

    const std::vector<StartedTest>& startedTests() const { return _startedTests; }
    const AppConfig& lastConfig() const { return _config; }

private:
    void Answer(AppConfig config);

    Settings _settings;
    AppConfig _config;
    std::weak_ptr<Listener> _listener;
    std::vector<StartedTest> _startedTests;
};

}  // namespace engine
