#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Effects/Animation.h"
#include "platform/Loop/Time.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::Animation;
using engine::GameObject;

namespace {

class AnimationTest : public engine::testing::EngineTest {
protected:
    static Animation* MakeAnimation() {
        engine::CreationBatch batch;
        auto* animation = GameObject::Create("Score")->AddComponent<Animation>();
        animation->setPlayAutomatically(false);
        animation->AddClip("pop", 0.25f);
        animation->AddClip("spin", 0.5f, true);
        return animation;
    }
};

TEST_F(AnimationTest, ClipStopsAfterItsLengthUnlessLooping) {
    auto* animation = MakeAnimation();
    EXPECT_TRUE(animation->Play("pop"));
    Step(14);
    EXPECT_TRUE(animation->IsPlaying("pop"));
    EXPECT_NEAR(animation->GetTime("pop"), 14 / 60.0f, 1e-5f);
    Step(2);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->GetTime("pop"), 0);

    animation->Play("spin");
    Step(45);
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_NEAR(animation->GetTime("spin"), 0.25f, 1e-4f);

    engine::Time::setTimeScale(0.5f);  // scaled time
    Step(20);
    EXPECT_NEAR(animation->GetTime("spin"), 0.25f + 20 / 120.0f, 1e-4f);
}

TEST_F(AnimationTest, PlayStopAndRewindAreRecordedAndActOnTheClips) {
    auto* animation = MakeAnimation();
    EXPECT_EQ(animation->clip(), "pop");
    animation->Play();
    Step(6);
    animation->Play();  // already playing: goes on
    Step(1);
    EXPECT_NEAR(animation->GetTime("pop"), 7 / 60.0f, 1e-5f);

    animation->Rewind();
    EXPECT_EQ(animation->GetTime("pop"), 0);
    EXPECT_TRUE(animation->isPlaying());

    Step(3);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    animation->Play();  // from the start again
    Step(1);
    EXPECT_NEAR(animation->GetTime("pop"), 1 / 60.0f, 1e-5f);

    animation->Play("spin");  // stops the other clip
    EXPECT_FALSE(animation->IsPlaying("pop"));
    EXPECT_EQ(animation->GetTime("pop"), 0);

    EXPECT_EQ(animation->calls(),
              (std::vector<std::string>{"Play()", "Play()", "Rewind()", "Stop()", "Play()", "Play(spin)"}));
    animation->ClearCalls();
    EXPECT_TRUE(animation->calls().empty());
}

TEST_F(AnimationTest, UnknownClipIsAWarningAndChangesNothing) {
    auto* animation = MakeAnimation();
    animation->Play("spin");
    engine::testing::LogCapture log;
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"missing\""));
    EXPECT_TRUE(animation->IsPlaying("spin"));

    auto* empty = GameObject::Create("Empty")->AddComponent<Animation>();
    EXPECT_FALSE(empty->Play());
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AnimationTest, PlaysItsDefaultClipAutomaticallyWhenEnabled) {
    Animation* animation = nullptr;
    {
        engine::CreationBatch batch;
        animation = GameObject::Create("Banner")->AddComponent<Animation>();
        animation->AddClip("intro", 1);
        animation->AddClip("outro", 1);
        animation->setClip("outro");
    }
    EXPECT_TRUE(animation->IsPlaying("outro"));
    EXPECT_TRUE(animation->calls().empty());  // the engine's own play is not a call
}

}  // namespace
