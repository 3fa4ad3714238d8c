/*
 * Supplies the panel that the GUI tests show and hide, along with the template that builds it. A
 * test calls RegisterTemplate first and then asks for a prefab by TemplateName; from there the
 * handler's calls land in the overrides, which append their names to one list. The order of that
 * list is the order in which the handler made the calls.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/Effects/Animation.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"
#include "toolkit/com.toolkit.gui/GUIAnimation.h"
#include "toolkit/com.toolkit.gui/GUIBase.h"

namespace Toolkit::GUI::testing {

// A panel that keeps every call its handler makes, built from a template with a canvas at its root, two
// rectangle children and one plain child carrying an auto-played animation.
class GUITestPanel : public GUIBase {
public:
    // Registration and prefab lookup share this key, so both sides must use the constant.
    static constexpr const char* TemplateName = "GUITestPanel";

    static void RegisterTemplate() {
        engine::Prefabs::Register(TemplateName, [](engine::GameObject& root) {
            root.AddComponent<engine::ui::Canvas>();
            root.AddComponent<engine::Animation>();
            root.AddComponent<GUITestPanel>();
            for (const char* name : {"A", "B"}) {
                auto* child = engine::GameObject::Create(name, root.transform());
                child->AddComponent<engine::RectTransform>();
                child->transform()->setLocalPosition({10, 20, 0});
            }
            auto* plain = engine::GameObject::Create("Plain", root.transform());
            plain->AddComponent<GUIAnimation>()->autoPlay = true;
        });
    }

    // Reports success every time, so a show is never refused by the panel itself. Just the number
    // of parameters is kept, not their values.
    bool Show(const GUIParameters& parameters) override {
        calls.push_back("Show");
        lastParameterCount = parameters.size();
        return true;
    }
    void Hide(const GUIParameters& /*parameters*/) override { calls.push_back("Hide"); }
    void OnBeginShowing() override { calls.push_back("BeginShowing"); }
    void OnEndShowing() override { calls.push_back("EndShowing"); }
    void OnBeginHidding() override { calls.push_back("BeginHidding"); }
    void OnEndHidding() override { calls.push_back("EndHidding"); }

    // Grows for the panel's whole life and is not cleared by a hide, so a second show appends
    // after the first round's entries.
    std::vector<std::string> calls;
    std::size_t lastParameterCount = 0;
};

}  // namespace Toolkit::GUI::testing
