/*
 * Checks where an InputField's caret stands as text is set by code, typed, deleted, filtered by a
 * listener or refused by the character limit. Positions count characters, not bytes, and stay
 * between zero and the text's length. Type handles its keys one at a time, and a listener may
 * rewrite the text between two of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"
#include "platform/UI/InputField.h"
#include "platform/tests/support/EngineTest.h"

namespace {

using engine::Delegate;
using engine::ui::InputField;

class UiInputFieldCaretTest : public engine::testing::EngineTest {
protected:
    // Created while the fixture is being constructed, after the EngineTest base and before SetUp
    // runs.
    InputField* field = engine::GameObject::Create("Name")->AddComponent<InputField>();
};

TEST_F(UiInputFieldCaretTest, KeysGoInAtTheCaretAndDeleteBeforeIt) {
    field->setText("aéc");
    EXPECT_EQ(field->caretPosition(), 0) << "a text set by code leaves the caret where it was";
    ASSERT_TRUE(field->ActivateInputField());
    EXPECT_EQ(field->caretPosition(), 3) << "a tap puts it at the end";
    field->setCaretPosition(2);
    field->Type("X");
    EXPECT_EQ(field->text(), "aéXc");
    EXPECT_EQ(field->caretPosition(), 3);
    // From caret 3 the first backspace removes X and the second the whole é, though it takes two
    // bytes in UTF-8. That leaves the caret at 1.
    field->Type("\b\b");
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(field->caretPosition(), 1);
    field->MoveTextStart();
    field->Type("\b");
    EXPECT_EQ(field->text(), "ac") << "nothing before the caret";

    field->setCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 2);
    field->setCaretPosition(-1);
    EXPECT_EQ(field->caretPosition(), 0);
    field->MoveTextEnd();
    field->setText("z");
    EXPECT_EQ(field->caretPosition(), 1) << "clamped to a shorter text";
}

TEST_F(UiInputFieldCaretTest, AListenerThatRewritesTheTextPlacesTheCaretForTheNextKey) {
    // A filter that drops every digit and keeps the caret at the end.
    field->onValueChanged += Delegate<const std::string&>::Lambda([this](const std::string& text) {
        std::string kept;
        for (char c : text) {
            if (c < '0' || c > '9') kept.push_back(c);
        }
        // Leaving here when nothing was dropped keeps ordinary keys from sending the caret to the
        // end.
        if (kept == text) return;
        // The silent setter keeps this listener from being called again by its own change.
        field->SetTextWithoutNotify(kept);
        field->MoveTextEnd();
    });
    field->Type("ab");
    field->setCaretPosition(1);
    // The "1" gives "a1b", which the listener turns back into "ab" with the caret at 2. The "c"
    // must use that new caret; with the old one it would not land after b.
    field->Type("1c");
    EXPECT_EQ(field->text(), "abc") << "the key after the filtered one went in at the end";
    EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(UiInputFieldCaretTest, AFullFieldDropsKeysWithoutMovingTheCaret) {
    field->setCharacterLimit(3);
    field->Type("abcd");
    EXPECT_EQ(field->text(), "abc");
    field->setCaretPosition(1);
    field->Type("Z");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->caretPosition(), 1);
}

}  // namespace
