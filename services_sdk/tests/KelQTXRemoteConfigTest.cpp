/*
 * Runs the remote configuration module against a scripted service, a real cache file and an
 * embedded set, and checks which of them supplies the values. The internet comes first, then the
 * cache, then the embedded set, and Source::None is reported when all fail. Launch plays one start
 * of the game and can be repeated, since the cache file survives the reset of the static state.
 * Further tests cover the cache's text format, typed reads, JSON output and an answer given on
 * another thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "services_sdk/Core/EmbedRemoteConfigAsset.h"
#include "services_sdk/Core/KelQTXRemoteConfig.h"
#include "services_sdk/Core/RemoteConfigCache.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/WebSdkTest.h"

namespace QTX {
namespace {

using engine::LogType;
using RemoteConfig = KelQTX::RemoteConfig;
using Source = KelQTX::RemoteConfigSource;
using State = RemoteConfig::FetchState;
using Values = RemoteConfigAdapter::FetchResult;

// A remote-configuration service that is online (answering the values) or offline.
class ScriptedRemoteConfigAdapter : public RemoteConfigAdapter {
public:
    bool online = true;
    Values values;
    // One entry per fetch, holding the isFirstTime value the module passed in.
    std::vector<bool> firstTimeFlags;

    void Init(std::function<void(bool)> onComplete) override { onComplete(true); }
    std::string GetServiceKey() override { return {}; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    // Answers inside the call, so a whole launch finishes within StartModule and needs no frames.
    // When offline the values are withheld as well as the success flag.
    void FetchConfig(bool isFirstTime, std::function<void(bool, FetchResult)> onComplete) override {
        firstTimeFlags.push_back(isFirstTime);
        onComplete(online, online ? values : Values{});
    }
};

class KelQTXRemoteConfigTest : public testing::WebSdkTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use _config.
        WebSdkTest::SetUp();
        _adapter = std::make_shared<ScriptedRemoteConfigAdapter>();
        _config->adapters["FirebaseRemoteConfig"] = _adapter;
        ASSERT_TRUE(Adapter2::Register("FirebaseRemoteConfig", "9.1.0"));
    }

    // One launch of the game: the module starts, its chain ends, pending writes reach the disk.
    void Launch() {
        // Only state in memory is reset. The cache file stays, which lets a second Launch read
        // what the first one wrote.
        RemoteConfig::Reset();
        QTXFileUtils::Reset();
        _sources.clear();
        // Subscribed anew after the reset and before the start, so _sources holds the completions
        // of this launch alone.
        RemoteConfig::SetFetchCompleteCallback(
            engine::Delegate<Source>::Lambda([this](Source source) { _sources.push_back(source); }));
        RemoteConfig::InitModule();
        RemoteConfig::StartModule();
        // Writes out the pending cache, so that a test can read or look for the file as soon as
        // Launch returns.
        QTXFileUtils::Shutdown();
    }

    std::filesystem::path CachePath() const { return *QTXFileUtils::GetPath("RemoteConfig.kv"); }
    std::string CacheText() const {
        // Binary mode keeps line ends as they are, so the text can be compared byte for byte on
        // each platform.
        std::ifstream file(CachePath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void WriteCache(const std::string& text) const { std::ofstream(CachePath(), std::ios::binary) << text; }
    // Installs an embedded set with one active group named default. The returned pointer shares
    // the asset with the configuration, so a test can go on changing it after the call.
    std::shared_ptr<EmbedRemoteConfigAsset> Embed(int32_t version, std::vector<KeyValue> items) {
        auto embed = std::make_shared<EmbedRemoteConfigAsset>();
        embed->version = version;
        embed->activeId = "default";
        embed->configs.push_back({"default", "", std::move(items)});
        _config->remoteConfig.embedRemoteConfig = embed;
        return embed;
    }

    std::shared_ptr<ScriptedRemoteConfigAdapter> _adapter;
    std::vector<Source> _sources;
};

TEST_F(KelQTXRemoteConfigTest, AnOnlineRunCachesWhatTheOfflineRunReads) {
    _adapter->values = {{"a", "1"}, {"multi", "a\nb"}, {"marked", "base64:not encoded"}};
    Launch();
    EXPECT_EQ(RemoteConfig::fetchState(), State::Success);
    EXPECT_EQ(_sources, std::vector<Source>{Source::Internet});
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX [RemoteConfig] Load from the internet"));
    EXPECT_TRUE(
        _log.Contains(LogType::Log, "KelQTX [RemoteConfig] Saved remote config to " + CachePath().string()));
    // Entries are written in key order below the version line. The value with a line break is
    // encoded because it would split its line. The one that merely starts with base64: is encoded
    // too, since reading it back would otherwise try to decode it.
    EXPECT_EQ(CacheText(), "version:1\na\t1\nmarked\tbase64:YmFzZTY0Om5vdCBlbmNvZGVk\nmulti\tbase64:YQpi\n");

    _adapter->online = false;
    Launch();
    // The second launch is no longer a first fetch, although the static state was reset in
    // between.
    EXPECT_EQ(_adapter->firstTimeFlags, (std::vector<bool>{true, false}));
    EXPECT_EQ(_sources, std::vector<Source>{Source::LocalCache});
    EXPECT_EQ(RemoteConfig::DictConfig(),
              (RemoteConfig::Dictionary{{"a", "1"}, {"multi", "a\nb"}, {"marked", "base64:not encoded"}}));
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX [RemoteConfig] Load from cache"));
}

TEST_F(KelQTXRemoteConfigTest, ARaisedEmbeddedVersionDropsTheCache) {
    _adapter->values = {{"a", "remote"}};
    Launch();
    // The first launch stored its cache under version 1, so an embedded version of 2 makes it
    // stale. The offline launch then gives the embedded value of a, not the cached one.
    Embed(2, {{"a", "embedded"}, {"b", "2"}});
    _adapter->online = false;
    Launch();
    EXPECT_TRUE(
        _log.Contains(LogType::Log,
                      "KelQTX [RemoteConfig] Cached remote config cleared due to embed version changed:\n"
                      "version:1 -> 2"));
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
    EXPECT_EQ(_sources, std::vector<Source>{Source::Embed});
    EXPECT_EQ(RemoteConfig::DictConfig(), (RemoteConfig::Dictionary{{"a", "embedded"}, {"b", "2"}}));
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX [RemoteConfig] Load from embed asset"));
}

TEST_F(KelQTXRemoteConfigTest, ACacheWithoutAVersionLineIsDropped) {
    WriteCache("a\t1\n");
    _adapter->online = false;
    Launch();
    EXPECT_TRUE(_log.Contains(LogType::Log, "cleared due to embed version changed:\n<none> -> 1"));
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
    EXPECT_EQ(_sources, std::vector<Source>{Source::None});
}

TEST_F(KelQTXRemoteConfigTest, NothingAtAllEndsWithSourceNone) {
    _adapter->online = false;
    Launch();
    EXPECT_EQ(RemoteConfig::fetchState(), State::Fail);
    EXPECT_EQ(RemoteConfig::Source(), Source::None);
    // A launch that finds nothing still runs the completion callback, so whoever waits for it is
    // not left hanging.
    EXPECT_EQ(_sources, std::vector<Source>{Source::None});
    EXPECT_TRUE(RemoteConfig::DictConfig().empty());
}

struct CacheCase {
    const char* name;
    const char* text;
    RemoteConfig::Dictionary expected;
    // An empty text means that the case expects no particular warning.
    const char* warning;
};

// googletest finds this function through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const CacheCase& value, std::ostream* out) {
    *out << value.name;
}

class RemoteConfigCacheReadTest : public KelQTXRemoteConfigTest,
                                  public ::testing::WithParamInterface<CacheCase> {};

TEST_P(RemoteConfigCacheReadTest, ReadsWhatItCanAndSaysWhatItSkipped) {
    // Written before Launch, which reads the file once the offline fetch has failed.
    WriteCache(GetParam().text);
    _adapter->online = false;
    Launch();
    EXPECT_EQ(_sources, std::vector<Source>{Source::LocalCache});
    EXPECT_EQ(RemoteConfig::DictConfig(), GetParam().expected);
    if (*GetParam().warning) EXPECT_TRUE(_log.Contains(LogType::Warning, GetParam().warning));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemoteConfigCacheReadTest,
    ::testing::Values(
        CacheCase{"LineWithoutTab",
                  "version:1\na\t1\nkey\nb\t2\n",
                  {{"a", "1"}, {"b", "2"}},
                  "KelQTX [RemoteConfig] Cannot get (key, value) at line 3 of cache. Content:\n<key>"},
        CacheCase{"RepeatedKeyLastWins", "version:1\na\t1\na\t2\n", {{"a", "2"}}, ""},
        CacheCase{"TabsInValueKept", "version:1\na\tx\ty\n", {{"a", "x\ty"}}, ""},
        CacheCase{"EmptyLineWarns", "version:1\n\na\t1\n", {{"a", "1"}}, "at line 2 of cache. Content:\n<>"},
        CacheCase{"NoTrailingLineFeed", "version:1\na\t1", {{"a", "1"}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KelQTXRemoteConfigTest, ABrokenEncodedValueFallsToTheEmbeddedSet) {
    Embed(1, {{"b", "embedded"}});
    // The text after the prefix is not valid base64. Unlike a line without a tab, this ends the
    // read, and the source falls to the embedded set.
    WriteCache("version:1\na\t1\nbad\tbase64:@@@\n");
    _adapter->online = false;
    Launch();
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX [RemoteConfig] Error on LoadCache: "));
    EXPECT_FALSE(RemoteConfig::HasCache());
    EXPECT_EQ(_sources, std::vector<Source>{Source::Embed});
    // The entries read before the failure stay beside the embedded ones.
    EXPECT_EQ(RemoteConfig::DictConfig(), (RemoteConfig::Dictionary{{"a", "1"}, {"b", "embedded"}}));
}

TEST_F(KelQTXRemoteConfigTest, KeysTheFileCannotHoldAreLeftOutOfTheCache) {
    // A tab ends the key and a line feed ends the entry, and keys are not encoded as values are.
    // Such keys are skipped in the file only; the running game still sees all three.
    _adapter->values = {{"ok", "1"}, {"tab\tkey", "2"}, {"line\nkey", "3"}};
    Launch();
    EXPECT_EQ(CacheText(), "version:1\nok\t1\n");
    EXPECT_TRUE(_log.Contains(LogType::Warning, "left out of the cache: <tab\tkey>"));
    EXPECT_EQ(RemoteConfig::DictConfig().size(), 3u);
}

TEST(RemoteConfigCacheTest, EveryValueRoundTrips) {
    // The values cover both kinds of line break, the bare prefix and a text that already looks
    // encoded, which must come back as that text and not decoded.
    for (const std::string value :
         {"", "plain", "a\nb", "a\r\nb", "\r", "base64:", "base64:YQ==", "ünï\ncode"}) {
        const std::string encoded = RemoteConfigCache::EncodeValue(value);
        // The cache is read line by line, so an encoded value must not hold a line break.
        EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos) << value;
        EXPECT_EQ(RemoteConfigCache::DecodeValue(encoded), value);
    }
    EXPECT_EQ(RemoteConfigCache::EncodeValue("a\nb"), "base64:YQpi");
}

TEST_F(KelQTXRemoteConfigTest, CompletionCallbacksRunOnceAtTheEndOrAtOnceAfter) {
    _adapter->values = {{"a", "1"}};
    Launch();
    EXPECT_EQ(_sources, std::vector<Source>{Source::Internet});
    std::vector<Source> late;
    // Subscribed after the fetch has ended, so it is called at once with the known source.
    RemoteConfig::SetFetchCompleteCallback(
        engine::Delegate<Source>::Lambda([&](Source source) { late.push_back(source); }));
    EXPECT_EQ(late, std::vector<Source>{Source::Internet});
    // The event is sent again by hand. The first subscriber was dropped after its one call, so
    // _sources stays at one entry.
    KelQTX::dispatcher().Dispatch(KelQTX::Event::REMOTE_CONFIG_FETCH_COMPLETE, {Source::Internet});
    EXPECT_EQ(_sources.size(), 1u);
}

TEST_F(KelQTXRemoteConfigTest, WithoutAnAdapterNothingIsFetchedAndNothingCompletes) {
    // The adapter is still in the configuration, but without its registration it is not used. The
    // state stays None and no callback runs, unlike a failed fetch, which ends with Fail and
    // Source::None.
    Adapter2::ResetRegistry();
    Launch();
    EXPECT_EQ(RemoteConfig::adapter(), nullptr);
    EXPECT_EQ(RemoteConfig::fetchState(), State::None);
    EXPECT_TRUE(_sources.empty());
    EXPECT_TRUE(_adapter->firstTimeFlags.empty());
}

TEST_F(KelQTXRemoteConfigTest, ConfigAsJsonKeepsJsonValuesRaw) {
    // Arrays and objects go into the JSON unquoted, while numbers and booleans stay strings: 3
    // becomes "3", but [1,2] remains an array.
    _adapter->values = {{"a", "3"}, {"b", "[1,2]"}, {"c", "{\"x\":1}"}, {"d", "true"}, {"q", "say \"hi\""}};
    Launch();
    EXPECT_EQ(RemoteConfig::GetConfigAsJsonString(),
              R"({"a":"3","b":[1,2],"c":{"x":1},"d":"true","q":"say \"hi\""})");
}

TEST_F(KelQTXRemoteConfigTest, AnEmptySetIsAnEmptyObjectAndEmptyKeysAreLeftOut) {
    EXPECT_EQ(RemoteConfig::GetConfigAsJsonString(), "{}");
    _adapter->values = {{"", "x"}};
    Launch();
    EXPECT_EQ(RemoteConfig::GetConfigAsJsonString(), "{}");
}

TEST_F(KelQTXRemoteConfigTest, TheAdapterReadsItsTimeOutsFromTheConfiguration) {
    // Changed after the adapter was registered, so the check shows that the value is read from the
    // configuration when asked for and not fixed at registration.
    _config->remoteConfig.firstFetchTimeOutInSeconds = 12;
    EXPECT_EQ(_adapter->moduleConfig().firstFetchTimeOutInSeconds, 12.0f);
    EXPECT_EQ(_adapter->moduleConfig().defaultTimeOutInSeconds, 3.0f);
}

TEST_F(KelQTXRemoteConfigTest, GetConvertsWithTheInvariantCultureOrGivesTheDefault) {
    // 4000000000 is above the int32_t limit of 2147483647 but fits int64_t, and -1 is below the
    // range of uint8_t. A value outside the asked type gives the default instead of wrapping
    // round.
    _adapter->values = {{"n", "42"},    {"f", "1.5"},          {"b", "True"}, {"s", "text"},
                        {"bad", "abc"}, {"big", "4000000000"}, {"neg", "-1"}};
    Launch();
    EXPECT_EQ(RemoteConfig::Get<int32_t>("n", 0), 42);
    EXPECT_FLOAT_EQ(RemoteConfig::Get<float>("f", 0.0f), 1.5f);
    EXPECT_TRUE(RemoteConfig::Get<bool>("b", false));
    EXPECT_EQ(RemoteConfig::Get<std::string>("s", ""), "text");
    EXPECT_EQ(RemoteConfig::Get<int32_t>("missing", 7), 7);
    // Has to stand before the first failing conversion: it shows that a missing key gives the
    // default without an error line.
    EXPECT_TRUE(_log.messages(LogType::Error).empty());
    EXPECT_EQ(RemoteConfig::Get<int32_t>("bad", 9), 9);
    EXPECT_TRUE(_log.Contains(
        LogType::Error, "KelQTX [RemoteConfig] Convert failed with key: 'bad', value: 'abc'.\nError: "));
    EXPECT_EQ(RemoteConfig::Get<int64_t>("big", 0), int64_t{4000000000});
    EXPECT_EQ(RemoteConfig::Get<int32_t>("big", 9), 9);
    EXPECT_EQ(RemoteConfig::Get<uint8_t>("n", 0), 42);
    EXPECT_EQ(RemoteConfig::Get<uint8_t>("neg", 9), 9);
}

struct Tuning {
    int32_t level = 1;
    std::vector<int32_t> list;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("level", level);
        reader.Read("list", list);
    }
};

TEST_F(KelQTXRemoteConfigTest, ParseConfigReadsTheSetOrKeepsTheGivenRecord) {
    _adapter->values = {{"list", "[1,2]"}};
    Launch();
    EXPECT_EQ(RemoteConfig::ParseConfig(Tuning{5, {}}).list, (std::vector<int32_t>{1, 2}));
    // The set has no level, and the result is the member default 1, not the 5 passed in. A
    // successful parse thus starts from a fresh record, and the given one comes back only when
    // parsing fails.
    EXPECT_EQ(RemoteConfig::ParseConfig(Tuning{5, {}}).level, 1);

    // A word cannot be read as an int32_t, so the whole parse fails and the record with level 5 is
    // returned.
    _adapter->values = {{"level", "high"}};
    Launch();
    EXPECT_EQ(RemoteConfig::WriteConfigTo(Tuning{5, {}}).level, 5);
    EXPECT_TRUE(
        _log.Contains(LogType::Error, "KelQTX [RemoteConfig] Cannot parse remote config file. Error: "));
}

TEST_F(KelQTXRemoteConfigTest, TheEmbeddedSetIsNamedByItsResourcePath) {
    auto embed = std::make_shared<EmbedRemoteConfigAsset>();
    engine::JsonSerializer::FromJsonOverwrite(
        R"({"version":3,"activeId":"b","configs":[{"id":"a","items":[]},{"id":"b","items":[{"key":"k","value":"v"}]}]})",
        *embed);
    engine::Resources::Register("Embedded", embed);
    // The embedded set appears here only as a string, which is looked up among the registered
    // resources while the configuration is read. The asset must therefore be registered first.
    engine::JsonSerializer::FromJsonOverwrite(
        R"({"remoteConfig":{"defaultTimeOutInSeconds":5,"embedRemoteConfig":"Embedded"}})", *_config);
    EXPECT_EQ(_config->remoteConfig.defaultTimeOutInSeconds, 5.0f);
    EXPECT_EQ(RemoteConfig::embedAsset(), embed);
    EXPECT_EQ(RemoteConfig::EmbedVersion(), 3);
    _adapter->online = false;
    Launch();
    EXPECT_EQ(RemoteConfig::DictConfig(), (RemoteConfig::Dictionary{{"k", "v"}}));
    // The resource registration is not part of the fixture, so it is taken back for the tests that
    // follow.
    engine::Resources::Register("Embedded", nullptr);
}

TEST_F(KelQTXRemoteConfigTest, TheActiveEmbeddedSetIsFoundById) {
    RemoteConfig::SetActiveEmbedConfig("x");
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX [RemoteConfig] No embed remote config available"));
    const auto embed = Embed(1, {{"a", "1"}});
    embed->configs.push_back({"other", "", {{"a", "2"}}});
    EXPECT_EQ(embed->ActiveConfig()->items[0].value, "1");
    RemoteConfig::SetActiveEmbedConfig("other");
    EXPECT_EQ(embed->ActiveConfig()->items[0].value, "2");
    RemoteConfig::SetActiveEmbedConfig("nope");
    EXPECT_EQ(embed->ActiveConfig(), nullptr);
    // Asked twice on purpose: the warning about the unknown id must come out once, as the count
    // below checks.
    EXPECT_EQ(embed->ActiveConfig(), nullptr);
    const auto warnings = _log.messages(LogType::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "KelQTX Not found embedded config <nope>"), 1);
}

// An adapter answering on its own thread is handed to the main thread before the chain goes on.
class KelQTXRemoteConfigThreadsTest : public KelQTXRemoteConfigTest {};

class ThreadedRemoteConfigAdapter : public ScriptedRemoteConfigAdapter {
public:
    // The test has to join this before the adapter goes away, because destroying a joinable
    // std::thread ends the program.
    std::thread worker;

    void FetchConfig(bool, std::function<void(bool, FetchResult)> onComplete) override {
        // The callback is moved into the thread's lambda because the thread may outlive this call.
        // The values are read on that thread, so they are set before the fetch starts.
        worker = std::thread([this, onComplete = std::move(onComplete)] { onComplete(true, values); });
    }
};

TEST_F(KelQTXRemoteConfigThreadsTest, AnAnswerFromAnotherThreadEndsTheChainOnTheMainThread) {
    // Removes the scripted adapter registered by SetUp, so that the threaded one takes its place
    // under the same id.
    Adapter2::ResetRegistry();
    auto adapter = std::make_shared<ThreadedRemoteConfigAdapter>();
    adapter->values = {{"a", "1"}};
    _config->adapters["FirebaseRemoteConfig"] = adapter;
    ASSERT_TRUE(Adapter2::Register("FirebaseRemoteConfig", "9.1.0"));
    // A default thread id stands for no thread, so the comparison below fails if the callback
    // never ran.
    std::thread::id completedOn;
    RemoteConfig::SetFetchCompleteCallback(
        engine::Delegate<Source>::Lambda([&](Source) { completedOn = std::this_thread::get_id(); }));
    RemoteConfig::InitModule();
    RemoteConfig::StartModule();
    // After the join the answer has been given, yet the state is still Fetch. Only the next Step,
    // on the main thread, takes the answer in and ends the chain.
    adapter->worker.join();
    EXPECT_EQ(RemoteConfig::fetchState(), State::Fetch);
    Step();
    EXPECT_EQ(RemoteConfig::fetchState(), State::Success);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(RemoteConfig::DictConfig(), (RemoteConfig::Dictionary{{"a", "1"}}));
}

}  // namespace
}  // namespace QTX
