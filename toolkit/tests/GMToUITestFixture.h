#pragma once

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMGuiConcept.h"
#include "toolkit/tests/GMToUITestTypes.h"

namespace Toolkit::testing {

// A scene with the plain control templates and one test panel that has not been built yet.
class GMToUITestFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DevDeck2::GMGuiConcept::RegisterDefaultTemplates();
        panel = NewPanel();
    }

    static TestPanel* NewPanel() {
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<TestPanel>();
        panel->_gmConcept = DevDeck2::GMGuiConcept::CreateDefault();
        return panel;
    }

    // The created control of type Control whose object has that name; null when none.
    template <typename Control>
    Control* Find(const std::string& name) const {
        for (const auto& control : panel->gmActionables())
            if (control && control->gameObject()->name() == name)
                return dynamic_cast<Control*>(control.get());
        return nullptr;
    }

    std::vector<std::string> ControlNames() const {
        std::vector<std::string> names;
        for (const auto& control : panel->gmActionables())
            names.push_back(control ? control->gameObject()->name() : "<gone>");
        return names;
    }

    TestPanel* panel = nullptr;
};

}  // namespace Toolkit::testing
