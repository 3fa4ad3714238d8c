/*
 * Checks how the audio facade turns a native "name;type" report into a device and a latency, first
 * through the parsing and scoring helpers and then through whole launches of the module. A latency
 * comes from a saved preference, from the best matching row of a tab-separated table, or from a
 * fallback. The fixture registers the configuration and the table as global resources, and
 * Launch() sets the report before it initialises the module. Later device changes arrive as plugin
 * messages and take effect only after the frame loop has been stepped for a second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Storage/Prefs.h"
#include "services_sdk/AudioToolkit/AudioDeviceDetector.h"
#include "services_sdk/AudioToolkit/AudioDevicePlugin.h"
#include "services_sdk/AudioToolkit/DeviceLatency.h"
#include "services_sdk/Core/KelQTXAudio.h"
#include "services_sdk/Core/QTXException.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX {
namespace {

using engine::LogType;
using Audio = KelQTX::Audio;

// Reads the table from the source tree, relative to this file's compiled path. A file that cannot
// be opened gives an empty string and no error.
std::string BundledTable() {
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" /
                      "Resources" / "device-latency.tsv";
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

class KelQTXAudioTest : public testing::SdkTest {
protected:
    // The configuration and the table are registered before the facade is created, so both are in
    // place for whatever it reads.
    void SetUp() override {
        SdkTest::SetUp();
        AudioDevicePlugin::Reset();
        _config = std::make_shared<testing::TestConfigAsset>();
        engine::Resources::Register("KelQTXConfig", _config);
        UseTable(BundledTable());
        CreateFacade();
    }
    // The resource registry and the plugin outlive a test, so both are cleared here; otherwise the
    // next test would start with this one's table or device.
    void TearDown() override {
        engine::Resources::Register("KelQTXConfig", nullptr);
        engine::Resources::Register(Audio::kTableResource, nullptr);
        AudioDevicePlugin::Reset();
        SdkTest::TearDown();
    }
    // Replaces the registered table. It may be called after the facade exists, because a later
    // lookup works from the new text.
    static void UseTable(std::string text) {
        engine::Resources::Register(Audio::kTableResource, std::make_shared<engine::TextAsset>(
                                                               Audio::kTableResource, std::move(text)));
    }
    // A new run of the module with the device the platform reports.
    static void Launch(const std::string& report) {
        // The report must be set before InitModule(), which detects the device; tests read
        // currentDevice() straight after this. Preferences are not cleared, so a saved latency
        // carries over from one launch to the next.
        Audio::Reset();
        AudioDevicePlugin::SetAudioInfo(report);
        Audio::InitModule();
    }

    // Kept so that a test can change a setting after the asset has been registered.
    std::shared_ptr<testing::TestConfigAsset> _config;
};

struct ParseCase {
    const char* report;
    AudioDeviceType type;
    // The type exactly as the platform spelled it, kept even when it maps to Unknown.
    const char* rawType;
    const char* name;
};

// The first part is the name and the second the type; further parts are ignored. A built-in device
// loses its name, so "Pixel 7" becomes empty. Each of the two four-byte characters in the "Buds"
// report turns into one question mark. Without a separator nothing is taken, not even the name.
TEST_F(KelQTXAudioTest, NativeReportsAreParsed) {
    const ParseCase cases[] = {
        {"Galaxy Buds Pro;TYPE_BLUETOOTH_A2DP", AudioDeviceType::Bluetooth, "TYPE_BLUETOOTH_A2DP",
         "Galaxy Buds Pro"},
        {"Pixel 7;TYPE_BUILTIN_SPEAKER", AudioDeviceType::Internal, "TYPE_BUILTIN_SPEAKER", ""},
        {"Cable;type_wired_headset;extra;parts", AudioDeviceType::Wire, "type_wired_headset", "Cable"},
        {"Buds \xF0\x9F\x8E\xA7\xF0\x9F\x8E\xB5 x;TYPE_BLE_HEADSET", AudioDeviceType::Bluetooth,
         "TYPE_BLE_HEADSET", "Buds ?? x"},
        {";TYPE_USB_HEADSET", AudioDeviceType::Wire, "TYPE_USB_HEADSET", ""},
        {"Tuner;TYPE_TV_TUNER", AudioDeviceType::Unknown, "TYPE_TV_TUNER", "Tuner"},
        {"Odd;SOMETHING_NEW", AudioDeviceType::Unknown, "SOMETHING_NEW", "Odd"},
        {"OnlyAName", AudioDeviceType::Unknown, "", ""},
        {"", AudioDeviceType::Unknown, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const auto info = AudioDeviceDetector::ParseStringInfo(c.report);
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.rawType, c.rawType);
        EXPECT_EQ(info.name, c.name);
    }
}

// Letter case is ignored, but the whole type has to be known: TYPE_BUILTIN_SPEAKER_SAFE is
// internal while the shorter TYPE_BUILTIN is Unknown.
TEST_F(KelQTXAudioTest, RouteKindsMapToDeviceTypes) {
    const std::pair<const char*, AudioDeviceType> cases[] = {
        {"AVAudioSessionPortBluetoothLE", AudioDeviceType::Bluetooth},
        {"tYpE_BlUeToOtH_sCo", AudioDeviceType::Bluetooth},
        {"AVAudioSessionPortBuiltInReceiver", AudioDeviceType::Internal},
        {"TYPE_BUILTIN_SPEAKER_SAFE", AudioDeviceType::Internal},
        {"AVAudioSessionPortCarAudio", AudioDeviceType::Wire},
        {"TYPE_HDMI_EARC", AudioDeviceType::Wire},
        {"AVAudioSessionPortAirPlay", AudioDeviceType::Wireless},
        {"TYPE_IP", AudioDeviceType::Wireless},
        {"TYPE_HEARING_AID", AudioDeviceType::Unknown},
        {"TYPE_BUILTIN", AudioDeviceType::Unknown},
    };
    for (const auto& [rawType, type] : cases) {
        SCOPED_TRACE(rawType);
        EXPECT_EQ(AudioDeviceDetector::MapDeviceType(rawType), type);
    }
}

// The header and the blank line give no row, which leaves four. A value that is not a number, such
// as "slow", or one that is absent reads as 0.
TEST_F(KelQTXAudioTest, TableRowsScoreByTheNamesTokens) {
    const auto rows = DeviceLatency::ParseTable(
        "Model\tiOS\tAndroid\n"
        "\n"
        "Acme Buds\t100\t110\n"
        "Acme Buds Pro Max\t120\tslow\n"
        "Other Pro\t\t\t300\r\n"
        "Lonely\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].latencyIOS, 120);
    EXPECT_EQ(rows[1].latencyAndroid, 0);
    // Empty columns are dropped, so the Android value moves up; the CR is white space around a number.
    EXPECT_EQ(rows[2].latencyIOS, 300);
    EXPECT_EQ(rows[3].latencyAndroid, 0);

    // Scores against "Acme Buds Pro Max". Each token of the name that occurs in the row adds one,
    // and a repeated token counts again, so "acme acme" gives 2. Case and outer spaces do not
    // matter, and single letters score nothing.
    const std::pair<const char*, int32_t> scores[] = {
        {"  ACME buds  ", 2}, {"acme acme", 2}, {"a b c", 0}, {"pro max ultra", 2}, {"", 0}};
    for (const auto& [name, score] : scores) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rows[1].GetSimilarityScore(DeviceLatency::Tokenize(name)), score);
    }
}

// "Acme Buds" scores 2 on the first two rows, and the earlier one wins with 111. "buds two" scores
// 1 and then 2, so the second row gives 222. A name that matches no row gives 0.
TEST_F(KelQTXAudioTest, TheFirstBestRowWinsTheLookup) {
    UseTable("Model\tiOS\tAndroid\nAcme Buds\t1\t111\nAcme Buds Two\t2\t222\nAcme Pods\t3\t333\n");
    const std::pair<const char*, int32_t> cases[] = {
        {"Acme Buds", 111}, {"buds two", 222}, {"pods", 333}, {"x y z", 0}, {"a", 0}};
    for (const auto& [name, latency] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Audio::GetLatencyByDevice(name), latency);
    }
}

TEST_F(KelQTXAudioTest, AKnownHeadsetTakesTheTableValueAndKeepsIt) {
    Launch("Galaxy Buds Pro;TYPE_BLUETOOTH_A2DP");
    EXPECT_TRUE(AudioDevicePlugin::eventsRegistered());
    EXPECT_TRUE(Audio::IsConnectingBluetoothHeadset());
    EXPECT_EQ(Audio::currentDevice().latencyMs, 220);
    // The default of -1 tells a missing key from a saved value.
    EXPECT_EQ(engine::Prefs::GetInt("AUDIO_LATENCY_Galaxy Buds Pro", -1), 220);
    EXPECT_EQ(Audio::currentDevice().ToString(),
              "type: bluetooth rawType:TYPE_BLUETOOTH_A2DP name:Galaxy Buds Pro");

    // The next launch reads the saved value before the table.
    UseTable("Model\tiOS\tAndroid\nGalaxy Buds Pro\t1\t999\n");
    // The table now says 999, yet the 220 saved by the first launch wins.
    Launch("Galaxy Buds Pro;TYPE_BLUETOOTH_A2DP");
    EXPECT_EQ(Audio::currentDevice().latencyMs, 220);
}

struct LatencyCase {
    const char* report;
    int32_t latency;
    // Whether the lookup left a preference behind for the device.
    bool saved;
};

// Galaxy Buds Pro is in the table but gets 30 over TYPE_BLUETOOTH_SCO, because that route is not
// looked up. An unknown headset gets the fallback of 400, which is not saved, so a later table can
// still supply its real value.
TEST_F(KelQTXAudioTest, OnlyBluetoothHeadsetsAreLookedUp) {
    const LatencyCase cases[] = {
        {"Galaxy Buds Pro;TYPE_BLUETOOTH_SCO", 30, false},
        {"Mystery Cans;TYPE_BLUETOOTH_A2DP", 400, false},
        {"AirPods Pro;AVAudioSessionPortBluetoothHFP", 262, true},
        {"Speaker;TYPE_BUILTIN_SPEAKER", 30, false},
        {"Cable;TYPE_WIRED_HEADSET", 30, false},
        {"garbage", 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // A latency saved by an earlier case would be read in place of the table.
        engine::Prefs::DeleteAll();
        Launch(c.report);
        EXPECT_EQ(Audio::currentDevice().latencyMs, c.latency);
        EXPECT_EQ(engine::Prefs::HasKey("AUDIO_LATENCY_" + Audio::currentDevice().name), c.saved);
    }
    // A saved zero is a value like any other.
    Audio::SaveLatencyValue("Mystery Cans", 0);
    Launch("Mystery Cans;TYPE_BLUETOOTH_A2DP");
    EXPECT_EQ(Audio::currentDevice().latencyMs, 0);
}

// Detection waits a second after a message, about sixty frames. After 59 frames the old device is
// still current; two frames later the new one is reported, once, which shows that the empty
// added-device report started no detection.
TEST_F(KelQTXAudioTest, ADeviceChangeIsReportedASecondLater) {
    Launch("Speaker;TYPE_BUILTIN_SPEAKER");
    std::vector<std::string> changes;
    Audio::SetOnAudioDeviceChangeCallback(
        engine::Delegate<const Audio::AudioDeviceInfo&>::Lambda([&](const Audio::AudioDeviceInfo& info) {
            changes.push_back(info.name + " " + std::to_string(info.latencyMs));
        }));
    int begins = 0;
    int ends = 0;
    Audio::SetOnAudioInterruptedCallback(engine::Delegate<>::Lambda([&] { ++begins; }),
                                         engine::Delegate<>::Lambda([&] { ++ends; }));

    AudioDevicePlugin::SetAudioInfo("Galaxy Buds Pro;TYPE_BLUETOOTH_A2DP");
    // An empty added-device report is dropped; a route change always counts.
    EXPECT_TRUE(AudioDevicePlugin::SendMessage("OnAudioDeviceAdded", ""));
    EXPECT_TRUE(AudioDevicePlugin::SendMessage("OnAudioRouteChanged", ""));
    // The return value tells whether a handler has that name, and not whether the message had any
    // effect: the dropped report above returned true.
    EXPECT_FALSE(AudioDevicePlugin::SendMessage("OnSomethingElse", "x"));
    Step(59);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Audio::currentDevice().name, "");
    Step(2);
    EXPECT_EQ(changes, std::vector<std::string>{"Galaxy Buds Pro 220"});
    EXPECT_EQ(Audio::currentDevice().latencyMs, 220);

    // Interruptions are passed on at once, with no frame in between.
    AudioDevicePlugin::SendMessage("OnAudioInterrupted", "began");
    AudioDevicePlugin::SendMessage("OnAudioInterrupted", "ended");
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);

    // Each report within the second gets its own delayed detection.
    changes.clear();
    AudioDevicePlugin::SetAudioInfo("Speaker;TYPE_BUILTIN_SPEAKER");
    AudioDevicePlugin::SendMessage("OnAudioRouteChanged", "");
    Step(30);
    AudioDevicePlugin::SendMessage("OnAudioDeviceRemoved", "Galaxy Buds Pro");
    Step(61);
    // Two messages thirty frames apart give two reports, even though the device is the same in
    // both. The text starts with a space because a built-in speaker has an empty name.
    EXPECT_EQ(changes, (std::vector<std::string>{" 30", " 30"}));

    Audio::SetOnAudioDeviceChangeCallback({});
    EXPECT_EQ(Lines(LogType::Warning).back(), "KelQTX Cannot add a null callback!");
}

// Launch() is not called, so no device has been detected. Queries answer with placeholders and do
// not throw. The 30 belongs to a device that is not looked up, and the 400 is the fallback for an
// unknown headset.
TEST_F(KelQTXAudioTest, WithoutTheModuleNoDeviceIsKnown) {
    EXPECT_EQ(Audio::DetectAudioInfo().name, "NO_DEVICE");
    EXPECT_EQ(Lines(LogType::Warning).back(), "KelQTX KelQTX | [Audio] Module has not been initialized!");
    EXPECT_EQ(Audio::currentDevice().latencyMs, 30);
    EXPECT_EQ(Audio::currentDevice().ToString(), "AudioDeviceInfo");
    EXPECT_EQ(Audio::GetDefaultLatency(), 400);
    EXPECT_FALSE(Audio::IsRecordingWithMicrophone());
}

TEST_F(KelQTXAudioTest, ADisabledModuleRefusesItsGuardedCalls) {
    // Changed after the facade was created, so the guard has to read the setting at the time of
    // each call.
    _config->enableAudioModule = false;
    // The empty delegates show that the guard comes first: with the module enabled, a null
    // device-change callback only logs a warning.
    const std::function<void()> calls[] = {
        [] { Audio::IsConnectingBluetoothHeadset(); },
        [] { Audio::IsRecordingWithMicrophone(); },
        [] { Audio::SetOnAudioDeviceChangeCallback({}); },
        [] { Audio::SetOnAudioInterruptedCallback({}, {}); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Reached only if the call returned normally. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "no exception";
        } catch (const QTXException& error) {
            EXPECT_STREQ(error.what(), "Audio Module is disabled, Please enable it in the KelQTXConfig");
        }
    }
}

// Without a table the lookup finds no row and does not fail, so a headset that the bundled table
// knows gets the fallback of 400.
TEST_F(KelQTXAudioTest, AMissingTableMatchesNothing) {
    engine::Resources::Register(Audio::kTableResource, nullptr);
    Launch("Galaxy Buds Pro;TYPE_BLUETOOTH_A2DP");
    EXPECT_EQ(Audio::currentDevice().latencyMs, 400);
}

}  // namespace
}  // namespace QTX
