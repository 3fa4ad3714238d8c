/*
 * Checks which virtual camera is live and how CameraBrain blends from one to the next. The choice
 * of live camera is read straight from VirtualCamera::Live, while the brain takes it up when a
 * frame is stepped, so the blend tests step after each activation. The last tests cover the table
 * of custom blends, its use by the brain, and the weight curves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/VirtualCameras/CameraBlenderSettings.h"
#include "platform/VirtualCameras/CameraBrain.h"
#include "platform/VirtualCameras/VirtualCamera.h"
#include "platform/tests/support/EngineTest.h"

using engine::CameraBlendDefinition;
using engine::CameraBlenderSettings;
using engine::VirtualCamera;
using Style = CameraBlendDefinition::Style;

namespace {

class VirtualCameraTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        brain = engine::GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
        brain->DefaultBlend = {Style::Linear, 0.5f};
        // Records each switch as "from>to". The lambda captures the fixture, so the brain must not
        // raise the event after the fixture is gone.
        brain->OnCameraActivated += engine::Delegate<const engine::CameraActivation&>::Lambda(
            [this](const engine::CameraActivation& change) {
                changes.push_back(change.From + ">" + change.To);
            });
    }

    // Cameras start inactive unless asked otherwise, which lets a test choose the order of
    // activation, the thing that decides between equal priorities.
    static VirtualCamera* MakeCamera(const std::string& name, bool active = false) {
        auto* object = engine::GameObject::Create(name);
        auto* camera = object->AddComponent<VirtualCamera>();
        object->SetActive(active);
        return camera;
    }

    engine::CameraBrain* brain = nullptr;
    std::vector<std::string> changes;
};

TEST_F(VirtualCameraTest, TheLatestActivatedCameraOfTheTopPriorityIsLive) {
    VirtualCamera* a = MakeCamera("A");
    VirtualCamera* b = MakeCamera("B");
    // Both cameras exist but neither is active, so there is none to be live.
    EXPECT_EQ(VirtualCamera::Live(), nullptr);

    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(VirtualCamera::Live(), b);
    // Activated again, A is the latest.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(VirtualCamera::Live(), a);
    // With the latest camera gone, the choice falls back to B, which has stayed active all along.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), b);

    // B is switched off and on below to make it the latest, yet A stays live: priority is compared
    // first, and recency only breaks ties.
    a->Priority = 10;
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(VirtualCamera::Live(), a);
    // Disabling the component takes the camera out just as deactivating its object does.
    a->setEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), b);
}

TEST_F(VirtualCameraTest, TheBrainBlendsForTheBlendsGameTimeAndFollowsTheLiveCamera) {
    VirtualCamera* a = MakeCamera("A", true);
    a->transform()->setPosition({0, 0, 0});
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // The first camera is taken at once.
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera* b = MakeCamera("B", true);
    b->transform()->setPosition({10, 0, 0});
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    // The blend lasts 0.5 seconds and fifteen more frames bring it half way, x = 5 of 10, so a
    // step here is 1/60 second and the whole blend takes 30 frames after the one that began it.
    Step(15);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->transform()->position().x, 5.0f, 1e-4f);
    // Frame 29 of 30 must still be blending, and the next step ends it; together they fix the
    // length to the exact frame.
    Step(14);
    EXPECT_TRUE(brain->IsBlending());
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->transform()->position().x, 10.0f);
    // The first switch has no camera to come from, so its "from" part is empty.
    EXPECT_EQ(changes, (std::vector<std::string>{">A", "A>B"}));
}

TEST_F(VirtualCameraTest, TheCustomBlendTableChoosesTheMostSpecificEntry) {
    const std::string any(CameraBlenderSettings::kAnyCamera);
    CameraBlenderSettings table;
    // A to B matches the first three entries, and the one naming both cameras wins although it is
    // not first in the list. C to B is left with the "any to B" entry and A to D with "A to any".
    table.CustomBlends = {{any, "B", {Style::EaseIn, 1}},
                          {"A", "B", {Style::Cut, 0}},
                          {"A", any, {Style::EaseOut, 3}},
                          {"C", "D", {Style::Linear, 4}}};
    const CameraBlendDefinition fallback{Style::EaseInOut, 2};
    struct Case {
        const char* from;
        const char* to;
        CameraBlendDefinition expected;
    };
    // D to C checks the direction: the entry from C to D must not serve the way back, so the
    // fallback is used.
    const Case cases[] = {
        {"A", "B", {Style::Cut, 0}},    {"C", "B", {Style::EaseIn, 1}}, {"A", "D", {Style::EaseOut, 3}},
        {"C", "D", {Style::Linear, 4}}, {"D", "C", fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.FindBlend(c.from, c.to, fallback), c.expected) << c.from << " > " << c.to;
}

TEST_F(VirtualCameraTest, ACutInTheBrainsTableNeverBlends) {
    auto table = std::make_shared<CameraBlenderSettings>();
    // The Cut style has to win over the time of 3 given with it, and the table over the brain's
    // default linear blend.
    table->CustomBlends = {{"A", "B", {Style::Cut, 3}}};
    brain->CustomBlends = table;
    MakeCamera("A", true);
    // A must be taken up by the brain before B appears; otherwise there would be no switch from A
    // to B to look up.
    Step();
    MakeCamera("B", true);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend().To, "B");
}

TEST_F(VirtualCameraTest, BlendWeightsFollowTheirCurves) {
    EXPECT_FLOAT_EQ((CameraBlendDefinition{Style::Linear, 1}).Weight(0.25f), 0.25f);
    // Half way in, EaseIn gives 0.5 squared, and EaseOut its mirror image, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ((CameraBlendDefinition{Style::EaseIn, 1}).Weight(0.5f), 0.25f);
    EXPECT_FLOAT_EQ((CameraBlendDefinition{Style::EaseOut, 1}).Weight(0.5f), 0.75f);
    EXPECT_FLOAT_EQ((CameraBlendDefinition{Style::EaseInOut, 1}).Weight(0.5f), 0.5f);
    // Elapsed time past the end is held at weight 1 instead of overshooting.
    EXPECT_FLOAT_EQ((CameraBlendDefinition{Style::EaseInOut, 1}).Weight(2), 1);
    // A blend of no length is complete from the start, which must not turn into 0 / 0.
    EXPECT_FLOAT_EQ((CameraBlendDefinition{Style::Linear, 0}).Weight(0), 1);
}

}  // namespace
