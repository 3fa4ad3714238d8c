/*
 * Covers a text label component from two sides: directly through its setters and getters, and
 * through the reflected text property that generic code uses without knowing the class. Both tests
 * put the component on a newly created object, and the second confirms that a write through the
 * property shows up in the label itself.
 */
#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Rendering/TextMesh.h"
#include "platform/tests/support/EngineTest.h"

using engine::TextMesh;

namespace {

class TextMeshTest : public engine::testing::EngineTest {};

}  // namespace

TEST_F(TextMeshTest, KeepsItsLabelState) {
    auto* label = engine::GameObject::Create("label")->AddComponent<TextMesh>();
    // A new label starts empty and opaque white, with a font size of 0 until one is set.
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(label->fontSize(), 0);
    label->setText("x3");
    label->setColor({1, 0, 0, 0.5f});
    label->setFontSize(48);
    label->setCharacterSize(0.1f);
    EXPECT_EQ(label->text(), "x3");
    EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(label->fontSize(), 48);
    EXPECT_FLOAT_EQ(label->characterSize(), 0.1f);
}

TEST_F(TextMeshTest, ItsTextIsReachedThroughTheTextProperty) {
    auto* label = engine::GameObject::Create("label")->AddComponent<TextMesh>();
    // The lookup sees only the base class here, so it has to go by the object's actual type.
    const engine::Component& component = *label;
    const engine::TextProperty* property = engine::TextProperty::Find(component);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(&property->declaringType(), &engine::TypeOf<TextMesh>());
    EXPECT_EQ(engine::TypeOf<TextMesh>().name(), "TextMesh");
    property->Set(*label, "PERFECT");
    EXPECT_EQ(label->text(), "PERFECT");
    EXPECT_EQ(property->Get(*label), "PERFECT");
}
