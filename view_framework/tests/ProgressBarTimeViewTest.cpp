/*
 * Checks the countdown text and the progress bar by stepping whole frames of a fixed test clock,
 * 60 to the second, and reading what the UI components then show. The timer tests share a counter
 * of OnZero calls, because the text alone can't tell one second left from none. PauseFor plays a
 * loss of focus with or without a pause, to compare caught-up time with time counted by frames.
 * The bar test runs once per fill kind and reads the result from the property that kind uses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Loop/Clock.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"
#include "view_framework/UI/ProgressBar/TimeView.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

constexpr int Second = 60;  // frames at the test clock

class TimeViewTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto* go = engine::GameObject::Create("Timer");
        text = go->AddComponent<engine::ui::Text>();
        view = go->AddComponent<TimeView>();
        view->text = text;
        // The counter adds up over a whole test, so a test that runs several countdowns has to
        // reset it or expect the sum.
        view->OnZero += engine::Delegate<>::Owned(this, [this] { ++zeros; });
    }

    // The application loses focus for `seconds`, paused or not, while the host keeps stepping.
    static void PauseFor(int seconds, bool paused = true) {
        engine::Application::SetPaused(paused);
        engine::Application::SetFocused(false);
        // The frames go by between the two changes of state, so a pause of 30 s is 1800 frames.
        Step(seconds * Second);
        engine::Application::SetPaused(false);
        engine::Application::SetFocused(true);
    }

    engine::ui::Text* text = nullptr;
    TimeView* view = nullptr;
    int zeros = 0;
};

// The text keeps the two largest units and drops the rest: 90061 is 1 day, 1 hour, 1 minute and 1
// second and reads "1d 1h". Values on both sides of each unit's limit are covered, and 0 reads
// "1s".
TEST_F(TimeViewTest, DurationTexts) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {90061, "1d 1h"}, {86400, "1d 0h"},  {86399, "23h 59m"}, {7325, "2h 2m"},
        {3600, "1h 0m"},  {3599, "59m 59s"}, {125, "2m 5s"},     {60, "1m 0s"},
        {59, "59s"},      {1, "1s"},         {0, "1s"},
    };
    for (const auto& c : cases) {
        view->SetFixedValue(c.value);
        EXPECT_EQ(text->text(), c.text) << c.value;
    }
    // 200000 s is 2 days and about 7.5 hours; the format has no second placeholder, so the hours
    // don't appear.
    view->DayFormat = "{0} days";
    view->UpdateValue(200000);
    EXPECT_EQ(text->text(), "2 days");
}

TEST_F(TimeViewTest, CountsDownOncePerSecondAndRaisesZeroOnce) {
    view->StartCountingDown(3600);
    EXPECT_EQ(text->text(), "1h 0m");
    Step(Second);
    EXPECT_EQ(text->text(), "59m 59s");

    // Starting again replaces the running hour; no Stop is needed between.
    view->StartCountingDown(2);
    EXPECT_EQ(text->text(), "2s");
    Step(Second);
    EXPECT_EQ(text->text(), "1s");
    EXPECT_EQ(zeros, 0);
    Step(Second);
    // The text is the same as a second ago, so the raised event is what marks the end.
    EXPECT_EQ(text->text(), "1s");
    EXPECT_EQ(zeros, 1);
    Step(5 * Second);
    EXPECT_EQ(zeros, 1);
    EXPECT_EQ(view->lastSeconds, -1);
}

TEST_F(TimeViewTest, HandlerThatRestartsKeepsCounting) {
    // Added after the fixture's counter, so zeros already includes the current raise: restarts
    // follow the first and second, and the third ends the chain. In the other order there would be
    // four raises. The restart comes from inside the raise, so it must outlast the rest of that
    // update.
    view->OnZero += engine::Delegate<>::Owned(view, [this] {
        if (zeros < 3) view->StartCountingDown(1);
    });
    view->StartCountingDown(1);
    Step(10 * Second);
    EXPECT_EQ(zeros, 3);
}

TEST_F(TimeViewTest, IdleStoppedAndFixedViewsNeverRaise) {
    Step(3 * Second);
    EXPECT_EQ(zeros, 0);

    view->StartCountingDown(5);
    Step(Second);
    view->Stop();
    Step(10 * Second);
    EXPECT_EQ(text->text(), "4s");
    // The stopped view had 4 s left, so a pause still being caught up would pass zero here and
    // show in the count at the end.
    PauseFor(30);

    view->SetFixedValue(2);
    Step(10 * Second);
    EXPECT_EQ(text->text(), "2s");
    EXPECT_EQ(zeros, 0);
}

TEST_F(TimeViewTest, TimeScaleAndLongFramesCountOneSecondPerFrame) {
    view->timeScale = 2.0f;
    view->StartCountingDown(10);
    // At double speed 10 s last 300 frames. The checks stand at 295 and 305, which leaves room for
    // rounding in the summed frame times.
    Step(5 * Second - 5);
    EXPECT_EQ(zeros, 0);
    Step(10);
    EXPECT_EQ(zeros, 1);

    view->timeScale = 1.0f;
    view->StartCountingDown(3);
    // A frame now lasts 2.5 s, yet each one takes a single second off: 3, then 2, then 1.
    engine::PlayerLoop::SetClock(std::make_unique<engine::FixedClock>(2.5));
    Step();
    EXPECT_EQ(view->lastSeconds, 2);
    Step();
    EXPECT_EQ(view->lastSeconds, 1);
}

TEST_F(TimeViewTest, CatchesUpAfterAPause) {
    const struct {
        int pause;
        bool paused;  // false: only the focus goes, and the frames count as usual
        const char* text;
        int zeros;
    } cases[] = {
        {30, true, "1m 10s", 0}, {200, true, "1s", 1}, {100, true, "1s", 1}, {30, false, "1m 10s", 0}};
    for (const auto& c : cases) {
        zeros = 0;
        view->StartCountingDown(100);
        PauseFor(c.pause, c.paused);
        EXPECT_EQ(text->text(), c.text) << c.pause << " " << c.paused;
        EXPECT_EQ(zeros, c.zeros) << c.pause << " " << c.paused;
        // A finished countdown must not raise again after the return, and one with 70 s left is
        // still far from its end.
        Step(3 * Second);
        EXPECT_EQ(zeros, c.zeros) << c.pause << " " << c.paused;
    }
}

class ProgressBarTest : public FrameworkTest, public ::testing::WithParamInterface<engine::ui::Image::Type> {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto* go = engine::GameObject::Create("Bar");
        go->AddComponent<engine::RectTransform>();
        bar = go->AddComponent<ProgressBar>();
        auto* fillObject = engine::GameObject::Create("Fill", go->transform());
        fillRect = fillObject->AddComponent<engine::RectTransform>();
        // A height other than 1 lets the test see that setting the fraction changes only the x
        // anchor.
        fillRect->setAnchorMax({1.0f, 0.75f});
        fill = fillObject->AddComponent<engine::ui::Image>();
        fill->setType(GetParam());
        bar->fill = fill;
    }

    // What the bar shows, read from the engine's side.
    float Shown() const {
        // A Filled image shows its fraction as fill amount; the other kind is stretched by its
        // right anchor.
        return GetParam() == engine::ui::Image::Type::Filled ? fill->fillAmount() : fillRect->anchorMax().x;
    }

    ProgressBar* bar = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::RectTransform* fillRect = nullptr;
};

TEST_P(ProgressBarTest, SetsAndAnimatesTheFraction) {
    bar->SetPercentage(0.25f);
    EXPECT_FLOAT_EQ(Shown(), 0.25f);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 0.25f);
    EXPECT_FLOAT_EQ(fillRect->anchorMax().y, 0.75f);

    bar->AnimatePercentage(1.0f, 2.0f);
    // Near half time one frame moves the bar by about 0.007, so the tolerance of 0.02 covers the
    // extra frame.
    Step(Second + 1);
    // Ease-out sine at half time: 0.25 + 0.75 * sin(pi / 4).
    EXPECT_NEAR(Shown(), 0.25f + 0.75f * 0.7071f, 0.02f);
    Step(Second + 1);
    EXPECT_FLOAT_EQ(Shown(), 1.0f);

    bar->AnimatePercentage(0.0f, 2.0f);
    Step(Second);
    // Set halfway through an animation towards 0. The two seconds that follow would carry the bar
    // to 0 if setting a value didn't end the animation.
    bar->SetPercentage(0.5f);
    Step(2 * Second);
    EXPECT_FLOAT_EQ(Shown(), 0.5f);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FillKinds, ProgressBarTest,
                         ::testing::Values(engine::ui::Image::Type::Filled, engine::ui::Image::Type::Simple),
                         [](const auto& info) {
                             // Puts the fill kind into the test name in place of an index, so a
                             // failure says which kind broke.
                             return std::string(info.param == engine::ui::Image::Type::Filled ? "Filled"
                                                                                              : "Simple");
                         });

}  // namespace
}  // namespace Keltonar::Vantrel::testing
