/*
 * Checks that the component writes the application version and the configured build number into
 * its label when it starts: "1.4.2" and "318" become "v1.4.2(318)".
 */
#include "toolkit/com.toolkit.devdeck/Builder/UIBuildNumber.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

namespace Toolkit::DevDeck2 {
namespace {

class UIBuildNumberTest : public engine::testing::EngineTest {};

TEST_F(UIBuildNumberTest, ShowsTheVersionAndTheBuildNumberWhenItStarts) {
    engine::Application::setVersion("1.4.2");
    auto config = std::make_shared<BuildNumberConfig>();
    config->SetBuildNumber("318");
    auto* object = engine::GameObject::Create("Version");
    auto* label = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::ui::Text>();
    auto* component = object->AddComponent<UIBuildNumber>();
    // The config and the label are set before the first step, because the component fills in the
    // text as it starts.
    component->_buildNumberConfig = config;
    component->_tmpBuildNumber = label;
    Step();
    EXPECT_EQ(label->text(), "v1.4.2(318)");
}

}  // namespace
}  // namespace Toolkit::DevDeck2
