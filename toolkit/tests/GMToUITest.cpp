/*
 * Exercises the builder that turns annotated methods and fields into controls, together with the
 * value parsing and conversion behind it. The table tests check labels, text parsing and payload
 * conversion without a scene; the scene tests build a panel and look its controls up by object
 * name. A panel needs its _gmConcept before DoUIInit, which loads the data, creates the controls
 * and runs the callbacks marked for init. After that, a change to a control travels through
 * conversion, the data field, its callback and the preference store, and the tests check those
 * points.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMToUI.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Storage/Prefs.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.devdeck/Builder/ButtonActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/DropdownOptionsActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/InputFieldActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/ToggleActionable.h"
#include "toolkit/tests/GMToUITestFixture.h"

namespace Toolkit::testing {
namespace {

using DevDeck2::ButtonActionable;
using DevDeck2::DropdownOptionsActionable;
using DevDeck2::GMButton;
using DevDeck2::GMDropdownOptions;
using DevDeck2::GMToogle;
using DevDeck2::InputFieldActionable;
using DevDeck2::ToggleActionable;
using engine::testing::LogCapture;

// An empty label means that the text is derived from the member name.
struct LabelCase {
    std::string member;
    std::string label;
    std::string shown;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.member << " / " << c.label;
}

class GMToUILabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(GMToUILabelTest, ShowsTheLabelOrTheMemberNameSpelledOut) {
    GMButton annotation({.label = GetParam().label});
    EXPECT_EQ(annotation.LableName(GetParam().member), GetParam().shown);
}

// A capital gets a space before it unless it starts the name or already follows a space, so
// "isShowFPS" becomes "is Show F P S" while "Add Coins" stays as it is. Digits and underscores do
// not split: "x2Y" gives "x2 Y" and "snake_Case" gives "snake_ Case". A given label replaces the
// member name altogether.
INSTANTIATE_TEST_SUITE_P(Names, GMToUILabelTest,
                         ::testing::Values(LabelCase{"DoToggleShow", "", "Do Toggle Show"},
                                           LabelCase{"isShowFPS", "", "is Show F P S"},
                                           LabelCase{"ABC", "", "A B C"},
                                           LabelCase{"snake_Case", "", "snake_ Case"},
                                           LabelCase{"Add Coins", "", "Add Coins"},
                                           LabelCase{"x2Y", "", "x2 Y"},
                                           LabelCase{"ForceWin3rd", "Force Lose 3rd", "Force Lose 3rd"}));

class GMToUITest : public GMToUITestFixture {};

// A field annotation of a kind the builder has no control for.
class OddField final : public DevDeck2::GMFieldAttributes {
public:
    // This text is what the builder's error message ends with, so the expectation below must match
    // it.
    std::string ToString() const override { return "Toolkit.testing.OddField"; }
    std::unique_ptr<GMAttributes> Clone() const override { return std::make_unique<OddField>(*this); }
};

// Data fields and a panel method whose annotations do not fit them.
class FlagData : public GMDataCacher {
public:
    GM_DECLARE_MEMBERS(FlagData, GMDataCacher);
    bool flag = false;
    int32_t count = 0;
};

inline GM_MEMBERS(FlagData) {
    // A drop-down needs a string or number field, and flag is a bool.
    GM_FIELD(flag, GMDropdownOptions({.label = "Flag"}));
    GM_FIELD(count, OddField());
}

class FlagPanel : public GMToUI<FlagData> {
public:
    GM_DECLARE_MEMBERS(FlagPanel, GMToUI<FlagData>);
    void Odd() {}
};

inline GM_MEMBERS(FlagPanel) {
    // A toggle annotation belongs on a field, so on a method the builder finds nothing to build.
    GM_METHOD(Odd, GMToogle());
}

TEST_F(GMToUITest, AnnotationsThatDoNotFitTheirMemberAreLoggedAndBuildNothing) {
    auto* flags = engine::GameObject::Create("Flags")->AddComponent<FlagPanel>();
    flags->_gmConcept = DevDeck2::GMGuiConcept::CreateDefault();
    // Created before the build so that errors logged during DoUIInit are captured.
    LogCapture log;
    flags->DoUIInit();
    // One message per misfit: the method first, then the bool field with a drop-down, then the
    // field with an unknown annotation. None of them stops the build, so a single run yields all
    // three.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GMAttributes not found ::Toolkit.DevDeck2.GMToogle"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Field type name : flag must be string or number"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Field Attributes not found ::Toolkit.testing.OddField"));
    EXPECT_TRUE(flags->gmActionables().empty());
}

// One text and the type it is parsed as. Since an empty result stands for failure, a value whose
// own text is empty cannot be written as a case.
struct ParseCase {
    DevDeck2::GMValueType::Kind kind;
    std::string text;
    // The value's text, or empty when the text must not convert.
    std::string shown;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << static_cast<int>(c.kind) << " \"" << c.text << "\"";
}

// Maps a kind to its type descriptor, so that a table row can name the type by a plain enum value.
const DevDeck2::GMValueType& TypeOf(DevDeck2::GMValueType::Kind kind) {
    using Kind = DevDeck2::GMValueType::Kind;
    using T = DevDeck2::GMValueType;
    switch (kind) {
        case Kind::Bool:
            return T::Of<bool>();
        case Kind::SByte:
            return T::Of<int8_t>();
        case Kind::Int16:
            return T::Of<int16_t>();
        case Kind::Int32:
            return T::Of<int32_t>();
        case Kind::Int64:
            return T::Of<int64_t>();
        case Kind::Byte:
            return T::Of<uint8_t>();
        case Kind::UInt16:
            return T::Of<uint16_t>();
        case Kind::UInt32:
            return T::Of<uint32_t>();
        case Kind::UInt64:
            return T::Of<uint64_t>();
        case Kind::Single:
            return T::Of<float>();
        case Kind::Double:
            return T::Of<double>();
        case Kind::String:
            return T::Of<std::string>();
    }
    // Gives the function a result for a value outside the enumerators. The switch has no default
    // label, which lets a compiler warn when a new kind is not handled.
    return T::Of<std::string>();
}

class GMToUIParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GMToUIParseTest, TextConvertsWithInvariantRulesOrFails) {
    const auto& type = TypeOf(GetParam().kind);
    if (GetParam().shown.empty()) {
        // A bad text must throw and not yield a zero, because the text inputs rely on the failure
        // to leave their field alone.
        EXPECT_ANY_THROW(type.Parse(GetParam().text));
        return;
    }
    EXPECT_EQ(DevDeck2::GMValueType::Text(type.Parse(GetParam().text)), GetParam().shown);
}

using K = DevDeck2::GMValueType::Kind;
INSTANTIATE_TEST_SUITE_P(
    Texts, GMToUIParseTest,
    ::testing::Values(
        ParseCase{K::Byte, "255", "255"}, ParseCase{K::Byte, "256", ""}, ParseCase{K::Byte, "-1", ""},
        ParseCase{K::Byte, "-0", "0"}, ParseCase{K::UInt64, "18446744073709551615", "18446744073709551615"},
        ParseCase{K::UInt64, "18446744073709551616", ""}, ParseCase{K::UInt32, "1 2", ""},
        ParseCase{K::SByte, "-128", "-128"}, ParseCase{K::SByte, "128", ""}, ParseCase{K::Int16, " 7 ", "7"},
        ParseCase{K::Int32, "", ""}, ParseCase{K::Int64, "+9", "9"}, ParseCase{K::Bool, "TRUE", "True"},
        ParseCase{K::Bool, "yes", ""}, ParseCase{K::Single, "1e3", "1000"}, ParseCase{K::Single, "1,5", ""},
        ParseCase{K::Double, "abc", ""}, ParseCase{K::String, " x ", " x "}));

// One payload and the type it is converted to; a default-constructed payload stands for no value.
struct ConvertCase {
    engine::Payload value;
    DevDeck2::GMValueType::Kind kind;
    // The converted value's text, or empty when the value must not convert.
    std::string shown;
};

void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << "\"" << c.value.ToString() << "\" to " << static_cast<int>(c.kind);
}

class GMToUIConvertTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(GMToUIConvertTest, NoneIsTheZeroValueAndOtherTypesGoThroughTheirText) {
    const auto& type = TypeOf(GetParam().kind);
    if (GetParam().shown.empty()) {
        EXPECT_ANY_THROW(type.Convert(GetParam().value));
        return;
    }
    const engine::Payload converted = type.Convert(GetParam().value);
    // The text alone would not prove a conversion: an int32 of 7 and a float of 7 both print "7".
    // Comparing with the type of Zero shows that the payload now holds the target type.
    EXPECT_EQ(converted.type()->typeIndex(), type.Zero().type()->typeIndex());
    EXPECT_EQ(DevDeck2::GMValueType::Text(converted), GetParam().shown);
}

// Conversion prints the value and parses that text as the target. An int32 of 300 becomes "300",
// which is beyond a Byte's 255, so it throws, while the string "5" parses to the Byte 5. An empty
// payload skips this and gives the type's zero: 0 or False.
INSTANTIATE_TEST_SUITE_P(
    Values, GMToUIConvertTest,
    ::testing::Values(ConvertCase{engine::Payload(), K::Int32, "0"},
                      ConvertCase{engine::Payload(), K::Bool, "False"},
                      ConvertCase{engine::Payload(), K::Single, "0"}, ConvertCase{int32_t{7}, K::Single, "7"},
                      ConvertCase{int32_t{300}, K::Byte, ""}, ConvertCase{std::string("5"), K::Byte, "5"},
                      ConvertCase{true, K::String, "True"}, ConvertCase{1.5, K::Single, "1.5"},
                      ConvertCase{int64_t{9}, K::Int64, "9"}));

TEST(GMToUINumericTest, NumbersAreTheIntegerAndFloatingPointTypes) {
    using Kind = DevDeck2::GMValueType::Kind;
    EXPECT_FALSE(GMToUI<PanelData>::IsNumericType(DevDeck2::GMValueType::Of<bool>()));
    EXPECT_FALSE(GMToUI<PanelData>::IsNumericType(DevDeck2::GMValueType::Of<std::string>()));
    // Covers the ten number types. The loop takes addresses, which works because Of returns a
    // reference to a lasting descriptor.
    for (const auto* type : {&DevDeck2::GMValueType::Of<int8_t>(), &DevDeck2::GMValueType::Of<uint8_t>(),
                             &DevDeck2::GMValueType::Of<int16_t>(), &DevDeck2::GMValueType::Of<uint16_t>(),
                             &DevDeck2::GMValueType::Of<int32_t>(), &DevDeck2::GMValueType::Of<uint32_t>(),
                             &DevDeck2::GMValueType::Of<int64_t>(), &DevDeck2::GMValueType::Of<uint64_t>(),
                             &DevDeck2::GMValueType::Of<float>(), &DevDeck2::GMValueType::Of<double>()}) {
        EXPECT_TRUE(GMToUI<PanelData>::IsNumericType(*type)) << type->name();
        EXPECT_NE(type->kind(), Kind::String);
    }
}

TEST_F(GMToUITest, ListsMethodControlsKindByKindByOrderThenTheFieldControls) {
    panel->DoUIInit();
    // Buttons first (their kind appears first); equal orders keep declaration order; the shared command
    // control once per command; fields in declaration order, the string toggle left out.
    const std::vector<std::string> expected{
        "Fail",           "Echo",           "High Button",    "Low",        "Set Resolution",
        "Set Resolution", "Set Resolution", "Set Resolution", "ENABLE FPS", "LIGHT THEME",
        "plain Switch",   "Song List ID",   "Level",          "Speed"};
    EXPECT_EQ(ControlNames(), expected);
    EXPECT_TRUE(panel->inited);
}

// A panel whose own methods come first, a command before any button.
class CommandFirstPanel : public TestPanel {
public:
    GM_DECLARE_MEMBERS(CommandFirstPanel, TestPanel);
    void Run() {}
    void Press() {}
};

// Run is declared before Press, which makes the command the first kind that the builder meets.
inline GM_MEMBERS(CommandFirstPanel) {
    GM_METHOD(Run, GMCommand({.label = "Run First"}));
    GM_METHOD(Press, GMButton());
}

TEST_F(GMToUITest, KindsFollowTheirFirstOccurrenceWithOwnMethodsBeforeInheritedOnes) {
    engine::Object::Destroy(panel->gameObject());
    // Stored in the fixture's panel member because ControlNames reads the controls through it.
    panel = engine::GameObject::Create("Panel")->AddComponent<CommandFirstPanel>();
    panel->_gmConcept = DevDeck2::GMGuiConcept::CreateDefault();
    panel->DoUIInit();
    // Run joins the four inherited commands, so its label appears five times. The buttons follow,
    // since their kind occurs second, and Press precedes Fail and Echo because own methods are
    // listed before inherited ones of equal order.
    const std::vector<std::string> expected{"Run First",    "Run First",    "Run First",  "Run First",
                                            "Run First",    "Press",        "Fail",       "Echo",
                                            "High Button",  "Low",          "ENABLE FPS", "LIGHT THEME",
                                            "plain Switch", "Song List ID", "Level",      "Speed"};
    EXPECT_EQ(ControlNames(), expected);
}

TEST_F(GMToUITest, BuildsOnceAndRebuildsOnRefresh) {
    panel->DoUIInit();
    // A copy of the list, so the old controls can still be looked at after the rebuild has
    // replaced the panel's own list.
    const auto first = panel->gmActionables();
    // isShowFPS is the field marked callOnInit, so its callback count tells how many times the
    // panel was built.
    EXPECT_EQ(panel->gmData->fpsCalls, 1);
    // With the panel already built this must do nothing: the same controls, and no further init
    // callback.
    panel->DoUIInit();
    EXPECT_EQ(panel->gmActionables(), first);
    EXPECT_EQ(panel->gmData->fpsCalls, 1);

    panel->RefreshUIState();
    EXPECT_EQ(panel->gmData->fpsCalls, 2);
    // Destroyed objects go away when the frame advances; until then the old references could still
    // test as true.
    Step();
    for (const auto& control : first)
        EXPECT_FALSE(control);
    EXPECT_EQ(ControlNames().size(), first.size());
}

TEST_F(GMToUITest, AButtonCallsItsMethodWithTheAnnotationsParameters) {
    panel->DoUIInit();
    ASSERT_TRUE(Find<ButtonActionable>("Echo")->me->Click());
    ASSERT_TRUE(Find<ButtonActionable>("Low")->me->Click());
    // The 7 comes from the annotation's parameters, not from the click.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Echo 7", "Low"}));
    EXPECT_EQ(Find<ButtonActionable>("High Button")->uiLable->text(), "High Button");

    // Fail throws "boom". The click handler must catch it and log the text, so a failing method
    // does not bring the panel down.
    LogCapture log;
    Find<ButtonActionable>("Fail")->me->Click();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error Invoke : boom"));
}

TEST_F(GMToUITest, AToggleOnAFieldThatIsNotBooleanIsAnErrorAndNoControl) {
    LogCapture log;
    panel->DoUIInit();
    // wrongToggle is a string field, so the builder logs the mismatch and leaves this control out
    // while the others are still made.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Field type name : wrongToggle must be boolean"));
    EXPECT_EQ(Find<ToggleActionable>("Wrong"), nullptr);
}

TEST_F(GMToUITest, WithoutAStoredDocumentTheDataKeepsItsDefaults) {
    const auto before = panel->gmData;
    panel->DoUIInit();
    // Building replaces the data object, so a pointer to gmData taken before DoUIInit no longer
    // refers to the data that the controls change.
    EXPECT_NE(panel->gmData, before);
    EXPECT_FALSE(panel->gmData->isShowFPS);
    EXPECT_TRUE(panel->gmData->lightTheme);
    EXPECT_EQ(panel->gmData->level, 2);
    EXPECT_FALSE(Find<ToggleActionable>("ENABLE FPS")->toggle->isOn());
    EXPECT_TRUE(Find<ToggleActionable>("LIGHT THEME")->toggle->isOn());
    // lightTheme has a callback but not callOnInit, so setting the toggle to its starting value
    // during the build must not run it.
    EXPECT_EQ(panel->gmData->lightThemeCalls, 0);
}

TEST_F(GMToUITest, AToggleChangeIsSavedAtOnceAndRestoredAfterARestart) {
    panel->DoUIInit();
    ASSERT_TRUE(Find<ToggleActionable>("ENABLE FPS")->toggle->Click());
    EXPECT_TRUE(panel->gmData->isShowFPS);
    // One call from the build, because of callOnInit, and one from the click.
    EXPECT_EQ(panel->gmData->fpsCalls, 2);
    // The preferences have no unsaved change left, so the click has already written them to disk.
    EXPECT_FALSE(engine::Prefs::isDirty());
    // The document holds the fields in declaration order, including wrongToggle and notShown,
    // which have no control. The call counters of PanelData are not declared as members and so do
    // not appear.
    EXPECT_EQ(engine::Prefs::GetString(GMDataCacher::kLocalCacheKey),
              R"({"isShowFPS":true,"lightTheme":true,"plainSwitch":false,"songListId":"","wrongToggle":"",)"
              R"("level":2,"speed":1.5,"notShown":"kept"})");

    // A restart: the store is read from disk again and a new panel is built.
    engine::Prefs::Unload();
    engine::Object::Destroy(panel->gameObject());
    Step();
    panel = NewPanel();
    panel->DoUIInit();
    EXPECT_TRUE(panel->gmData->isShowFPS);
    EXPECT_TRUE(Find<ToggleActionable>("ENABLE FPS")->toggle->isOn());
}

TEST_F(GMToUITest, ATextInputStoresConvertedTextAndKeepsTheFieldOnBadText) {
    panel->DoUIInit();
    auto* speed = Find<InputFieldActionable>("Speed");
    EXPECT_EQ(speed->inputField->text(), "1.5");
    speed->inputField->setText("2.25");
    // The end-edit event is what commits the text: it converts the string, sets the field and runs
    // the callback once.
    speed->inputField->onEndEdit.Invoke(speed->inputField->text());
    EXPECT_FLOAT_EQ(panel->gmData->speed, 2.25f);
    EXPECT_EQ(panel->gmData->speedCalls, 1);
    const std::string stored = engine::Prefs::GetString(GMDataCacher::kLocalCacheKey);

    LogCapture log;
    // "fast" is no number, so the conversion fails before anything is changed: the field stays
    // 2.25, the callback count stays 1, the stored document is the same, and exactly one error is
    // logged.
    speed->inputField->onEndEdit.Invoke(std::string("fast"));
    EXPECT_FLOAT_EQ(panel->gmData->speed, 2.25f);
    EXPECT_EQ(panel->gmData->speedCalls, 1);
    EXPECT_EQ(engine::Prefs::GetString(GMDataCacher::kLocalCacheKey), stored);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(GMToUITest, ADropDownListsTheValidatedOptionsAndStoresTheChoice) {
    panel->DoUIInit();
    auto* level = Find<DropdownOptionsActionable>("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->options, (std::vector<std::string>{"1", "2", "3"}));
    // The drop-down works with positions, not values. The default level 2 is at index 1 of {1, 2,
    // 3}, and choosing index 2 below stores the value 3.
    EXPECT_EQ(level->dropdown->value(), 1);
    level->dropdown->setValue(2);
    EXPECT_EQ(panel->gmData->level, 3);
    EXPECT_NE(engine::Prefs::GetString(GMDataCacher::kLocalCacheKey).find(R"("level":3)"), std::string::npos);

    // A rebuild validates again from the declared annotation, not from the options of the last build.
    panel->RefreshUIState();
    // Extending the previous list would show six entries here.
    EXPECT_EQ(Find<DropdownOptionsActionable>("Level")->options, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(GMToUITest, AFailingChangeCallbackIsLoggedWithTheToggleErrorText) {
    panel->DoUIInit();
    LogCapture log;
    ASSERT_TRUE(Find<ToggleActionable>("plain Switch")->toggle->Click());
    // plainSwitch has no label, so its control is named "plain Switch" after the member. Its
    // callback throws, and the toggle puts its own prefix before the exception text, unlike the
    // button's "Error Invoke".
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DevDeck Toogle Error : plain switch failed"));
}

// A drop-down whose declared options a validate method extends by a single value.
class ModeData : public GMDataCacher {
public:
    GM_DECLARE_MEMBERS(ModeData, GMDataCacher);
    std::string mode = "night";
    // Returns a plain string where LevelOptions returns a vector, to reach the branch for a single
    // value.
    std::string ExtraMode() const { return "night"; }
};

inline GM_MEMBERS(ModeData) {
    // The null parameter yields no option. With "day" declared and "night" from ExtraMode, the
    // list becomes {"day", "night"}.
    GM_FIELD(mode, GMDropdownOptions({.label = "Mode",
                                      .parameters = std::vector<engine::Payload>{"day", nullptr},
                                      .validateMethod = "ExtraMode"}));
    // Declared without an annotation: the validate step can find it by name, and it gets no
    // control of its own.
    GM_METHOD(ExtraMode);
}

class ModePanel : public GMToUI<ModeData> {
public:
    GM_DECLARE_MEMBERS(ModePanel, GMToUI<ModeData>);
};

inline GM_MEMBERS(ModePanel) {}

TEST_F(GMToUITest, AValidateResultThatIsNotASequenceIsAppendedAsOneOption) {
    auto* modes = engine::GameObject::Create("Modes")->AddComponent<ModePanel>();
    modes->_gmConcept = DevDeck2::GMGuiConcept::CreateDefault();
    modes->DoUIInit();
    // The mode field is the panel's sole control; the assertion also guards the call to front
    // below.
    ASSERT_EQ(modes->gmActionables().size(), 1u);
    auto* mode = dynamic_cast<DropdownOptionsActionable*>(modes->gmActionables().front().get());
    ASSERT_NE(mode, nullptr);
    // The returned text stays one option and is not split into characters, although a std::string
    // can be iterated.
    EXPECT_EQ(mode->options, (std::vector<std::string>{"day", "night"}));
    // The default "night" is found at index 1 although it comes from the validate method and not
    // from the declared parameters.
    EXPECT_EQ(mode->dropdown->value(), 1);
}

TEST_F(GMToUITest, AMissingTemplateIsLoggedAndSkipped) {
    // Emptied before the build, as that is when the templates are used. Methods and fields report
    // a template that is not found with different wording, and the input field template stays
    // intact to show that the build goes on.
    panel->_gmConcept->ButtonPrefab = engine::Prefab();
    panel->_gmConcept->TogglePrefab = engine::Prefab();
    LogCapture log;
    panel->DoUIInit();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DevDeck2 :: not found prefab for: High Button"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DevDeck2 :: not found prefab by : ENABLE FPS"));
    EXPECT_EQ(Find<ButtonActionable>("Low"), nullptr);
    EXPECT_NE(Find<InputFieldActionable>("Speed"), nullptr);
}

// Not a data object: field controls refuse it.
class NotData : public DevDeck2::GMMemberHost {};

TEST_F(GMToUITest, FieldControlsShowACastErrorForATargetThatIsNotDataAndSkipWithoutTheirWidget) {
    // Binding is called directly here, past the builder's own type checks, so one string field can
    // serve all three kinds of control.
    const auto* field = PanelData::GMStaticMembers().FindField("songListId");
    ASSERT_NE(field, nullptr);
    const auto notData = std::make_shared<NotData>();
    const auto data = std::make_shared<PanelData>();
    const char* templates[] = {DevDeck2::GMGuiConcept::kToggleTemplate,
                               DevDeck2::GMGuiConcept::kInputFieldTemplate,
                               DevDeck2::GMGuiConcept::kDropdownTemplate};
    for (const char* name : templates) {
        SCOPED_TRACE(name);
        auto* object = engine::Prefabs::Instantiate(engine::Prefab(name));
        auto* control = object->GetComponent<DevDeck2::IGMFieldAble>();
        ASSERT_NE(control, nullptr);
        // The label must turn into the cast error, which shows the problem in the panel itself.
        control->Binding("Label", notData, *field, nullptr, std::nullopt);
        EXPECT_EQ(object->transform()->Find("Label")->GetComponent<engine::ui::Text>()->text(),
                  "Error cast value");

        auto* bare = engine::Prefabs::Instantiate(engine::Prefab(name));
        // The loop tries all three child names on each template and removes those it finds, so it
        // need not know which widget belongs to which template.
        for (auto* child : {"Toggle", "InputField", "Dropdown"})
            if (auto* widget = bare->transform()->Find(child)) engine::Object::Destroy(widget->gameObject());
        // Lets the destruction take effect, so that Binding really finds no widget.
        Step();
        // The data is valid this time. Binding returns before it sets the label, which leaves the
        // text empty.
        bare->GetComponent<DevDeck2::IGMFieldAble>()->Binding("Label", data, *field, nullptr, std::nullopt);
        EXPECT_EQ(bare->transform()->Find("Label")->GetComponent<engine::ui::Text>()->text(), "");
    }
}

TEST_F(GMToUITest, TheConceptFindsTheTemplateDeclaredForExactlyTheTypeWhenItExists) {
    DevDeck2::GMGuiConcept gmConcept;
    // The key "Unknown" matches no template field and must be ignored without an error.
    gmConcept.FromJson(engine::JsonReader(engine::Json::parse(
        R"({"ButtonPrefab":"DevDeck2/ButtonActionable","TogglePrefab":"Panel/Nowhere","Unknown":"x"})")));
    // The result points at the concept's own member and not at a copy, so it must not outlive the
    // concept.
    ASSERT_EQ(gmConcept.GetConceptByType<ButtonActionable>(), &gmConcept.ButtonPrefab);
    EXPECT_EQ(gmConcept.ButtonPrefab.name, DevDeck2::GMGuiConcept::kButtonTemplate);
    // Named but not registered, never named, or no template field of that type.
    EXPECT_EQ(gmConcept.GetConceptByType<ToggleActionable>(), nullptr);
    EXPECT_EQ(gmConcept.GetConceptByType<DropdownOptionsActionable>(), nullptr);
    EXPECT_EQ(gmConcept.GetConceptByType<engine::ui::Button>(), nullptr);
}

TEST_F(GMToUITest, ControlsGoUnderTheContainerWhenOneIsSet) {
    auto* container = engine::GameObject::Create("Container");
    // Set before the build, since that is when the controls are given their parent.
    panel->contaner = container->transform();
    panel->DoUIInit();
    EXPECT_EQ(Find<ButtonActionable>("Low")->transform()->parent(), container->transform());
}

}  // namespace
}  // namespace Toolkit::testing
