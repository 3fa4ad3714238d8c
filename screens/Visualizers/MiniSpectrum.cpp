/*
 * Moves each bar back and forth between the two height limits. Restart gives every bar a random
 * height and direction, and Update then runs one linear stretch after another per bar, reversing
 * at each end.
 */
#include "screens/Visualizers/MiniSpectrum.h"

#include <algorithm>
#include <cmath>

#include "platform/Loop/Time.h"
#include "platform/Util/Random.h"

namespace Fretvale::UI::Elements::Basic {

void MiniSpectrum::Awake() {
    Restart();
}

void MiniSpectrum::OnEnable() {
    Restart();
}

void MiniSpectrum::SetHeight(engine::RectTransform& bar, float height) {
    bar.setSizeDelta({bar.sizeDelta().x, height});
}

void MiniSpectrum::Restart() {
    // The states run parallel to the bars, so a changed bar count needs a new array; the loop
    // below rewrites every field anyway.
    if (_barStates.size() != _bars.size()) _barStates.assign(_bars.size(), {});
    for (size_t i = 0; i < _bars.size(); ++i) {
        BarState& state = _barStates[i];
        state.Bar = _bars[i];
        const float height = engine::Random::Range(_minHeight, _maxHeight);
        if (state.Bar) SetHeight(*state.Bar, height);
        state.GoingUp = engine::Random::Range(0, 2) == 0;
        state.FromHeight = height;
        state.ToHeight = state.GoingUp ? _maxHeight : _minHeight;
        state.Acct = 0;
        state.Seconds = Range() > 0 ? _seconds * (height - _minHeight) / Range() : 0.0f;
    }
}

void MiniSpectrum::Update() {
    for (BarState& state : _barStates) {
        state.Acct += engine::Time::deltaTime();
        // A zero-length stretch ends at once.
        const float progress = state.Seconds > 0 ? state.Acct / state.Seconds : 1.0f;
        const float height =
            state.FromHeight + (state.ToHeight - state.FromHeight) * std::clamp(progress, 0.0f, 1.0f);
        if (state.Bar) SetHeight(*state.Bar, height);
        if (progress < 1) continue;
        // With the defaults, a bar that has just reached 60 turns towards 10 and takes 0.5 * 50 /
        // 50 = 0.5 s.
        const float end = state.GoingUp ? _minHeight : _maxHeight;
        state.GoingUp = !state.GoingUp;
        state.Acct = 0;
        state.Seconds = Range() > 0 ? _seconds * std::abs(end - height) / Range() : 0.0f;
        state.FromHeight = state.ToHeight;
        // The jitter moves the target but not the duration set above; the clamp keeps a target
        // near 10 between 10 and 10.1.
        state.ToHeight =
            std::clamp(end + engine::Random::Range(-EndJitter, EndJitter), _minHeight, _maxHeight);
    }
}

}  // namespace Fretvale::UI::Elements::Basic
