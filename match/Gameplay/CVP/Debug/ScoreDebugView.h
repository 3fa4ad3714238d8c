#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/Gameplay/CVP/Debug/DebugOverlayLine.h"
#include "platform/GUI/GUIDrawerRegistration.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/GUI/IGUIDrawer.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Match {

class CVPMatchData;

// A scrolling text panel over the right edge of the screen for testers: the chart's maximum score, the
// player's score breakdown and every bot's score. Drawn only while the debug panel's score switch is on.
class ScoreDebugView : public Rhythm::RhythmBehaviour, public engine::IGUIDrawer {
public:
    // The sizes of one drawing pass, from the screen in pixels; every scaled size rounds halves to even.
    struct Metrics {
        // Screen height / 1080, kept within [0.7, 1.5].
        float scale = 1;
        int32_t boxPadding = 0;
        int32_t boxMargin = 5;
        int32_t labelFontSize = 0;
        int32_t headerFontSize = 0;
        engine::Rect area;
        int32_t headerSpace = 0;
        float scrollHeight = 0;
        int32_t sectionSpace = 0;

        bool operator==(const Metrics&) const = default;
    };

    ScoreDebugView() = default;
    explicit ScoreDebugView(std::shared_ptr<Rhythm::RhythmContext> context)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    static Metrics ComputeMetrics(float screenWidth, float screenHeight);

    // The sections' lines; a null match data is a match without CVPMatchData.
    static std::vector<DebugOverlayLine> MaxScoreSection(const CVPMatchData* data);
    static std::vector<DebugOverlayLine> PlayerSection(const CVPMatchData* data);
    static std::vector<DebugOverlayLine> BotSection(const CVPMatchData* data);
    // Offered for a ranking view; not part of the panel.
    static std::vector<DebugOverlayLine> RankingsSection(CVPMatchData* data);

    // The debug panel, its data and the score switch exist and are on, and the component has a context.
    bool ShouldDraw() const;
    // The match's scoring state; none when the match data is missing or of another kind.
    std::shared_ptr<CVPMatchData> MatchData() const;

    // One GUI pass: the panel, when it should be drawn.
    void OnGUI() override;

    engine::Vector2 scrollPosition() const { return _scrollPosition; }
    // As the last drawing pass built it; the default style before any pass drew.
    const engine::GUIStyle& labelStyle() const { return _labelStyle; }

protected:
    void Awake() override;

private:
    void InitializeStyles(const Metrics& metrics);
    void DrawLines(const std::vector<DebugOverlayLine>& lines) const;

    engine::Vector2 _scrollPosition{0, 0};
    engine::GUIStyle _boxStyle;
    engine::GUIStyle _labelStyle;
    engine::GUIStyle _headerStyle;
    engine::GUIStyle _playerLabelStyle;
    engine::GUIStyle _botLabelStyle;
    engine::GUIDrawerRegistration _guiRegistration;
};

}  // namespace Match
