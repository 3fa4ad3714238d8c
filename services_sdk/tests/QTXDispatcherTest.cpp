#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services_sdk/Internal/QTXDispatcher.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;
using Listener = QTXDispatcher::Listener;

class QTXDispatcherTest : public testing::SdkTest {
protected:
    Listener Record(const std::string& name) {
        return Listener::Owned(
            this, [this, name] { calls.push_back(name); }, Tag(name));
    }
    Listener RecordBool(const std::string& name) {
        return Listener::Owned(
            this, [this, name](bool value) { calls.push_back(name + (value ? " true" : " false")); },
            Tag(name));
    }
    static int64_t Tag(const std::string& name) {
        return static_cast<int64_t>(std::hash<std::string>{}(name));
    }

    QTXDispatcher dispatcher;
    std::vector<std::string> calls;
};

TEST_F(QTXDispatcherTest, FirstListenerFixesTheArity) {
    dispatcher.AddListener("REMOTE_CONFIG_FETCH_COMPLETE", RecordBool("one"));
    dispatcher.AddListener("REMOTE_CONFIG_FETCH_COMPLETE", Record("none"));
    dispatcher.Dispatch("REMOTE_CONFIG_FETCH_COMPLETE", {true});
    EXPECT_EQ(calls, std::vector<std::string>{"one true"});
    EXPECT_EQ(
        Lines(LogType::Warning),
        std::vector<std::string>{"KelQTX AddListener for eventName <REMOTE_CONFIG_FETCH_COMPLETE> expect 1 "
                                 "params but got 0"});
}

TEST_F(QTXDispatcherTest, DispatchWithAnotherCountCallsNobody) {
    dispatcher.AddListener("INTER_SHOW_END", RecordBool("end"));
    dispatcher.Dispatch("INTER_SHOW_END", {true, false});
    dispatcher.Dispatch("INTER_SHOW_END");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Lines(LogType::Warning),
              (std::vector<std::string>{
                  "KelQTX Dispatch <INTER_SHOW_END> with incorrect number of params, expecting 1, "
                  "got 2!",
                  "KelQTX Dispatch <INTER_SHOW_END> with incorrect number of params, expecting 1, "
                  "got 0!"}));
}

TEST_F(QTXDispatcherTest, PersistentListenersRunBeforeOnceOnlyOnes) {
    dispatcher.AddListener("E", Record("once"), true);
    dispatcher.AddListener("E", Record("a"));
    dispatcher.AddListener("E", Record("made persistent"), true);
    dispatcher.AddListener("E", Record("made persistent"));
    dispatcher.AddListener("E", Record("b"));
    dispatcher.Dispatch("E");
    dispatcher.Dispatch("E");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a", "made persistent", "b", "once", "a", "made persistent", "b"}));
}

TEST_F(QTXDispatcherTest, OnceOnlyListenerAddedByAPersistentOneRunsInTheSameDispatch) {
    dispatcher.AddListener("E", Listener::Owned(this, [this] {
                               calls.push_back("adder");
                               dispatcher.AddListener("E", Record("late once"), true);
                           }));
    dispatcher.Dispatch("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late once"}));
}

