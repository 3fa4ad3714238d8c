/*
 * Checks how event classes, described by a type object with fields and attributes, become
 * parameters and then analytics events. ToDict walks the described fields, base class first, lets
 * the attributes rename, convert, check or leave out each value, and returns the dictionary.
 * LogEvent lays the attached container parameters over that dictionary and hands the result to the
 * analytics module. One fixture looks at ToDict and the error log alone; the other adds recording
 * adapters to see what is really sent. Session counts and registered enum names are shared by all
 * events, so the first fixture clears them around its tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/App/Application.h"
#include "services_sdk/Brisnel/AccumulatedCountAttribute.h"
#include "services_sdk/Brisnel/BrisnelContainer.h"
#include "services_sdk/Brisnel/BrisnelEvent.h"
#include "services_sdk/Brisnel/ConnectionAttribute.h"
#include "services_sdk/Brisnel/CountInSessionAttribute.h"
#include "services_sdk/Brisnel/DynamicValidateAttribute.h"
#include "services_sdk/Brisnel/FixedLengthAttribute.h"
#include "services_sdk/Brisnel/IgnoreAttribute.h"
#include "services_sdk/Brisnel/IsEmailAddressAttribute.h"
#include "services_sdk/Brisnel/IsObjectIDAttribute.h"
#include "services_sdk/Brisnel/MaxLengthAttribute.h"
#include "services_sdk/Brisnel/MaximumAttribute.h"
#include "services_sdk/Brisnel/MinLengthAttribute.h"
#include "services_sdk/Brisnel/MinMaxAttribute.h"
#include "services_sdk/Brisnel/MinMaxLengthAttribute.h"
#include "services_sdk/Brisnel/MinimumAttribute.h"
#include "services_sdk/Brisnel/NameAttribute.h"
#include "services_sdk/Brisnel/NotNullAttribute.h"
#include "services_sdk/Brisnel/RegexPatternAttribute.h"
#include "services_sdk/Brisnel/TimeDiffLastFireAttribute.h"
#include "services_sdk/Brisnel/ToStringAttribute.h"
#include "services_sdk/Brisnel/ToStringKebabCase.h"
#include "services_sdk/Brisnel/ToStringToSnakeCase.h"
#include "services_sdk/Brisnel/ToStringUpperCase.h"
#include "services_sdk/Brisnel/ValueAttribute.h"
#include "services_sdk/tests/AnalyticsTest.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;
using engine::Payload;

// One field holding any value, described per test case.
struct ProbeEvent : BrisnelEvent {
    // Keeps only a reference to the type, so the type has to outlive the event. The tests declare
    // the type first and build the event after it.
    explicit ProbeEvent(const BrisnelEventType& type, Payload value = {})
        : type(type), value(std::move(value)) {}
    const BrisnelEventType& GetType() const override { return type; }

    const BrisnelEventType& type;
    // Can hold any type or nothing, which lets one class serve every check. Several fields of a
    // type may also read this same member under different names.
    Payload value;
};

// Silver has the number 1, which is the text expected wherever no name is registered for it.
enum class Tier { Gold, Silver, Bronze };

// Each field shows a different treatment: renamed, left out, converted in two steps, and possibly
// unset.
struct RewardEvent : BrisnelEvent {
    int32_t level = 3;
    std::string internalNote = "kept out";
    Tier tier = Tier::Silver;
    std::optional<std::string> source;

    static const BrisnelEventType& Type() {
        // Built once, on first use, by a lambda because the description needs a changeable object
        // before it becomes const. The static object also keeps its address, which the derived
        // type relies on.
        static const BrisnelEventType type = [] {
            BrisnelEventType t("Game.Events.RewardEvent");
            t.EventName("reward_given")
                .Field("level", &RewardEvent::level, {std::make_shared<NameAttribute>("player_level")})
                .Field("internalNote", &RewardEvent::internalNote, {std::make_shared<IgnoreAttribute>()})
                .Field("tier", &RewardEvent::tier,
                       {std::make_shared<ToStringAttribute>(), std::make_shared<ToStringUpperCase>()})
                .Field("source", &RewardEvent::source, {std::make_shared<ToStringToSnakeCase>()});
            return t;
        }();
        return type;
    }
    const BrisnelEventType& GetType() const override { return Type(); }
};

// Inherits the event name and the base's fields.
struct BonusRewardEvent : RewardEvent {
    std::string bonusKind = "DoubleCoins";

    static const BrisnelEventType& Type() {
        static const BrisnelEventType type = [] {
            // Holds a pointer to the base's type object, which is static and so stays valid. No
            // event name is set here, so the base's "reward_given" is reported.
            BrisnelEventType t("Game.Events.BonusRewardEvent", &RewardEvent::Type());
            t.Field("bonusKind", &BonusRewardEvent::bonusKind, {std::make_shared<ToStringKebabCase>()});
            return t;
        }();
        return type;
    }
    // Without this override the base's description would be used and bonusKind would never be
    // reported.
    const BrisnelEventType& GetType() const override { return Type(); }
};

class BrisnelEventTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Counts and enum names are static and outlive a single test, so leftovers would change
        // the numbers and texts expected here.
        CountInSessionAttribute::ResetCounts();
        ValueAttribute::ClearRegistry();
    }
    void TearDown() override {
        // Cleared again at the end because other fixtures, such as BrisnelLogEventTest, do not
        // clear it themselves.
        ValueAttribute::ClearRegistry();
        SdkTest::TearDown();
    }
};

// One check, one value fed to it, and the message it should log.
struct CheckRow {
    std::shared_ptr<const BrisnelEventAttribute> check;
    Payload value;
    // Empty when the value passes.
    std::string error;
};

// Each row puts its check on the only field of a fresh probe type. A failed check is logged but
// neither changes nor removes the value, so the parameter must equal the input in every row.
TEST_F(BrisnelEventTest, ChecksLogTheirFailureAndKeepTheValue) {
    const auto minMax = std::make_shared<MinMaxAttribute>(0, 10, true, false);
    // minMax stands for [0, 10): 0 and 9.5 pass, 10 fails. An int64_t 5 lies in the range but
    // fails on its type. For an object id, 24 characters are not enough: digits alone fail and so
    // do upper-case letters. With several patterns one match is enough, so "ay" passes through
    // "y$" although it does not start with x.
    const CheckRow rows[] = {
        {std::make_shared<NotNullAttribute>(), 5, ""},
        {std::make_shared<NotNullAttribute>(), {}, "Field 'value' must not be null"},
        {minMax, 0, ""},
        {minMax, 9.5, ""},
        {minMax, 10, "Field 'value' must be in the [0, 10). Current value: 10"},
        {minMax, -0.5f, "Field 'value' must be in the [0, 10). Current value: -0.5"},
        {std::make_shared<MinMaxAttribute>(0, 10, false, true), 0,
         "Field 'value' must be in the (0, 10]. Current value: 0"},
        {minMax, int64_t{5}, "Type of 'value' must be int, float, or double."},
        {minMax, std::string("5"), "Type of 'value' must be int, float, or double."},
        {minMax, {}, "Field 'value' must not be null."},
        {std::make_shared<MinimumAttribute>(5, true), 5, ""},
        {std::make_shared<MinimumAttribute>(5, true), 4.5f,
         "Field 'value' must be greater than or equal to 5. Current value: 4.5"},
        {std::make_shared<MinimumAttribute>(5, false), 5,
         "Field 'value' must be greater than 5. Current value: 5"},
        {std::make_shared<MaximumAttribute>(1.5, true), 1.5, ""},
        {std::make_shared<MaximumAttribute>(1.5, false), 1.5,
         "Field 'value' must be less than 1.5. Current value: 1.5"},
        {std::make_shared<MaximumAttribute>(1.5, true), 2,
         "Field 'value' must be less than or equal to 1.5. Current value: 2"},
        {std::make_shared<MinMaxLengthAttribute>(2, 4), std::string("abcd"), ""},
        {std::make_shared<MinMaxLengthAttribute>(2, 4), std::string("abcde"),
         "The length of string field 'value' must be between 2 and 4 (inclusive). Current length: 5"},
        {std::make_shared<MinMaxLengthAttribute>(2, 4), 7, "Field value must be a string."},
        {std::make_shared<MinMaxLengthAttribute>(2, 4), {}, "Field value must not be null."},
        {std::make_shared<MinLengthAttribute>(3), std::string("ab"),
         "The length of string field 'value' must be greater than or equal to 3. Current length: 2"},
        {std::make_shared<MaxLengthAttribute>(2), std::string("abc"),
         "The length of string field 'value' must be less than or equal to 2. Current length: 3"},
        // Lengths count UTF-16 units: one emoji is two.
        {std::make_shared<FixedLengthAttribute>(2), std::string("\xF0\x9F\x98\x80"), ""},
        {std::make_shared<FixedLengthAttribute>(3), std::string("ab"),
         "The length of string field 'value' must be equal to 3. Current length: 2"},
        {std::make_shared<FixedLengthAttribute>(3), 1.0f, "Field value must be string."},
        {std::make_shared<IsEmailAddressAttribute>(), std::string("jo.smith-x@mail.example.com"), ""},
        {std::make_shared<IsEmailAddressAttribute>(), std::string("jo@localhost"),
         "Field 'value' is not match as IsEmailAddress"},
        {std::make_shared<IsObjectIDAttribute>(), std::string("5f1d7c2e9b3a4d6e8f0a1b2c"), ""},
        {std::make_shared<IsObjectIDAttribute>(), std::string("123456789012345678901234"),
         "Field 'value' is not match as IsObjectID"},
        {std::make_shared<IsObjectIDAttribute>(), std::string("5F1D7C2E9B3A4D6E8F0A1B2C"),
         "Field 'value' is not match as IsObjectID"},
        {std::make_shared<RegexPatternAttribute>(std::vector<std::string>{"^x", "y$"}), std::string("ay"),
         ""},
        {std::make_shared<RegexPatternAttribute>(std::vector<std::string>{"^x", "y$"}), std::string("ab"),
         "Field 'value' is not match as RegexPattern"},
        {std::make_shared<RegexPatternAttribute>("^x"), {}, "Field 'value' must not be null"},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message, by its expected error or, for passing rows, by its
        // value.
        SCOPED_TRACE(row.error.empty() ? row.value.ToString() : row.error);
        // Errors are compared as a full list, so those of earlier rows must be gone first.
        _log.Clear();
        BrisnelEventType type("Tests.Probe");
        type.EventName("probe").Field("value", &ProbeEvent::value, {row.check});
        const ProbeEvent event(type, row.value);
        const auto parameters = event.ToDict();
        ASSERT_NE(parameters.Find("value"), nullptr);
        EXPECT_EQ(parameters.Find("value")->ToString(), row.value.ToString());
        const auto errors = Lines(LogType::Error);
        if (row.error.empty()) {
            // The streamed part runs only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{"KelQTX Error at event 'probe' parameter 'value': " +
                                                       row.error});
        }
    }
}

// The error carries the name after renaming, "score" and not "value". Without an event name it
// falls back to the last part of the class name, so Tests.Nameless appears as Nameless.
TEST_F(BrisnelEventTest, AFailedCheckNamesTheRenamedParameterAndTheClassWithoutEventName) {
    BrisnelEventType type("Tests.Nameless");
    type.Field("value", &ProbeEvent::value,
               {std::make_shared<NameAttribute>("score"), std::make_shared<NotNullAttribute>()});
    ProbeEvent(type).ToDict();
    EXPECT_EQ(Lines(LogType::Error),
              std::vector<std::string>{
                  "KelQTX Error at event 'Nameless' parameter 'score': Field 'value' must not be null"});
}

TEST_F(BrisnelEventTest, FieldsBecomeParametersInDeclarationOrderBasesFirst) {
    // Gives Gold a text. ToString turns the value into "gold_tier" and the upper-case converter
    // then makes it "GOLD_TIER".
    ValueAttribute::Register(Tier::Gold, ValueAttribute("gold_tier"));
    BonusRewardEvent event;
    event.tier = Tier::Gold;
    event.source = "DailyChest";
    const auto parameters = event.ToDict();
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters)
        keys.push_back(key + "=" + value.ToString());
    // internalNote is missing because it is marked as ignored, and bonusKind comes last because
    // the base's fields are listed first.
    EXPECT_EQ(keys, (std::vector<std::string>{"player_level=3", "tier=GOLD_TIER", "source=daily_chest",
                                              "bonusKind=double-coins"}));
    EXPECT_EQ(event.ReportedEventName(), "reward_given");
}

// The base reports its private field itself; only a type derived from it leaves the field out. All
// fields read the same member, so only the keys matter here.
TEST_F(BrisnelEventTest, ABasesPrivateFieldsAreNotInherited) {
    BrisnelEventType base("Tests.Base");
    base.EventName("base").PrivateField("secret", &ProbeEvent::value).Field("shared", &ProbeEvent::value);
    BrisnelEventType derived("Tests.Derived", &base);
    derived.PrivateField("own", &ProbeEvent::value);
    const auto keys = [](const QTXDictionary& parameters) {
        std::vector<std::string> found;
        for (const auto& [key, value] : parameters)
            found.push_back(key);
        return found;
    };
    EXPECT_EQ(keys(ProbeEvent(base, 1).ToDict()), (std::vector<std::string>{"secret", "shared"}));
    EXPECT_EQ(keys(ProbeEvent(derived, 1).ToDict()), (std::vector<std::string>{"shared", "own"}));
}

TEST_F(BrisnelEventTest, ToStringKeepsNoneAndUsesTheNumberOfAnUnmarkedMember) {
    RewardEvent event;
    const auto parameters = event.ToDict();
    // Silver has no registered text, so its number is used, and upper case leaves "1" unchanged.
    EXPECT_EQ(parameters.Find("tier")->ToString(), "1");
    // An unset optional still has its key in the dictionary, with an empty value, and the
    // snake-case converter passes that through.
    EXPECT_TRUE(parameters.Find("source")->empty());
}

// The clash appears only after renaming: "other" becomes "value". Describing the type succeeds,
// and it is ToDict that throws.
TEST_F(BrisnelEventTest, TwoFieldsUnderOneKeyThrow) {
    BrisnelEventType type("Tests.Twice");
    type.EventName("twice")
        .Field("value", &ProbeEvent::value)
        .Field("other", &ProbeEvent::value, {std::make_shared<NameAttribute>("value")});
    EXPECT_THROW(ProbeEvent(type, 1).ToDict(), std::invalid_argument);
}

TEST_F(BrisnelEventTest, AValidationMethodThatThrowsStopsTheEvent) {
    BrisnelEventType type("Tests.Dynamic");
    type.EventName("dynamic")
        .Field("value", &ProbeEvent::value, {std::make_shared<DynamicValidateAttribute>("CheckCode")})
        .Method("CheckCode", [](const BrisnelEvent&, const Payload& value) {
            // Unlike the checks that only log, an exception from this method leaves ToDict as
            // std::invalid_argument with the original text at its end, so no dictionary is
            // produced.
            if (value.Get<int32_t>() < 0) throw std::runtime_error("negative code");
        });
    EXPECT_NO_THROW(ProbeEvent(type, 4).ToDict());
    try {
        ProbeEvent(type, -1).ToDict();
        // Without this line the test would pass when nothing is thrown, because the catch block
        // would never run.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Field value is in-valid with error negative code");
    }
    BrisnelEventType missing("Tests.Missing");
    // Naming a method that the type does not have is no error for the caller: even -1 goes through
    // without an exception.
    missing.Field("value", &ProbeEvent::value, {std::make_shared<DynamicValidateAttribute>("NoSuchMethod")});
    EXPECT_NO_THROW(ProbeEvent(missing, -1).ToDict());
}

TEST_F(BrisnelEventTest, RunConvertersCountPerClassAndReadTheConnection) {
    BrisnelEventType first("Tests.First");
    // The probe's own value stays empty; these three converters supply the value themselves each
    // time ToDict runs.
    first.Field("count", &ProbeEvent::value, {std::make_shared<CountInSessionAttribute>()})
        .Field("connection", &ProbeEvent::value, {std::make_shared<ConnectionAttribute>()})
        .Field("since", &ProbeEvent::value, {std::make_shared<TimeDiffLastFireAttribute>()});
    BrisnelEventType second("Tests.Second");
    second.Field("count", &ProbeEvent::value, {std::make_shared<CountInSessionAttribute>()});

    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto parameters = ProbeEvent(first).ToDict();
    EXPECT_EQ(parameters.Find("count")->Get<int32_t>(), 1);
    EXPECT_EQ(parameters.Find("connection")->Get<std::string>(), "online");
    EXPECT_EQ(parameters.Find("since")->Get<int32_t>(), 0);

    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    parameters = ProbeEvent(first).ToDict();
    EXPECT_EQ(parameters.Find("count")->Get<int32_t>(), 2);
    EXPECT_EQ(parameters.Find("connection")->Get<std::string>(), "offline");
    // The second type starts at 1 although the first has reached 2, so the count is kept per class
    // and not per attribute or field name.
    EXPECT_EQ(ProbeEvent(second).ToDict().Find("count")->Get<int32_t>(), 1);
}

TEST_F(BrisnelEventTest, AContainerHasARandomId) {
    const BrisnelContainer a;
    const BrisnelContainer b;
    // The usual text form of a UUID: 32 hex digits and four hyphens. Two containers must not share
    // an id, or their events could not be told apart.
    EXPECT_EQ(a.ctnUUID.size(), 36u);
    EXPECT_NE(a.ctnUUID, b.ctnUUID);
    EXPECT_TRUE(a.lastEventName.empty());
}

// Builds on the analytics fixture, since these tests need adapters and a queue as well as the
// event classes.
class BrisnelLogEventTest : public testing::AnalyticsTest {
protected:
    static std::string Text(const QTXDictionary& parameters) {
        return JsonUtils::DictionaryToJson(parameters, false, true);
    }
};

TEST_F(BrisnelLogEventTest, QueuesTheFieldsWithTheAttachedParametersOverThem) {
    const auto adapter = AddAdapter("A");
    RewardEvent event;
    event.AttachContainerParameters(QTXDictionary{{"player_level", 9}, {"extra", std::string("x")}});
    event.LogEvent();
    // LogEvent only queues an ordinary name; the event arrives with Pump.
    EXPECT_TRUE(adapter->events().empty());
    Pump();
    ASSERT_EQ(adapter->events().size(), 1u);
    EXPECT_EQ(adapter->events()[0].name, "reward_given");
    // The attached 9 replaces the field's 3 but keeps its place at the front, and the new key goes
    // to the end. The unset source, which ToDict returns as an empty value, does not reach the
    // adapter.
    EXPECT_EQ(Text(adapter->events()[0].parameters), R"({"player_level":9,"tier":"1","extra":"x"})");
}

TEST_F(BrisnelLogEventTest, AClassWithoutEventNameSendsNothing) {
    const auto adapter = AddAdapter("A");
    BrisnelEventType type("Tests.Unnamed");
    type.Field("value", &ProbeEvent::value);
    ProbeEvent(type, 1).LogEvent();
    Pump();
    EXPECT_TRUE(adapter->events().empty());
    // This error gives the full class name, while a failed check in ToDict shows only its last
    // part.
    EXPECT_TRUE(Logged(LogType::Error, "KelQTX Add `EventName` attribute to class Tests.Unnamed"));
}

TEST_F(BrisnelLogEventTest, ImmediateNamesAreSentAtOnceAndCountsLookAhead) {
    const auto adapter = AddAdapter("A");
    BrisnelEventType type("Tests.Impression");
    type.EventName("ad_impression")
        .Field("count", &ProbeEvent::value, {std::make_shared<AccumulatedCountAttribute>()});
    // No Pump follows because this name is among those sent immediately, and LogEvent on the event
    // class takes care of that itself.
    ProbeEvent(type).LogEvent();
    ASSERT_EQ(adapter->events().size(), 1u);
    // The count includes the event being built: nothing has been sent yet when ToDict runs, but
    // the first event says 1 and the next says 2.
    EXPECT_EQ(adapter->events()[0].parameters.Find("count")->Get<int32_t>(), 1);
    ProbeEvent(type).LogEvent();
    ASSERT_EQ(adapter->events().size(), 2u);
    EXPECT_EQ(adapter->events()[1].parameters.Find("count")->Get<int32_t>(), 2);
}

}  // namespace
}  // namespace QTX
