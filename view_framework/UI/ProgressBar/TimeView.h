#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Text.h"

namespace Keltonar::Vantrel {

// A duration text (days and hours down to seconds) that can count down once per second of real time.
// Counting runs only after StartCountingDown, and OnZero is raised once, when the count reaches zero;
// the view then stops until it is started again.
class TimeView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> text;
    std::string DayFormat = "{0}d {1}h";
    std::string HourFormat = "{0}h {1}m";
    std::string MinuteFormat = "{0}m {1}s";
    std::string SecondFormat = "{0}s";
    float timeScale = 1.0f;
    // The seconds left; below 0 the view does not count.
    int32_t lastSeconds = -1;
    float lastAccSecond = 0.0f;
    // Real time since start-up when the application was paused.
    std::optional<float> timeAtPause;
    engine::Event<> OnZero;

    void StartCountingDown(int32_t seconds);
    void SetFixedValue(int32_t seconds);
    void Stop();
    void UpdateValue();
    void UpdateValue(int32_t value);
    // The duration text of value with this view's formats.
    std::string FormatValue(int32_t value) const;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    bool counting() const { return lastSeconds >= 0; }
    void ReachZero();
};

}  // namespace Keltonar::Vantrel