TEST_F(QTXDispatcherTest, NestedDispatchOfTheSameNameWarnsAndTheOuterCompletes) {
    dispatcher.AddListener("E", Listener::Owned(this, [this] {
                               calls.push_back("outer");
                               dispatcher.Dispatch("E");
                               dispatcher.Dispatch("OTHER");
                           }));
    dispatcher.AddListener("E", Record("second"));
    dispatcher.AddListener("OTHER", Record("other"));
    dispatcher.Dispatch("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "other", "second"}));
    EXPECT_EQ(Lines(LogType::Warning),
              std::vector<std::string>{"KelQTX Nested dispatching is not supported, eventName: <E>"});
}

TEST_F(QTXDispatcherTest, AFailingListenerStopsTheRunAndKeepsOnceOnlyListeners) {
    bool fail = true;
    dispatcher.AddListener("E", Listener::Owned(this, [&] {
                               if (fail) throw std::runtime_error("listener broke");
                           }));
    dispatcher.AddListener("E", Record("after"));
    dispatcher.AddListener("E", Record("once"), true);
    dispatcher.Dispatch("E");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Lines(LogType::Error), std::vector<std::string>{"KelQTX std::runtime_error: listener broke"});
    fail = false;
    dispatcher.Dispatch("E");
    dispatcher.Dispatch("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "once", "after"}));
}

TEST_F(QTXDispatcherTest, AnArgumentOfAnotherTypeFailsTheListener) {
    dispatcher.AddListener("E", RecordBool("flag"));
    dispatcher.Dispatch("E", {std::string("yes")});
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(Lines(LogType::Error).size(), 1u);
    EXPECT_NE(Lines(LogType::Error)[0].find("bad_any_cast"), std::string::npos);
}

TEST_F(QTXDispatcherTest, RemovingKeepsTheArityClearingForgetsIt) {
    dispatcher.AddListener("E", RecordBool("flag"));
    dispatcher.RemoveListener("E", RecordBool("flag"));
    ASSERT_TRUE(dispatcher.Get("E"));
    EXPECT_FALSE(dispatcher.Get("E")->hasCallback());
    dispatcher.AddListener("E", Record("none"));
    EXPECT_EQ(Lines(LogType::Warning).size(), 1u);
    dispatcher.ClearListeners("E");
    EXPECT_FALSE(dispatcher.Get("E"));
    dispatcher.AddListener("E", Record("none"));
    EXPECT_EQ(dispatcher.Get("E")->nParams(), 0);
    dispatcher.ClearAndReset();
    EXPECT_FALSE(dispatcher.Get("E"));
}

TEST_F(QTXDispatcherTest, MissingThingsWarnOrStaySilent) {
    dispatcher.AddListener("E", Listener());
    dispatcher.RemoveListener("E", Listener());
    dispatcher.Dispatch("");
    dispatcher.Dispatch("NOBODY");
    dispatcher.AddListener("EMPTIED", Record("x"));
    dispatcher.RemoveListener("EMPTIED", Record("x"));
    dispatcher.Dispatch("EMPTIED");
    EXPECT_FALSE(dispatcher.Get(""));
    EXPECT_EQ(
        Lines(LogType::Warning),
        (std::vector<std::string>{"Dispatcher.Add() error: d == null", "Dispatcher.Remove() error: d == null",
                                  "KelQTX Invalid eventName: <> (should not be null or empty)"}));
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

struct Receiver {
    std::vector<std::string> got;
    void OnDevice(const std::string& name, int32_t latency) {
        got.push_back(name + ":" + std::to_string(latency));
    }
    void OnOther(const std::string& name, int32_t) { got.push_back("other " + name); }
};

TEST_F(QTXDispatcherTest, MemberListenersCompareByObjectAndMethod) {
    Receiver receiver;
    dispatcher.AddListener("QTX_AUDIO_INFO_CHANGE", Listener(&receiver, &Receiver::OnDevice));
    dispatcher.AddListener("QTX_AUDIO_INFO_CHANGE", Listener(&receiver, &Receiver::OnOther));
    dispatcher.AddListener("QTX_AUDIO_INFO_CHANGE", Listener(&receiver, &Receiver::OnDevice));
    dispatcher.Dispatch("QTX_AUDIO_INFO_CHANGE", {std::string("Speaker"), int32_t{40}});
    dispatcher.RemoveListener("QTX_AUDIO_INFO_CHANGE", Listener(&receiver, &Receiver::OnOther));
    dispatcher.Dispatch("QTX_AUDIO_INFO_CHANGE", {std::string("Headset"), int32_t{120}});
    EXPECT_EQ(receiver.got, (std::vector<std::string>{"other Speaker", "Speaker:40", "Headset:120"}));
}

TEST_F(QTXDispatcherTest, DelegateListenersKeepTheDelegatesIdentity) {
    const auto source = [this](const std::string& name) {
        return engine::Delegate<int32_t>::Owned(
            this, [this, name](int32_t value) { calls.push_back(name + " " + std::to_string(value)); },
            Tag(name));
    };
    dispatcher.AddListener("REMOTE_CONFIG_FETCH_COMPLETE", source("fetched"), true);
    dispatcher.AddListener("REMOTE_CONFIG_FETCH_COMPLETE", source("fetched"), true);
    dispatcher.AddListener("REMOTE_CONFIG_FETCH_COMPLETE", source("removed"));
    dispatcher.RemoveListener("REMOTE_CONFIG_FETCH_COMPLETE", source("removed"));
    dispatcher.AddListener("REMOTE_CONFIG_FETCH_COMPLETE", engine::Delegate<>::Lambda([] {}));
    EXPECT_EQ(dispatcher.Get("REMOTE_CONFIG_FETCH_COMPLETE")->nParams(), 1);
    dispatcher.Dispatch("REMOTE_CONFIG_FETCH_COMPLETE", {int32_t{2}});
    dispatcher.Dispatch("REMOTE_CONFIG_FETCH_COMPLETE", {int32_t{3}});
    EXPECT_EQ(calls, std::vector<std::string>{"fetched 2"});
    EXPECT_EQ(Lines(LogType::Warning).size(), 1u);
    // Another kind of callable with the same owner and tag is a different listener.
    EXPECT_FALSE(Listener(source("fetched")) == Listener::Owned(
                                                    this, [](int32_t) {}, Tag("fetched")));
}

}  // namespace
}  // namespace QTX
