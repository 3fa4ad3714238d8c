/*
 * Covers the 3D dancer display: the chamber that shows one dancer in the menu, the drag handler
 * that turns the model, and the render slots that each draw to a texture of their own. The chamber
 * counts its users and shows its content while the count is above zero. A drag turns the chamber's
 * model, a fast release keeps it spinning, and after a wait the chamber turns it back to the
 * front. Timing is checked by counting frames at 60 a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/SkinnedMeshRenderer.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/UI/Showcase/CharacterChamber.h"
#include "screens/UI/Showcase/CharacterRotationDragHandler.h"
#include "screens/UI/Showcase/DancerRender.h"
#include "screens/UI/Showcase/MenuDancerModel.h"
#include "screens/tests/MenuPageTest.h"

namespace screens_testing {
namespace {

using Screens::CharacterChamber;
using Screens::CharacterRotationDragHandler;
using Screens::DancerRender;
using Screens::UiDriver;

// The profile's default dancer is lina, so the chamber has a model as soon as it is activated.
// Mika is there to switch to.
constexpr const char* kShowcase = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"}],
  "Dancer": [{"uid": "d1", "id": "lina", "resourceId": "Lina", "rarity": 1},
             {"uid": "d2", "id": "mika", "resourceId": "Mika", "rarity": 2}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1", "d2"]}]
})";

// Degrees from facing front.
float AngleFromFront(const engine::GameObject& model) {
    // The w of a rotation is the cosine of half its angle, so a 90 degree turn gives about 0.707
    // and comes back as 90. The absolute value makes a quaternion and its negative count as the
    // same turn, and the limit of 1 keeps rounding from pushing acos out of its range. The result
    // has no direction and lies between 0 and 180.
    const float w = std::min(std::abs(model.transform()->localRotation().w), 1.0f);
    return glm::degrees(2.0f * std::acos(w));
}

class DancerShowcaseTest : public MenuPageTest {
protected:
    const char* Content() const override { return kShowcase; }
    void SetUp() override {
        MenuPageTest::SetUp();
        OpenMenu();
        chamber = menu->characterChamber();
        ASSERT_NE(chamber, nullptr);
    }
    void TearDown() override {
        // The shared light is static and would otherwise carry over into the next test, where the
        // first slot is expected to provide it.
        DancerRender::ResetSharedLight();
        MenuPageTest::TearDown();
    }
    // Asks for activity in the hierarchy, so a switched-off parent counts as hidden too.
    bool Shown() const { return chamber->_content->gameObject()->activeInHierarchy(); }

    // Plays a whole gesture without frames in between: the first x begins the drag, the others
    // move it, and it ends at the last position.
    static void Drag(CharacterRotationDragHandler& handler, std::initializer_list<float> xs) {
        engine::PointerEventData pointer;
        bool first = true;
        for (float x : xs) {
            pointer.position = {x, 500};
            if (first)
                handler.OnBeginDrag(pointer);
            else
                handler.OnDrag(pointer);
            first = false;
        }
        handler.OnEndDrag(pointer);
    }

    CharacterChamber* chamber = nullptr;
};

TEST_F(DancerShowcaseTest, ItStaysShownWhileAnyUserHasItActivated) {
    EXPECT_FALSE(Shown());
    chamber->Activate();
    chamber->Activate();
    chamber->Deactivate();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(chamber->activationCount(), 1);
    // One use is left, so the first of these three calls hides the content. The other two leave
    // the count at 0 instead of going negative, which is why a single Activate afterwards shows it
    // again.
    chamber->Deactivate();
    chamber->Deactivate();
    chamber->Deactivate();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(chamber->activationCount(), 0);
    chamber->Activate();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(chamber->_camera->gameObject()->activeInHierarchy());
    EXPECT_TRUE(chamber->_light->isLit());
}

TEST_F(DancerShowcaseTest, TheSameDancerKeepsItsModelAndMenusShowDancersStill) {
    chamber->Activate();
    // A Ref turns empty once its object is destroyed, so the check after switching dancers can
    // test it where a plain pointer would dangle.
    const engine::Ref<engine::GameObject> lina(chamber->model());
    ASSERT_NE(lina.get(), nullptr);
    const auto material = lina->GetComponentInChildren<engine::SkinnedMeshRenderer>()->sharedMaterial();
    EXPECT_EQ(material->GetFloat(Screens::MenuDancerModel::PlantProperty), 0.0f);
    EXPECT_FALSE(material->IsKeywordEnabled(Screens::MenuDancerModel::PlantSwayKeyword));
    // The match stage switches the shared material back on; showing the dancer again switches it off.
    material->EnableKeyword(Screens::MenuDancerModel::PlantSwayKeyword);
    chamber->SetDancer("lina");
    EXPECT_EQ(chamber->model(), lina.get());
    EXPECT_FALSE(material->IsKeywordEnabled(Screens::MenuDancerModel::PlantSwayKeyword));

    chamber->SetDancer("mika");
    // The old model is checked only after a frame has passed, which gives its destruction time to
    // take effect.
    Step();
    EXPECT_FALSE(static_cast<bool>(lina)) << "the earlier dancer's model is gone";
    ASSERT_NE(chamber->model(), nullptr);
    chamber->SetDancer("");
    EXPECT_NE(chamber->model(), nullptr) << "an empty id keeps the model shown";
    // An id that is set but unknown clears the model, in contrast to the empty id above.
    chamber->SetDancer("nobody");
    EXPECT_EQ(chamber->model(), nullptr);
}

TEST_F(DancerShowcaseTest, TheModelTurnsBackTwoSecondsAfterTheDragAtHalfATurnASecond) {
    chamber->Activate();
    engine::GameObject* model = chamber->model();
    ASSERT_NE(model, nullptr);
    engine::GameObject* area = Mount(Screens::DancersPageTemplate::Name);
    ASSERT_NE(area, nullptr);
    auto* drag =
        UiDriver::Find("KView/DancersPage/ShowcaseArea")->GetComponent<CharacterRotationDragHandler>();
    ASSERT_NE(drag, nullptr);
    // Read again after the page is mounted, so the angles are measured on the model that the drag
    // will turn.
    model = chamber->model();
    // 180 px at 0.5 degrees a pixel, then held still so nothing is flung.
    Drag(*drag, {100, 280, 280});
    EXPECT_NEAR(AngleFromFront(*model), 90.0f, 0.01f);
    // One frame short of the 120 that make up the 2 seconds.
    Step(119);
    EXPECT_NEAR(AngleFromFront(*model), 90.0f, 0.01f) << "still waiting out the 2 s";
    Step(16);
    // 135 frames have passed, 15 of them after the wait. Half a turn a second is 3 degrees a
    // frame, so about 45 of the 90 degrees remain; the tolerance of 3.1 allows for one frame more
    // or less.
    EXPECT_NEAR(AngleFromFront(*model), 90.0f - 180.0f * 15 / 60.0f, 3.1f);
    // The remaining 45 degrees need about 15 frames, so 30 leave room to spare.
    Step(30);
    EXPECT_NEAR(AngleFromFront(*model), 0.0f, 0.01f);
    EXPECT_FALSE(chamber->isResetting());
}

TEST_F(DancerShowcaseTest, AFlingKeepsSpinningSlowingDownUntilTheTurnBack) {
    chamber->Activate();
    Mount(Screens::DancersPageTemplate::Name);
    engine::GameObject* model = chamber->model();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(UiDriver::Drag("KView/DancersPage/ShowcaseArea", {20, 0}));
    auto* drag =
        UiDriver::Find("KView/DancersPage/ShowcaseArea")->GetComponent<CharacterRotationDragHandler>();
    // 20 px at 0.5 degrees a pixel, kept as speed because this drag ends while still moving.
    EXPECT_NEAR(drag->rotationVelocity(), 10.0f, 0.01f);
    Step();
    // The speed loses a twentieth of itself in a frame, 10 * 0.95 = 9.5. Losing a fixed 0.5 each
    // time would stop it after some 20 frames, which the lower bound of 80 below rules out.
    EXPECT_NEAR(drag->rotationVelocity(), 9.5f, 0.01f);
    int frames = 0;
    // The spin has to end at exactly zero for this loop to stop; the limit of 1000 keeps a spin
    // that never settles from hanging the test.
    while (drag->rotationVelocity() != 0 && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 80);
    EXPECT_TRUE(chamber->isResetting());
    // 120 frames of waiting plus the turn back, which takes at most 60 frames from a half turn at
    // 3 degrees a frame.
    Step(60 * 2 + 200);
    EXPECT_NEAR(AngleFromFront(*model), 0.0f, 0.01f);
}

TEST_F(DancerShowcaseTest, AModelFacingFrontTurnsBackInNoTime) {
    chamber->Activate();
    chamber->StartAutoReset();
    // One frame past the wait is enough, as there is no angle left to turn back.
    Step(121);
    EXPECT_FALSE(chamber->isResetting());
    EXPECT_NEAR(AngleFromFront(*chamber->model()), 0.0f, 0.001f);
}

TEST_F(DancerShowcaseTest, RenderSlotsStandApartAndShareOneLight) {
    std::vector<DancerRender*> renders;
    for (int slot = 0; slot < 3; ++slot) {
        engine::GameObject* root = engine::GameObject::Create("DancerRender");
        auto* render = root->AddComponent<DancerRender>();
        render->_content = engine::GameObject::Create("Content", root->transform())->transform();
        render->_light =
            engine::GameObject::Create("Light", root->transform())->AddComponent<engine::Light>();
        render->_camera =
            engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
        for (int i = 0; i < 3; ++i)
            render->_rt.push_back(std::make_shared<engine::RenderTexture>(256, 512));
        render->_dancerHub = menu->assets().dancerHub;
        // Comes after the fields are filled, because Setup gives the camera the texture of its
        // slot from _rt and settles which light is shared.
        render->Setup(slot);
        renders.push_back(render);
    }
    EXPECT_EQ(renders[2]->transform()->position(), engine::Vector3(1019, 799, 0));
    EXPECT_EQ(renders[2]->_camera->targetTexture, renders[2]->_rt[2]);
    // The first slot to be set up provides the light for all, and the lights of later slots stay
    // off.
    EXPECT_EQ(DancerRender::SharedLight(), renders[0]->_light.get());
    EXPECT_TRUE(renders[0]->_light->isLit());
    EXPECT_FALSE(renders[1]->_light->isLit());
    EXPECT_FALSE(renders[2]->_content->gameObject()->activeSelf());

    // An unknown dancer leaves the content hidden, as it was after Setup.
    renders[1]->SetDancer("nobody");
    EXPECT_FALSE(renders[1]->_content->gameObject()->activeSelf());
    renders[1]->SetDancer("mika");
    renders[1]->SetDancer("lina");
    EXPECT_TRUE(renders[1]->_content->gameObject()->activeSelf());
    EXPECT_EQ(renders[1]->_content->childCount(), 2) << "a second dancer joins the first";
}

}  // namespace
}  // namespace screens_testing
