#include "view_framework/UI/ProgressBar/TimeView.h"

#include <algorithm>
#include <cmath>

#include "platform/Loop/Time.h"
#include "platform/Util/Format.h"

namespace Keltonar::Vantrel {

namespace {

// Float frame times of a whole second may sum to just under 1; the frame waits allow the same slack.
constexpr float SecondSlack = 1e-5f;

}  // namespace

void TimeView::StartCountingDown(int32_t seconds) {
    lastSeconds = seconds;
    lastAccSecond = 0.0f;
    if (seconds >= 0) UpdateValue(seconds);
}

void TimeView::SetFixedValue(int32_t seconds) {
    StartCountingDown(seconds);
    Stop();
}

void TimeView::Stop() {
    lastSeconds = -1;
}

void TimeView::UpdateValue() {
    if (lastSeconds >= 0) UpdateValue(lastSeconds);
}

void TimeView::UpdateValue(int32_t value) {
    if (text) text->setText(FormatValue(value));
}

std::string TimeView::FormatValue(int32_t value) const {
    if (value >= 86400) return engine::Format::String(DayFormat, value / 86400, (value % 86400) / 3600);
    if (value >= 3600) return engine::Format::String(HourFormat, value / 3600, (value % 3600) / 60);
    if (value >= 60) return engine::Format::String(MinuteFormat, value / 60, value % 60);
    return engine::Format::String(SecondFormat, std::max(value, 1));
}

void TimeView::Update() {
    // While paused the host may keep stepping frames; the catch-up on focus accounts for that time.
    if (!counting() || timeAtPause) return;
    lastAccSecond += engine::Time::unscaledDeltaTime() * timeScale;
    if (lastAccSecond < 1.0f - SecondSlack) return;
    --lastSeconds;
    lastAccSecond -= 1.0f;
    if (lastSeconds > 0) {
        UpdateValue(lastSeconds);
        return;
    }
    ReachZero();
}

void TimeView::OnApplicationPause(bool paused) {
    if (paused) timeAtPause = engine::Time::realtimeSinceStartup();
}

void TimeView::OnApplicationFocus(bool focused) {
    if (!focused || !timeAtPause) return;
    const float pausedFor = engine::Time::realtimeSinceStartup() - *timeAtPause;
    timeAtPause.reset();
    if (!counting()) return;
    lastAccSecond += pausedFor;
    const auto whole = static_cast<int32_t>(std::floor(lastAccSecond + SecondSlack));
    lastSeconds -= whole;
    if (lastSeconds > 0) {
        lastAccSecond -= static_cast<float>(whole);
        UpdateValue(lastSeconds);
        return;
    }
    ReachZero();
}

void TimeView::ReachZero() {
    // Stopped before raising, so a handler that restarts the count keeps its restart.
    lastSeconds = -1;
    lastAccSecond = 0.0f;
    UpdateValue(0);
    OnZero.Invoke();
}

}  // namespace Keltonar::Vantrel
