/*
 * Tests the hint line in two settings: alone on an object, and inside a running match where tiles,
 * stages and misses choose its colour. ApplyColorAndAlpha sets a target, frames carry
 * gradientProgress from 0 towards 1, and the drawn gradient or material follows. The tests on a
 * lone object set the target by hand and read what is drawn. The match tests mostly load notes,
 * step until something happens and read the target the line has picked. The frame arithmetic
 * assumes 60 steps a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "match/Gameplay/CVP/VFX/CVPHintVFX.h"
#include "match/tests/StageVFXTestScene.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace {

using namespace stage_vfx_test;

void ExpectColor(const engine::Color& actual, const engine::Color& expected, const char* what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " channel " << i;
}

// The interpolated alpha is overwritten, so the alpha of the two colours never reaches the result;
// callers pass the one they expect.
engine::Color Mix(const engine::Color& from, const engine::Color& to, float t, float alpha) {
    engine::Color c = from + (to - from) * t;
    c.a = alpha;
    return c;
}

// The line on its own object, without a match: only the colour blending runs.
class HintVFXTest : public engine::testing::EngineTest {
protected:
    // The object stays inactive until its renderers and the hint are in place, and Init runs only
    // once it is active. A null material means no mesh renderer.
    CVPHintVFX* MakeHint(bool line, std::shared_ptr<engine::Material> material = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Hint");
        object->SetActive(false);
        if (line) object->AddComponent<engine::LineRenderer>();
        if (material) object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
        auto* hint = object->AddComponent<CVPHintVFX>();
        object->SetActive(true);
        hint->Init();
        return hint;
    }

    // Needs a hint made with a line, as it reads through _lineRenderer.
    static const engine::Gradient& Drawn(const CVPHintVFX& hint) {
        return hint._lineRenderer->colorGradient();
    }
};

TEST_F(HintVFXTest, StartsAsTransparentRed) {
    CVPHintVFX* hint = MakeHint(true);
    ASSERT_TRUE(hint->_lineRenderer);
    ExpectColor(Drawn(*hint).Evaluate(0.5f), {1, 0, 0, 0}, "middle");
    ExpectColor(Drawn(*hint).Evaluate(0), {1, 0, 0, 0}, "edge");
    EXPECT_FLOAT_EQ(hint->targetAlpha(), 0);
}

// At speed 2 a change takes 30 frames: at 15 the centre band spans a quarter to three quarters, halfway
// coloured; the edges still show the old colour.
TEST_F(HintVFXTest, ANewColourSpreadsFromTheMiddleOutwards) {
    CVPHintVFX* hint = MakeHint(true);
    hint->ApplyColorAndAlpha(CVPHintVFX::Green, 1);
    Step(15);
    EXPECT_NEAR(hint->gradientProgress(), 0.5f, 1e-4f);
    const engine::Gradient& drawn = Drawn(*hint);
    ASSERT_EQ(drawn.colorKeys().size(), 4u);
    const float times[] = {0, 0.25f, 0.75f, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(drawn.colorKeys()[i].time, times[i], 1e-4f);
        EXPECT_NEAR(drawn.alphaKeys()[i].time, times[i], 1e-4f);
    }
    // Alpha runs from 0 to the target 1, so halfway it is 0.5 as well.
    ExpectColor(drawn.Evaluate(0.5f), Mix(CVPHintVFX::Red, CVPHintVFX::Green, 0.5f, 0.5f), "centre");
    ExpectColor(drawn.Evaluate(0), {1, 0, 0, 0}, "edge");

    // 15 + 15 frames at 2/60 each bring progress to 1; only now do the edges take the new colour.
    Step(15);
    EXPECT_FLOAT_EQ(hint->gradientProgress(), 1);
    ExpectColor(Drawn(*hint).Evaluate(0), CVPHintVFX::Green, "edge at the end");
    ExpectColor(hint->currentColor(), CVPHintVFX::Green, "current");
    EXPECT_FLOAT_EQ(hint->currentAlpha(), 1);
}

TEST_F(HintVFXTest, TheSameTargetAgainDoesNotRestart) {
    CVPHintVFX* hint = MakeHint(true);
    hint->ApplyColorAndAlpha(CVPHintVFX::Green, 1);
    Step(10);
    const float progress = hint->gradientProgress();
    // An alpha 0.005 away from the current target counts as the same one, so progress stays at 10
    // * 2/60, a third. The jump to 0.5 below is a new target and resets it to 0.
    hint->ApplyColorAndAlpha(CVPHintVFX::Green, 0.995f);
    EXPECT_FLOAT_EQ(hint->gradientProgress(), progress);
    hint->ApplyColorAndAlpha(CVPHintVFX::Green, 0.5f);
    EXPECT_FLOAT_EQ(hint->gradientProgress(), 0);
}

// A change in the middle of another starts from what is shown: the material's colour, or the middle of the
// gradient.
TEST_F(HintVFXTest, AChangeMidwayStartsFromTheShownColour) {
    const engine::Color transparentRed{1, 0, 0, 0};
    // Runs once for each way of showing the colour: a line's gradient, then a mesh material with
    // no line renderer.
    for (const bool line : {true, false}) {
        std::shared_ptr<engine::Material> material;
        if (!line) {
            material = std::make_shared<engine::Material>("Unlit/Hint");
            material->setColor(transparentRed);
        }
        CVPHintVFX* hint = MakeHint(line, material);
        hint->ApplyColorAndAlpha(CVPHintVFX::Green, 1);
        Step(15);
        const engine::Color shown = Mix(CVPHintVFX::Red, CVPHintVFX::Green, 0.5f, 0.5f);
        if (material) ExpectColor(hint->meshMaterialInstance()->color(), shown, "the line's own material");
        hint->ApplyColorAndAlpha(CVPHintVFX::Yellow, 1);
        EXPECT_FLOAT_EQ(hint->gradientProgress(), 0);
        // Only red, green and blue are compared here; the blended alpha is read through
        // currentAlpha below.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(hint->currentColor()[i], shown[i], 1e-4f) << line << " channel " << i;
        EXPECT_NEAR(hint->currentAlpha(), 0.5f, 1e-4f) << line;
        // Blending writes to the hint's own material instance, so other users of the shared
        // material keep their colour.
        if (material) ExpectColor(material->color(), transparentRed, "the shared material is left alone");
        engine::Object::Destroy(hint->gameObject());
        Step();
    }
}

TEST_F(HintVFXTest, WithoutAContextTheLineBlendsOnceAndIsSwitchedOff) {
    CVPHintVFX* hint = MakeHint(true);
    hint->ApplyColorAndAlpha(CVPHintVFX::Green, 1);
    // One frame is enough both to move the blend and to disable the renderer, so tests on a lone
    // object read the gradient instead of expecting an enabled line.
    Step();
    EXPECT_FALSE(hint->_lineRenderer->enabled());
    EXPECT_GT(hint->gradientProgress(), 0);
}

// Full alpha up to 0.7, then a straight fall to 0 at 1, where it stays: 0.85 gives (1 - 0.85) / (1
// - 0.7) = 0.5.
TEST_F(HintVFXTest, FadeAlphaFallsFromTheFadeStartToTheEnd) {
    CVPHintVFX* hint = MakeHint(true);
    const struct {
        float x;
        float alpha;
    } cases[] = {{0, 1}, {0.7f, 1}, {0.85f, 0.5f}, {1, 0}, {1.5f, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(hint->CalculateFadeAlpha(c.x), c.alpha, 1e-4f) << c.x;
    // A fade start of 1 leaves a span of zero width to fade over; the alpha then stays 1, even
    // past the end.
    hint->_fadeStartProgress = 1;
    EXPECT_FLOAT_EQ(hint->CalculateFadeAlpha(2), 1);
}

// The line on the real match: green while the next untouched tile is near, red and then a one-time yellow
// at a new stage, red after a miss when the stage hides after a miss.
class HintVFXMatchTest : public StageVFXFixture {
protected:
    CVPHintVFX& hint() const { return *effects.hintLine; }
};

TEST_F(HintVFXMatchTest, ANearTileTurnsTheLineGreen) {
    Start({MakeNote(3, 2)});
    EXPECT_FLOAT_EQ(hint().targetAlpha(), 0) << "nothing near yet";
    ASSERT_TRUE(StepUntil([&] { return hint().targetAlpha() == 1; }));
    ExpectColor(hint().targetColor(), CVPHintVFX::Green, "target");
    const auto tile = context().GetTileContext(0);
    ASSERT_TRUE(tile && tile->hasView());
    // A tile is near when it stands above the line and its height, less _distanceOffset, is under
    // _maxVisibleDistance.
    const float above = tile->viewTrans()->localPosition().y - hint().transform()->localPosition().y;
    EXPECT_LT(above - hint()._distanceOffset, hint()._maxVisibleDistance);
    EXPECT_GT(above, 0);
    // Targeted again every frame while the tile is near, the change carries on rather than restarting.
    const float progress = hint().gradientProgress();
    Step(3);
    EXPECT_NEAR(hint().gradientProgress(), progress + 3 * 2.0f / 60, 1e-4f);
    EXPECT_TRUE(hint()._lineRenderer->enabled());
}

// The search for a near tile must look past the first live one: tile 0 is out of range here, so
// only tile 1 can turn the line green.
TEST_F(HintVFXMatchTest, ANearTileBehindAFarOneInTheLiveOrderTurnsTheLineGreen) {
    Start({MakeNote(3, 2), MakeNote(3.1f, 3)});
    // Both tiles must be live before the first is moved away, or the second would not yet be there
    // to find.
    ASSERT_TRUE(StepUntil([&] { return context().GetTileContext(1) != nullptr; }));
    // The first tile's line frozen far up keeps it above the line but never near it.
    const auto first = context().GetTileContext(0);
    first->perfectLinePos = 50;
    ASSERT_TRUE(StepUntil([&] { return hint().targetAlpha() == 1; }));
    ExpectColor(hint().targetColor(), CVPHintVFX::Green, "target");
    const float y0 = hint().transform()->localPosition().y;
    const float firstAbove = first->viewTrans()->localPosition().y - y0;
    const float secondAbove = context().GetTileContext(1)->viewTrans()->localPosition().y - y0;
    EXPECT_GE(firstAbove - hint()._distanceOffset, hint()._maxVisibleDistance);
    EXPECT_LT(secondAbove - hint()._distanceOffset, hint()._maxVisibleDistance);
    EXPECT_GT(secondAbove, 0);
}

TEST_F(HintVFXMatchTest, ANewStageShowsRedThenYellowOnceThenGreenAgain) {
    std::vector<engine::Color> atStage;
    context().OnMetaChanged += engine::Delegate<const std::string&, const std::string&>::Owned(
        this, [&](const std::string& key, const std::string& value) {
            // The target is sampled inside the callback because red is replaced by yellow within
            // the next frames, too soon for a check after stepping.
            if (key == "stage" && value == "performance") atStage.push_back(hint().targetColor());
        });
    Start({StageNote(1, "verse", 1), StageNote(3, "performance", 1), MakeNote(3.05f, 2), MakeNote(3.1f, 3)});
    ASSERT_TRUE(StepUntil([&] { return !atStage.empty(); }));
    ExpectColor(atStage.front(), CVPHintVFX::Red, "at the stage change");
    // Yellow is the target in the frame that clears newBarInComing. One frame later the tiles of
    // the notes at 3.05 and 3.1 decide again, and the line goes green.
    ASSERT_TRUE(StepUntil([&] { return !hint().newBarInComing; }, 2));
    ExpectColor(hint().targetColor(), CVPHintVFX::Yellow, "the first frame after");
    Step();
    ExpectColor(hint().targetColor(), CVPHintVFX::Green, "then");
}

TEST_F(HintVFXMatchTest, AMissTurnsTheLineRedOnlyWithHideAfterMiss) {
    for (const bool hide : {false, true}) {
        RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = hide;
        context().config()->isAutoRewind = false;
        std::vector<engine::Color> atMiss;
        context().OnTileStatusChange += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
            if (tile.Status() == TileStatus::Missed) atMiss.push_back(hint().targetColor());
        });
        // The second note follows 0.2 after the first, so its tile is still near when the first is
        // missed. That keeps the line green unless hide_after_miss overrides it with red.
        Start({MakeNote(1, 1), MakeNote(1.2f, 2)});
        ASSERT_TRUE(StepUntil([&] { return !atMiss.empty(); }));
        ExpectColor(atMiss.front(), hide ? CVPHintVFX::Red : CVPHintVFX::Green, hide ? "hide" : "keep");
        // The delegate holds a reference to this pass's atMiss, so it has to go before the vector
        // does and before the next pass adds its own.
        context().OnTileStatusChange.RemoveAll(this);
    }
}

// A note stops being upcoming once its tile exists: note 0 is the answer while it has no tile,
// then note 1, whose time of 8 is still far off.
TEST_F(HintVFXMatchTest, TheUpcomingNoteIsTheFirstAheadWithoutATile) {
    EXPECT_FALSE(hint().FindUpcomingNoteForLane()) << "no notes loaded";
    Start({MakeNote(2, 1), MakeNote(8, 2)});
    Step();
    ASSERT_FALSE(context().GetTileContext(0));
    EXPECT_EQ(hint().FindUpcomingNoteForLane().get(), &note(0));
    ASSERT_TRUE(StepUntil([&] { return context().GetTileContext(0) != nullptr; }));
    EXPECT_EQ(hint().FindUpcomingNoteForLane().get(), &note(1));
}

}  // namespace
