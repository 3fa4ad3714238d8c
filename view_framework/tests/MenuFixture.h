/*
 * Builds a two-layer menu in code and records the lifecycle steps of its views, so that a test can
 * compare the exact order of calls. A test calls BuildMenu, which registers a prefab for each view
 * id, fills the layers' catalogues and then activates the root. From then on the views append to
 * the shared journal, and the lookup helpers read the state of the layers and the navigator.
 * Journal, prefab registry and transition infos outlive a single test, so the fixture clears them
 * itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/RectTransform.h"
#include "view_framework/Folder/TemplateAsset.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/KView/KViewDetail.h"
#include "view_framework/UI/KView/KViewLayer.h"
#include "view_framework/UI/Transition/TransitionBase.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {

// Every view's steps, in order, as "<view id>:<step>"; Setup also records its data ("" for none).
inline std::vector<std::string>& Journal() {
    // A static local of an inline function is one object for the whole program, so the views and
    // the tests of different source files share this list.
    static std::vector<std::string> journal;
    return journal;
}

class RecordingView : public KViewBaseView {
public:
    engine::Task<> Setup(std::shared_ptr<KViewDetail> detail) override {
        // Noted before the base call because detail is moved into it; reading detail afterwards
        // would go through an empty pointer.
        Note("Setup(" + detail->viewData.ToString() + ")");
        return KViewBaseView::Setup(std::move(detail));
    }
    // The four show and hide hooks run the base first, so an entry means that the base step has
    // returned, and whatever it caused to be journalled stands earlier in the list.
    void OnBeforeShow() override {
        KViewBaseView::OnBeforeShow();
        Note("OnBeforeShow");
    }
    void OnAfterShow() override {
        KViewBaseView::OnAfterShow();
        Note("OnAfterShow");
    }
    void OnBeforeHide() override {
        KViewBaseView::OnBeforeHide();
        Note("OnBeforeHide");
    }
    void OnAfterHide() override {
        KViewBaseView::OnAfterHide();
        Note("OnAfterHide");
    }
    // A view without a raycaster counts as not touchable. The raycaster's own flag is read, not
    // whether the object is active.
    bool touchable() const {
        const auto* raycaster = GetComponent<engine::ui::GraphicRaycaster>();
        return raycaster && raycaster->enabled();
    }

private:
    // The prefix is the name of the game object, so expected entries match view ids only while a
    // view's object is named after its id.
    void Note(const std::string& step) { Journal().push_back(gameObject()->name() + ":" + step); }
};

// A menu built in code: a "Screen" layer that may not be empty and does not stack, then a "Popup" layer
// that may be empty and stacks. Views are RecordingViews with a hit test and an optional transition.
class MenuTest : public FrameworkTest {
protected:
    static inline const std::vector<std::string> kScreens = {"LoadingScreen", "HomeScreen", "SongListScreen",
                                                             "CareerPassScreen", "FindMatchScreen"};
    static inline const std::vector<std::string> kPopups = {"RewardsPopup", "SettingsPopup", "ShopPopup"};

    void SetUp() override {
        FrameworkTest::SetUp();
        Journal().clear();
    }
    void TearDown() override {
        TransitionBase::ClearInfos();
        FrameworkTest::TearDown();
        engine::Prefabs::Clear();
        // Cleared last, so that steps noted while the objects are being torn down don't reach the
        // next test.
        Journal().clear();
    }

    // Registers a view template: a rectangle, a hit test and a RecordingView with the transition.
    static std::shared_ptr<TemplateAsset> ViewTemplate(const std::string& viewId,
                                                       std::shared_ptr<TransitionBase> transition = nullptr) {
        // The builder holds the transition by shared pointer, so it lives at least as long as the
        // registration, and instances of the view share that one object. "HomeScreen" is
        // registered as "view.HomeScreen".
        engine::Prefabs::Register("view." + viewId, [transition](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::ui::GraphicRaycaster>();
            root.AddComponent<RecordingView>()->transition = transition;
        });
        return TemplateAsset::Create(engine::Prefab("view." + viewId));
    }

    static void FillCatalogue(KViewLayer& layer, const std::vector<std::string>& ids,
                              const std::shared_ptr<TransitionBase>& transition) {
        for (const std::string& viewId : ids)
            layer.views->assets.emplace_back(viewId, ViewTemplate(viewId, transition));
    }

    // Expects an inactive root: the flags are set after AddComponent, and under an active root the
    // layer would wake before they are in place.
    static KViewLayer* AddLayer(engine::GameObject* root, const std::string& name, bool allowEmpty,
                                bool allowStack) {
        engine::GameObject* go = KView::CreateRectTransform(name, root->transform());
        auto* layer = go->AddComponent<KViewLayer>();
        layer->allowEmpty = allowEmpty;
        layer->allowStack = allowStack;
        return layer;
    }

    // Builds the menu inactive, so that every component wakes with its data in place.
    void BuildMenu(std::shared_ptr<TransitionBase> transition = nullptr, std::string initViewId = "") {
        // Not called from SetUp, because tests choose the transition and the first view; until it
        // runs, the three public pointers are null.
        _root = engine::GameObject::Create("KView");
        _root->SetActive(false);
        _root->AddComponent<engine::RectTransform>();
        screen = AddLayer(_root, "Screen", false, false);
        popup = AddLayer(_root, "Popup", true, true);
        FillCatalogue(*screen, kScreens, transition);
        FillCatalogue(*popup, kPopups, transition);
        view = _root->AddComponent<KView>();
        view->_viewLayers = {screen, popup};
        view->initViewId = std::move(initViewId);
        view->navigator()->clearOnStates = {"HomeScreen"};
        _root->SetActive(true);
    }

    // Gives null when the layer has no detail for the id, when the detail holds no view yet, or
    // when the view is of another class.
    static RecordingView* ViewOf(KViewLayer* layer, const std::string& viewId) {
        const auto detail = layer->GetOrCreateDetail(viewId);
        return detail ? dynamic_cast<RecordingView*>(detail->baseView.get()) : nullptr;
    }
    static std::vector<std::string> VisibleIds(KViewLayer* layer) {
        std::vector<std::string> ids;
        for (const auto& detail : layer->GetVisibleViews())
            ids.push_back(detail->viewId);
        return ids;
    }
    std::vector<std::string> History() const {
        std::vector<std::string> addresses;
        for (const auto& entry : view->navigator()->history())
            addresses.push_back(entry.address);
        return addresses;
    }

    // Set by BuildMenu and not owned here: the components belong to their game objects.
    KView* view = nullptr;
    KViewLayer* screen = nullptr;
    KViewLayer* popup = nullptr;

private:
    engine::GameObject* _root = nullptr;
};

}  // namespace Keltonar::Vantrel::testing
