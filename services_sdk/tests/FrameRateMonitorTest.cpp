/*
 * Tests frame rate measuring from the single band check up to the events it sends. Most tests
 * build a KelFPS from a small FPSConfig and feed it made-up frame times. Every frameGroup frames
 * become one rate, which goes into the recorder's history and then into BollingerBands, where
 * drops are counted. A hook collects the events a monitor would send, so their names, keys and
 * values can be compared. The later tests take the settings from a registered ConfigAsset, run the
 * real start-up, or let the events go through the analytics pipeline to an adapter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/App/Screen.h"
#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Fps/BollingerBands.h"
#include "services_sdk/Fps/FrameRecorder.h"
#include "services_sdk/Fps/KelFPS.h"
#include "services_sdk/tests/AnalyticsTest.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

// One event caught by the hook, kept in sending order so that tests can check both the count and
// the order of the parameters.
struct SentEvent {
    std::string name;
    QTXDictionary parameters;
};

class FrameRateMonitorTest : public testing::SdkTest {
protected:
    // Several tests look for plain Log lines and not just warnings or errors, so the level is
    // opened up to Verbose for the whole fixture.
    void SetUp() override {
        SdkTest::SetUp();
        QTXDebug::setLogLevel(LogLevel::Verbose);
    }
    // The default arguments equal FPSConfig's own defaults, as the rows of the settings test show.
    // Realtime measuring is switched on here because without it the realtime recorder stays at
    // zero frames.
    static FPSConfig Config(int32_t frameGroup = 20, int32_t windowSize = 15, float deviation = 0.1f) {
        FPSConfig config;
        config.enableRealtimeFPS = true;
        config.frameGroup = frameGroup;
        config.windowSize = windowSize;
        config.deviation = deviation;
        return config;
    }
    // Feeds whole groups, one rate each.
    static void FeedGroups(KelFPS& fps, const std::vector<float>& rates, int32_t frameGroup = 20) {
        // The frameGroup passed here has to match the monitor's config. With a different size, a
        // group would mix frames of two rates and the expected numbers would no longer hold.
        for (const float rate : rates) {
            for (int32_t i = 0; i < frameGroup; ++i)
                fps.UpdateFrame(1.0f / rate);
        }
    }
    // Sends the monitor's events into _sent. The lambda holds this fixture's pointer, so a hooked
    // monitor must not outlive the test; here each one is a local of the test body.
    void Hook(KelFPS& fps) {
        fps.LogEventHook = [this](const std::string& name, const QTXDictionary& parameters) {
            _sent.push_back({name, parameters});
        };
    }

    std::vector<SentEvent> _sent;
};

// Samples for one fresh BollingerBands and what they should give. totalDrop counts every flagged
// sample, while isoDrop counts runs of neighbouring flagged samples, and the drop event is raised
// once per run.
struct BandRow {
    std::vector<float> samples;
    std::vector<bool> drops;
    int32_t totalDrop;
    int32_t isoDrop;
    int32_t dropEvents;
};

TEST_F(FrameRateMonitorTest, BandsFlagSamplesBelowTheMovingAverageOncePerRun) {
    // The sample itself is part of the mean it is compared with. For 55 the mean is (14 * 60 + 55)
    // / 15 = 59.67 and the threshold 53.7, so it passes. For the third 40 the mean has sunk to 56
    // and the threshold to 50.4, which still flags it. In 40, 60, 40 the good sample ends the
    // first run, so the second 40 starts a new one.
    const BandRow rows[] = {
        // Mean 59.33 with the 50 in it: threshold 53.4.
        {{50}, {true}, 1, 1, 1},
        {{55}, {false}, 0, 0, 0},
        {{40, 40, 40}, {true, true, true}, 3, 1, 1},
        {{40, 60, 40}, {true, false, true}, 2, 2, 2},
        {{60, 60, 60}, {false, false, false}, 0, 0, 0},
    };
    for (const auto& row : rows) {
        BollingerBands bands(15, 0.1f);
        int32_t events = 0;
        bands.onFPSDrop += engine::Delegate<>::Owned(&events, [&events] { ++events; });
        // Fills the whole window with 60, so that the first sample is already averaged with
        // fourteen good ones and not judged against itself alone.
        bands.Reset(60);
        std::vector<bool> drops;
        for (const float sample : row.samples)
            drops.push_back(bands.Add(sample));
        EXPECT_EQ(drops, row.drops);
        EXPECT_EQ(bands.totalDrop, row.totalDrop);
        EXPECT_EQ(bands.isoDrop, row.isoDrop);
        EXPECT_EQ(events, row.dropEvents);
        EXPECT_FLOAT_EQ(bands.last(), row.samples.back());
    }
}

// An exception from a listener must not leave Add. The 10 gives a mean of (9 * 60 + 10) / 10 = 55
// and a threshold of 49.5, so it is a drop and still returns true; the 60 that follows is judged
// as usual.
TEST_F(FrameRateMonitorTest, AFailingDropListenerIsLoggedAndMeasuringGoesOn) {
    BollingerBands bands(10, 0.1f);
    bands.onFPSDrop += engine::Delegate<>::Owned(this, [] { throw std::runtime_error("listener broke"); });
    bands.Reset(60);
    EXPECT_TRUE(bands.Add(10));
    EXPECT_FALSE(bands.Add(60));
    EXPECT_TRUE(_log.Contains(LogType::Error, "listener broke"));
}

// 600 frames in groups of 20 make 30 history entries. The rates are compared with a tolerance
// because each one comes from a sum of rounded float frame times.
TEST_F(FrameRateMonitorTest, ASteadySixtyGivesSixtyEveryGroupAndNoDrop) {
    KelFPS fps(Config());
    for (int i = 0; i < 20 * 30; ++i)
        fps.UpdateFrame(1.0f / 60.0f);
    const auto* recorder = fps.realtimeRecorder();
    ASSERT_EQ(recorder->fpsHistory.size(), 30u);
    for (const float rate : recorder->fpsHistory)
        EXPECT_NEAR(rate, 60.0f, 1e-3f);
    EXPECT_NEAR(fps.CurrentFPS(), 60.0f, 1e-3f);
    EXPECT_NEAR(fps.AverageFPS(), 60.0f, 1e-3f);
    EXPECT_EQ(recorder->bands.totalDrop, 0);
}

// Seeding with the first rate is what keeps a slow but steady start from counting as a drop. After
// 30 and 60, the 20 meets a mean of (13 * 30 + 60 + 20) / 15 = 31.33 and a threshold of 28.2,
// which makes the single drop.
TEST_F(FrameRateMonitorTest, TheFirstGroupSeedsTheBandsAndLaterGroupsMoveMinMaxAndAverage) {
    KelFPS fps(Config());
    FeedGroups(fps, {30});
    EXPECT_FLOAT_EQ(fps.MinFPS(), 30);
    EXPECT_FLOAT_EQ(fps.MaxFPS(), 30);
    EXPECT_EQ(fps.realtimeRecorder()->bands.totalDrop, 0);
    FeedGroups(fps, {60, 20});
    // The average is all frames divided by all time, so slow groups weigh more: 60 frames in 2
    // seconds give 30, while the plain mean of the three rates would be 36.67.
    EXPECT_NEAR(fps.MinFPS(), 20, 1e-3f);
    EXPECT_NEAR(fps.MaxFPS(), 60, 1e-3f);
    // 60 frames over 1/30 + 1/60 + 1/20 of a second each group of 20.
    EXPECT_NEAR(fps.AverageFPS(), 60.0f / (20.0f / 30 + 20.0f / 60 + 20.0f / 20), 1e-3f);
    EXPECT_EQ(fps.realtimeRecorder()->bands.totalDrop, 1);
}

TEST_F(FrameRateMonitorTest, ClampsFrameTimesAndSkipsFramesAfterFocusChanges) {
    // With one frame per group, every accepted frame shows at once in framesCount and CurrentFPS.
    FPSConfig config = Config(1);
    config.skipFrameFocus = 10;
    KelFPS fps(config);
    fps.UpdateFrame(0);
    // A zero frame time would divide by zero. It is raised to 1/1200 of a second instead, which
    // reads as 1200 fps.
    EXPECT_FLOAT_EQ(fps.CurrentFPS(), 1200);
    // NaN is dropped before it is counted; once added to a sum it would spoil every later average.
    fps.UpdateFrame(NAN);
    EXPECT_EQ(fps.realtimeRecorder()->framesCount, 1);

    // Losing focus starts a skip of skipFrameFocus frames, so the ten long frames below leave the
    // count at 1 and the eleventh is the first one measured, at 1 / 0.5 = 2 fps.
    fps.OnAppFocus(false);
    for (int i = 0; i < 10; ++i)
        fps.UpdateFrame(0.5f);
    EXPECT_EQ(fps.realtimeRecorder()->framesCount, 1);
    fps.UpdateFrame(0.5f);
    EXPECT_EQ(fps.realtimeRecorder()->framesCount, 2);
    EXPECT_FLOAT_EQ(fps.CurrentFPS(), 2);
    // A pause starts the same kind of skip, so the very next frame is not counted.
    fps.OnAppPause(true);
    fps.UpdateFrame(0.25f);
    EXPECT_EQ(fps.realtimeRecorder()->framesCount, 2);
}

TEST_F(FrameRateMonitorTest, TheRealtimeRecorderMeasuresOnlyWhenSwitchedOn) {
    FPSConfig config = Config();
    config.enableRealtimeFPS = false;
    KelFPS fps(config);
    FeedGroups(fps, {60, 60});
    EXPECT_EQ(fps.realtimeRecorder()->framesCount, 0);
    EXPECT_EQ(fps.CurrentFPS(), 0);
}

TEST_F(FrameRateMonitorTest, PercentilesPickFromTheHistorySortedHighToLow) {
    std::vector<float> rates;
    for (int i = 1; i <= 20; ++i)
        rates.push_back(static_cast<float>(i));
    // The function indexes straight into the list it is given, so the caller has to sort it from
    // high to low. A high percentile then picks a low rate: 0.95 gives 2 and 0.75 gives 6 out of
    // 20 to 1.
    std::sort(rates.begin(), rates.end(), std::greater<>());
    // round(20 * 0.95) - 1 = 18: the 19th; round(20 * 0.75) - 1 = 14: the 15th.
    EXPECT_FLOAT_EQ(FrameRecorder::GetFpsPercentile(rates, 0.95), rates[18]);
    EXPECT_FLOAT_EQ(FrameRecorder::GetFpsPercentile(rates, 0.75), rates[14]);
    // An empty history gives 0 and not an out-of-range read.
    EXPECT_FLOAT_EQ(FrameRecorder::GetFpsPercentile({}, 0.95), 0);
    // Halves go to the even neighbour: 10 * 0.85 = 8.5 gives index 7.
    const std::vector<float> ten{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_FLOAT_EQ(FrameRecorder::GetFpsPercentile(ten, 0.85), 3);
    // round(1 * 0.01) - 1 is -1, so the index has to be held at the first element.
    EXPECT_FLOAT_EQ(FrameRecorder::GetFpsPercentile({7}, 0.01), 7);
}

TEST_F(FrameRateMonitorTest, AMeasurementIsReportedAsFpsMeasurement) {
    // 0.625 is exact in binary, so the percentage is a true half and shows which way the rounding
    // goes.
    engine::SystemInfo::setBatteryLevel(0.625f);
    engine::Screen::setCurrentResolution({720, 1280, 60.0});
    KelFPS fps(Config());
    Hook(fps);
    // song_id is a new key and joins the report. avg_fps clashes with a measured key: it may
    // appear only once in the event, and the clash is logged.
    fps.StartRecordFPS("song_play", QTXDictionary{{"song_id", std::string("s1")}, {"avg_fps", 1}});
    // The two 30s are neighbours, so they count as two dropped groups but one drop. Sorted, the
    // history is 60, 60, 60, 30, 30; p95 takes index round(4.75) - 1 = 4 and p75 index round(3.75)
    // - 1 = 3, both 30.
    FeedGroups(fps, {60, 60, 30, 30, 60});
    // Passing true sends the event as well as returning the report; with false the report is only
    // returned, as the next test shows.
    const auto report = fps.StopRecordFPS(true);
    ASSERT_TRUE(report);
    ASSERT_EQ(_sent.size(), 1u);
    EXPECT_EQ(_sent[0].name, "fps_measurement");
    std::vector<std::string> keys;
    for (const auto& [key, value] : _sent[0].parameters)
        keys.push_back(key);
    // Vectors are compared, so the order of the keys counts too. The caller's own song_id sits
    // between the device names and the hardware values.
    EXPECT_EQ(keys, (std::vector<std::string>{"game_context",
                                              "duration",
                                              "avg_fps",
                                              "highest_fps",
                                              "lowest_fps",
                                              "fps_drop_count",
                                              "fps_total_drop_count",
                                              "fps_p95",
                                              "fps_p90",
                                              "fps_p85",
                                              "fps_p75",
                                              "device_name",
                                              "device_os_version",
                                              "song_id",
                                              "system_memory_size",
                                              "graphics_memory_size",
                                              "graphics_device_type",
                                              "graphics_shader_level",
                                              "processor_count",
                                              "processor_frequency",
                                              "screen_width",
                                              "screen_height",
                                              "screen_refresh_rate",
                                              "battery_level"}));
    const auto& p = _sent[0].parameters;
    EXPECT_EQ(p.Find("game_context")->Get<std::string>(), "song_play");
    EXPECT_NEAR(p.Find("lowest_fps")->Get<float>(), 30, 1e-3f);
    EXPECT_NEAR(p.Find("highest_fps")->Get<float>(), 60, 1e-3f);
    EXPECT_EQ(p.Find("fps_drop_count")->Get<int32_t>(), 1);
    EXPECT_EQ(p.Find("fps_total_drop_count")->Get<int32_t>(), 2);
    EXPECT_NEAR(p.Find("fps_p95")->Get<float>(), 30, 1e-3f);
    EXPECT_NEAR(p.Find("fps_p75")->Get<float>(), 30, 1e-3f);
    EXPECT_EQ(p.Find("screen_width")->Get<int32_t>(), 720);
    EXPECT_EQ(p.Find("screen_refresh_rate")->Get<double>(), 60.0);
    // 62.5 goes to the even neighbour.
    EXPECT_EQ(p.Find("battery_level")->Get<int32_t>(), 62);
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX Duplicated key: avg_fps"));
}

// Stopping without a session gives no report, only a warning. A second start while one is running
// is refused with a warning and leaves the first session alone, which is why the report still
// carries "a".
TEST_F(FrameRateMonitorTest, MeasurementsWarnWhenDoubledOrMissing) {
    KelFPS fps(Config());
    Hook(fps);
    EXPECT_FALSE(fps.StopRecordFPS(true));
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX No tracking session found!"));
    fps.StartRecordFPS("a");
    fps.StartRecordFPS("b");
    EXPECT_TRUE(
        _log.Contains(LogType::Warning, "Not yet support - Start multiple recorders at the same time!"));
    const auto report = fps.StopRecordFPS(false);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Find("game_context")->Get<std::string>(), "a");
    EXPECT_TRUE(_sent.empty());
}

TEST_F(FrameRateMonitorTest, LaunchTimeIsSentOnce) {
    // A battery level of -1 is scaled to a percentage like any other and is sent as -100.
    engine::SystemInfo::setBatteryLevel(-1);
    KelFPS fps(Config());
    Hook(fps);
    // 30 frames of the fixed 60 fps clock make the 0.5 seconds expected in game_time.
    Step(30);
    fps.TrackLaunchTime();
    // The second call must only log a line; _sent still holds one event afterwards.
    fps.TrackLaunchTime();
    ASSERT_EQ(_sent.size(), 1u);
    EXPECT_EQ(_sent[0].name, "pm_launch_time");
    std::vector<std::string> keys;
    for (const auto& [key, value] : _sent[0].parameters)
        keys.push_back(key);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"loading_time", "session", "device_name", "device_os_version",
                                        "game_time"}));
    EXPECT_EQ(keys.back(), "battery_level");
    EXPECT_NEAR(_sent[0].parameters.Find("game_time")->Get<float>(), 0.5f, 1e-4f);
    EXPECT_EQ(_sent[0].parameters.Find("battery_level")->Get<int32_t>(), -100);
    EXPECT_TRUE(_log.Contains(LogType::Log, "TrackAppReady() being called multiple time!"));
}

TEST_F(FrameRateMonitorTest, TheFacadeMonitorTakesItsSettingsAtInitAndRaisesTheDropEvent) {
    auto config = std::make_shared<ConfigAsset>();
    config->fpsConfig = Config(1, 10, 0.1f);
    engine::Resources::Register(ConfigAsset::kResourceName, config);
    KelFPS fps;
    fps.OnQTXInit();
    // A repeated init must not link the monitor to the drop event twice, or the two runs below
    // would be counted as four.
    fps.OnQTXInit();
    // Bound after the monitor took its settings, as a visualiser made later would.
    int32_t drops = 0;
    // The listener is added to the registered asset after init, so the monitor has to raise the
    // event on that same object; a copy of the delegate taken at init would leave drops at 0.
    config->fpsConfig.onFrameDrop += engine::Delegate<>::Owned(&drops, [&drops] { ++drops; });
    // The neighbouring 20s are one run, the 60 ends it and the last 20 starts another, hence two
    // events.
    FeedGroups(fps, {60, 60, 20, 20, 60, 20}, 1);
    EXPECT_EQ(drops, 2);
    // The config's listener points at the local drops, so the config is taken out of the resources
    // before this test ends.
    engine::Resources::Register(ConfigAsset::kResourceName, nullptr);
}

TEST_F(FrameRateMonitorTest, SettingsOutsideTheirRangesAreLoggedAndBroughtIn) {
    struct Row {
        const char* json;
        int32_t frameGroup;
        int32_t windowSize;
        float deviation;
        bool error;
    };
    // The limits shown are at least 1 for frameGroup, 10 to 100 for windowSize and at most 0.3 for
    // deviation. Fields missing from the JSON keep their defaults of 20, 15 and 0.1.
    const Row rows[] = {
        {R"({"frameGroup":30,"windowSize":50,"deviation":0.2})", 30, 50, 0.2f, false},
        {R"({"frameGroup":0})", 1, 15, 0.1f, true},
        {R"({"windowSize":500})", 20, 100, 0.1f, true},
        {R"({"windowSize":2})", 20, 10, 0.1f, true},
        {R"({"deviation":0.5})", 20, 15, 0.3f, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        // Errors are counted per row, so those of the row before must be gone.
        _log.Clear();
        FPSConfig config;
        // Reading the JSON is itself what brings the values into range; no other call is made
        // before they are checked.
        engine::JsonSerializer::FromJsonOverwrite(row.json, config);
        EXPECT_EQ(config.frameGroup, row.frameGroup);
        EXPECT_EQ(config.windowSize, row.windowSize);
        EXPECT_FLOAT_EQ(config.deviation, row.deviation);
        EXPECT_EQ(_log.Count(LogType::Error) > 0, row.error);
    }
}

TEST_F(FrameRateMonitorTest, TheFacadesMonitorMeasuresTheRealFramesOnceTheModulesAreUp) {
    KelQTX::runStartup = true;
    auto config = std::make_shared<ConfigAsset>();
    config->fpsConfig = Config(5);
    engine::Resources::Register(ConfigAsset::kResourceName, config);
    // The facade's monitor has no recorder until start-up has given it its settings.
    EXPECT_EQ(KelQTX::FPS().realtimeRecorder(), nullptr);
    CreateFacade();
    // These frames have to cover both the start-up and at least one full group of 5, since
    // CurrentFPS is 0 until a group is complete.
    Step(30);
    ASSERT_TRUE(KelQTX::isInitted());
    ASSERT_NE(KelQTX::FPS().realtimeRecorder(), nullptr);
    EXPECT_NEAR(KelQTX::FPS().CurrentFPS(), 60, 0.01f);
    engine::Resources::Register(ConfigAsset::kResourceName, nullptr);
}

class FrameRateEventsTest : public testing::AnalyticsTest {};

// No LogEventHook is set here, so the monitor falls back to the SDK's analytics and the adapter
// receives both events in the order they were made.
TEST_F(FrameRateEventsTest, WithoutAHookBothEventsGoThroughThePipeline) {
    const auto adapter = AddAdapter("A");
    FPSConfig config;
    config.frameGroup = 1;
    KelFPS fps(config);
    fps.StartRecordFPS("menu");
    // One frame per group makes these three frames three rates; 30 lies below (14 * 60 + 30) / 15
    // * 0.9 = 52.2, which is the one drop.
    for (const float rate : {60.0f, 60.0f, 30.0f})
        fps.UpdateFrame(1.0f / rate);
    fps.StopRecordFPS(true);
    fps.TrackLaunchTime();
    Pump();
    ASSERT_EQ(adapter->events().size(), 2u);
    EXPECT_EQ(adapter->events()[0].name, "fps_measurement");
    EXPECT_EQ(adapter->events()[0].parameters.Find("game_context")->Get<std::string>(), "menu");
    EXPECT_EQ(adapter->events()[0].parameters.Find("fps_total_drop_count")->Get<int32_t>(), 1);
    EXPECT_EQ(adapter->events()[1].name, "pm_launch_time");
}

}  // namespace
}  // namespace QTX
