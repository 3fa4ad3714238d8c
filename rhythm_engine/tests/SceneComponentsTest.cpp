/*
 * Runs scene components against live scene objects and a rhythm context, and checks what reaches
 * the label, slider, animation or particle system. Tests attach a component, wire its public
 * fields, then call Refresh, Init or Step to make it act on them. Where a component needs its
 * fields at activation, its object is created inactive and switched on after the wiring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Assets/TextAsset.h"
#include "platform/Core/GameObject.h"
#include "platform/Effects/Animation.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Components/CVCSeek.h"
#include "rhythm_engine/Rhythm/Components/CVCSongAutoStart.h"
#include "rhythm_engine/Rhythm/Components/CVCText.h"
#include "rhythm_engine/Rhythm/Components/ParticleSystemPlayer.h"
#include "rhythm_engine/Rhythm/Components/ScoreText.h"
#include "rhythm_engine/Rhythm/Components/SetTextExtension.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

// Used for both the automatic and the manual load, so the two paths start from the same chart.
constexpr const char* kOneNoteChart = R"({"notes": [{"time": 4, "type": "short", "lane": 1}]})";

class SceneComponentsTest : public rhythm_test::RhythmSceneTest {
protected:
    engine::ui::Text* MakeLabel(const std::string& text) {
        auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
        label->setText(text);
        return label;
    }
};

TEST_F(SceneComponentsTest, TextAdapterWritesItsTargetOnlyOnceResolved) {
    engine::ui::Text* label = MakeLabel("start");
    auto* adapter = engine::GameObject::Create("Adapter")->AddComponent<CVCText>();
    adapter->targetText = label;
    // The adapter has not looked up the label's text property yet, so this write must not reach
    // the label.
    adapter->SetText("early");
    EXPECT_EQ(label->text(), "start");
    // Refresh resolves the target and also reads from it: the adapter's own text becomes "start",
    // replacing "early".
    adapter->Refresh();
    EXPECT_EQ(adapter->text(), "start");
    adapter->SetText("late");
    EXPECT_EQ(label->text(), "late");

    // A new target of another kind is written only once its own property is resolved.
    auto* field = engine::GameObject::Create("Field")->AddComponent<engine::ui::InputField>();
    adapter->targetText = field;
    adapter->SetText("unresolved");
    EXPECT_EQ(field->text(), "");
    // The label was the last target resolved, yet it must not receive text meant for the field
    // that replaced it.
    EXPECT_EQ(label->text(), "late");
    adapter->Refresh();
    adapter->SetText("field");
    EXPECT_EQ(field->text(), "field");

    // A transform has no text property. The adapter then keeps the text for its own reader and
    // writes to no target.
    adapter->targetText = engine::GameObject::Create("Plain")->transform();
    adapter->Refresh();
    adapter->SetText("nowhere");
    EXPECT_EQ(adapter->text(), "nowhere");
    EXPECT_EQ(CVCText::GetTextProperty(adapter->targetText.get()), nullptr);
    EXPECT_EQ(CVCText::GetTextProperty(nullptr), nullptr);
}

TEST_F(SceneComponentsTest, SetTextWritesAnyTextKindAndReportsAMissingOne) {
    engine::ui::Text* label = MakeLabel("");
    SetTextExtension::SetText(label, "hello");
    EXPECT_EQ(label->text(), "hello");
    // Capturing starts after the successful write, so the one error counted belongs to the null
    // target.
    engine::testing::LogCapture log;
    SetTextExtension::SetText(nullptr, "lost");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(SceneComponentsTest, SeekSliderSeeksWholeSecondsAndShowsTheTime) {
    // Duration and depart time add up to 100, which makes the slider value easy to follow: a time
    // of 30 puts it at 0.3.
    context->audioDuration = 100 - config->gameDepartTime;
    context->tm.Seek(30);
    engine::GameObject* object = engine::GameObject::Create("Seek");
    // The object stays inactive while context, slider and timeText are assigned, so that
    // activation finds them set.
    object->SetActive(false);
    auto* seek = object->AddComponent<CVCSeek>();
    auto* slider = engine::GameObject::Create("Slider")->AddComponent<engine::ui::Slider>();
    auto* readOut = engine::GameObject::Create("ReadOut")->AddComponent<CVCText>();
    readOut->targetText = MakeLabel("0:00");
    readOut->Refresh();
    seek->context = context;
    seek->slider = slider;
    seek->timeText = readOut;
    object->SetActive(true);
    // Activation alone blanks the "0:00" taken from the label; the slider and the time are filled
    // in by the Step that follows.
    EXPECT_EQ(readOut->text(), "");
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    // The readout is not the raw game time: it shows 28 while the slider stands at 30 of 100.
    EXPECT_EQ(readOut->text(), "28");

    struct Case {
        float value;
        float gameTime;
    };
    // Of a length of 100, 0.304 is 30.4 and seeks to 30, and 0.3105 is 31.05 and seeks to 31. The
    // tolerance is far smaller than those fractions, so a seek that kept them would fail.
    for (const Case& c : {Case{0.304f, 30}, Case{0.3105f, 31}}) {
        slider->setValue(c.value);
        EXPECT_NEAR(context->gameTime(), c.gameTime, 1e-4f) << c.value;
    }
}

TEST_F(SceneComponentsTest, ScoreTextReplaysItsAnimation) {
    engine::GameObject* object = engine::GameObject::Create("Score");
    auto* animation = object->AddComponent<engine::Animation>();
    animation->AddClip("pop", 0.2f);
    auto* score = object->AddComponent<ScoreText>(context);
    score->_myAnimation = animation;
    score->Init();
    // Drops whatever was recorded up to here, so the list below holds only the calls caused by the
    // score change.
    animation->ClearCalls();
    context->matchData->AddScore(10);
    // The order matters: Stop first lets Play start the clip from the beginning even if it is
    // still running from an earlier score.
    EXPECT_EQ(animation->calls(), (std::vector<std::string>{"Stop()", "Play()"}));
}

TEST_F(SceneComponentsTest, ParticlePlayerPlaysOnlyTheNamedSystem) {
    auto* player = engine::GameObject::Create("Effects")->AddComponent<ParticleSystemPlayer>();
    for (const char* name : {"Spark", "Smoke"})
        player->_particleSystems.emplace_back(
            engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>());
    player->Play("Smoke");
    EXPECT_TRUE(player->_particleSystems[0]->isStopped());
    EXPECT_TRUE(player->_particleSystems[1]->isPlaying());
    // A name that matches nothing still stops the rest, so Smoke, playing until now, ends up
    // stopped too.
    player->Play("Nothing");
    for (const auto& system : player->_particleSystems)
        EXPECT_TRUE(system->isStopped());
}

TEST_F(SceneComponentsTest, AutoStartLoadsAfterWarmUpAndStartsWhenReady) {
    struct Case {
        bool autoLoad;
        const char* state;
    };
    for (const Case& c : {Case{true, GameEvent::GAME_START}, Case{false, ""}}) {
        // This runs on both passes, so Shutdown is also called on a context that has already been
        // shut down.
        context->Shutdown();
        auto fresh = std::make_shared<RhythmContext>(config);
        engine::GameObject* object = engine::GameObject::Create("Scene");
        object->SetActive(false);
        object->AddComponent<TemplatePool>(fresh);
        auto* autoStart = object->AddComponent<CVCSongAutoStart>(fresh);
        autoStart->autoLoad = c.autoLoad;
        autoStart->autoStart = true;
        autoStart->_songJson = std::make_shared<engine::TextAsset>("chart", kOneNoteChart);
        auto* driver = object->AddComponent<rhythm_test::TestGame>(fresh);
        object->SetActive(true);
        Step(10);
        // With autoLoad on, the steps above are enough to load the chart and start the game. With
        // it off, the state stays empty although autoStart is set, because there is no song to
        // start.
        EXPECT_EQ(fresh->GameState(), c.state) << c.autoLoad;
        if (!c.autoLoad) {
            // autoStart also applies to a song set up by hand: one Step after SetupSong the game
            // has started.
            driver->SetupSong(kOneNoteChart, nullptr);
            Step();
            EXPECT_EQ(fresh->GameState(), GameEvent::GAME_START);
        }
        // Each case removes its context and scene object before the next builds its own, so
        // components of the first case do not run during the second.
        fresh->Shutdown();
        engine::Object::Destroy(object);
        Step();
    }
}

}  // namespace
