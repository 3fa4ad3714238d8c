#pragma once

#include <cstdint>
#include <vector>

#include "match/Gameplay/CVP/Debug/DebugOverlayLine.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/GUI/GUIDrawerRegistration.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/GUI/IGUIDrawer.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace Match {

// A developer overlay over any screen: the bot matchmaking's inputs for the current player (progression,
// the match rule of the player's level, the place in the rule's bot scenario or, once it is used up, the
// streak-based choice) and buttons that change the progression to try the rules. Hidden until shown.
class BotMatchmakingDebugView : public engine::Behaviour, public engine::IGUIDrawer {
public:
    // The sizes of one drawing pass, from the screen in pixels; every scaled size rounds halves to even.
    struct Metrics {
        // The styles' scale, screen height / 1080 within [0.7, 1.5].
        float styleScale = 1;
        // The layout's scale, the same within [0.7, 2.0].
        float layoutScale = 1;
        int32_t boxPadding = 0;
        int32_t boxMargin = 5;
        int32_t labelFontSize = 0;
        int32_t headerFontSize = 0;
        int32_t buttonFontSize = 0;
        int32_t buttonPaddingHorizontal = 0;
        int32_t buttonPaddingVertical = 0;
        engine::Rect area;
        int32_t headerSpace = 0;
        float scrollHeight = 0;
        int32_t sectionSpace = 0;
        // Before the close button, and around the test buttons' rows.
        int32_t smallSpace = 0;
        int32_t closeButtonHeight = 0;
        int32_t testButtonHeight = 0;

        bool operator==(const Metrics&) const = default;
    };

    // The single overlay; created, kept across scene loads, when there is none.
    static BotMatchmakingDebugView* Instance();
    // Lets the debug panel switch this overlay.
    static void InstallDebugPanelHook();

    static Metrics ComputeMetrics(float screenWidth, float screenHeight);

    bool isVisible() const { return _isVisible; }
    bool stylesInitialized() const { return _stylesInitialized; }
    void SetVisible(bool visible);
    void Toggle();

    // The sections' lines, read anew from the profile, the live content and the matchmaking.
    static std::vector<DebugOverlayLine> ProgressionInfoLines();
    static std::vector<DebugOverlayLine> MatchRuleInfoLines();
    static std::vector<DebugOverlayLine> BotScenarioInfoLines();

    // One GUI pass: the panel, while visible.
    void OnGUI() override;
    // Builds the styles for the current screen.
    void InitializeStyles();
    void DrawProgressionInfo() const;
    void DrawMatchRuleInfo() const;
    void DrawBotScenarioInfo() const;
    void DrawTestButtons(float scaleFactor);

    // Test actions on the player's progression; nothing without a profile.
    void SimulateWin();
    void SimulateLoss();
    void ResetStreaks();
    void IncrementGameEndCount();

    engine::Vector2 scrollPosition() const { return _scrollPosition; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawLines(const std::vector<DebugOverlayLine>& lines) const;

    static inline engine::Ref<BotMatchmakingDebugView> _instance;
    bool _isVisible = false;
    engine::Vector2 _scrollPosition{0, 0};
    engine::GUIStyle _boxStyle;
    engine::GUIStyle _labelStyle;
    engine::GUIStyle _headerStyle;
    engine::GUIStyle _buttonStyle;
    bool _stylesInitialized = false;
    engine::GUIDrawerRegistration _guiRegistration;
};

}  // namespace Match
