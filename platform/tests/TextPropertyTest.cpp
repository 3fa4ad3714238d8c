/*
 * Looks up the text property of several component kinds, by registered type and by live component,
 * and then reads and writes through what was found. The small classes declared here differ in
 * whether they carry text and whether the type registry knows them, which decides which of the two
 * lookups can succeed. The fixture registers a property for one of them before each test; the one
 * for the UI text is expected to be there already.
 */
#include <gtest/gtest.h>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

// Holds its text in a plain public field, so the property has to work through the accessors that
// the fixture supplies.
class Caption : public Behaviour {
public:
    std::string caption;
};
class FancyCaption final : public Caption {};
class RegisteredLabel final : public ui::Text {};
// Has the same shape as RegisteredLabel but is left out of the registrations below, so the
// registry can't tell that it derives from Text.
class PlainLabel final : public ui::Text {};
class NoText final : public Behaviour {};

}  // namespace
}  // namespace engine

// The second argument names the base type, void meaning none given. A lookup for FancyCaption
// climbs that link to reach the property declared on Caption.
ENGINE_REGISTER_TYPE(engine::Caption, void, "Caption", "Tests.Caption")
ENGINE_REGISTER_TYPE(engine::FancyCaption, engine::Caption, "FancyCaption", "Tests.FancyCaption")
ENGINE_REGISTER_TYPE(engine::RegisteredLabel, engine::ui::Text, "RegisteredLabel", "Tests.RegisteredLabel")

namespace engine {
namespace {

class TextPropertyTest : public testing::EngineTest {
protected:
    // The engine is set up first, then the property is registered, once for each test. Its two
    // functions take a Caption, so they serve derived classes too.
    void SetUp() override {
        EngineTest::SetUp();
        TextProperty::Register<Caption>([](const Caption& c) { return c.caption; },
                                        [](Caption& c, const std::string& text) { c.caption = text; });
    }
};

TEST_F(TextPropertyTest, FindsOwnOrInheritedPropertyByKind) {
    // The declaring type shows where a property was found: for a derived kind it is the base that
    // declared it, not the kind asked about.
    EXPECT_EQ(&TextProperty::Find(TypeOf<ui::Text>())->declaringType(), &TypeOf<ui::Text>());
    EXPECT_EQ(&TextProperty::Find(TypeOf<RegisteredLabel>())->declaringType(), &TypeOf<ui::Text>());
    EXPECT_EQ(&TextProperty::Find(TypeOf<FancyCaption>())->declaringType(), &TypeOf<Caption>());
    EXPECT_EQ(TextProperty::Find(TypeOf<NoText>()), nullptr);
    // A kind the registry has no base for is found by the component itself.
    EXPECT_EQ(TextProperty::Find(TypeOf<PlainLabel>()), nullptr);
}

TEST_F(TextPropertyTest, ReadsAndWritesThroughTheFoundProperty) {
    auto* object = GameObject::Create("Labels");
    auto* label = object->AddComponent<PlainLabel>();
    auto* caption = object->AddComponent<FancyCaption>();
    auto* none = object->AddComponent<NoText>();
    auto* field = object->AddComponent<ui::InputField>();

    // The type lookup finds nothing for this class, but a live component can be tested against
    // Text directly, so this one succeeds.
    const TextProperty* labelText = TextProperty::Find(*label);
    ASSERT_NE(labelText, nullptr);
    labelText->Set(*label, "Score");
    EXPECT_EQ(label->text(), "Score");
    EXPECT_EQ(labelText->Get(*label), "Score");

    const TextProperty* captionText = TextProperty::Find(*caption);
    ASSERT_NE(captionText, nullptr);
    captionText->Set(*caption, "Title");
    EXPECT_EQ(caption->caption, "Title");
    EXPECT_EQ(TextProperty::Find(*none), nullptr);

    TextProperty::Find(*field)->Set(*field, "Name");
    EXPECT_EQ(field->text(), "Name");
}

}  // namespace
}  // namespace engine
