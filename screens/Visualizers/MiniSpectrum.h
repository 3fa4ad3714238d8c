#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"

namespace Fretvale::UI::Elements::Basic {

// A fake spectrum: canvas bars moving between random heights, no audio.
class MiniSpectrum final : public engine::Behaviour {
public:
    struct BarState {
        engine::Ref<engine::RectTransform> Bar;
        bool GoingUp = false;
        float FromHeight = 0;
        float ToHeight = 0;
        float Acct = 0;
        float Seconds = 0;
    };

    // Each end's random overshoot, in height units.
    static constexpr float EndJitter = 0.1f;

    std::vector<engine::Ref<engine::RectTransform>> _bars;
    float _minHeight = 10;
    float _maxHeight = 60;
    float _seconds = 0.5f;
    std::vector<BarState> _barStates;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Restart();
    float Range() const { return _maxHeight - _minHeight; }
    static void SetHeight(engine::RectTransform& bar, float height);
};

}  // namespace Fretvale::UI::Elements::Basic
