#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/GUI/GUIDrawerRegistration.h"
#include "platform/GUI/IGUIDrawer.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Camera.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Rhythm {
class IInputHandler;
}  // namespace Rhythm

namespace Match {

// Recognises swipes that start anywhere on the playfield surface it sits on. Each pointer's gesture, from
// press to release, hands at most one swipe record to the swipe tile nearest in time whose on-screen position
// lies near the gesture's path: a gesture that goes the tile's way counts when shorter and farther from it
// than one that does not (which the tile then judges a miss). Distances are screen pixels.
class GlobalSwipeInputManager : public Rhythm::RhythmBehaviour,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler,
                                public engine::IGUIDrawer {
public:
    struct SwipeData {
        engine::Vector2 startScreenPos{0, 0};
        engine::Vector2 currentScreenPos{0, 0};
        // Once set, the gesture hands out nothing more.
        bool swipeTriggered = false;
        // Note indices this gesture already handed a swipe.
        std::set<int32_t> processedTiles;
    };

    // One text line of the on-screen gesture panel, at y pixels below the panel's top.
    struct DebugLine {
        std::string text;
        float y = 0;
        int32_t fontSize = 0;
        bool bold = false;
        engine::Color color{1, 1, 1, 1};
    };
    // The on-screen gesture panel as an immediate-mode GUI draws it.
    struct DebugPanel {
        engine::Rect area;
        engine::Color background{0, 0, 0, 0.7f};
        std::vector<DebugLine> lines;
    };
    // A triggered gesture's path in world space, for the scene view.
    struct DebugPath {
        std::vector<engine::Vector3> points;
        engine::Color color;
        float sphereRadius = 0.5f;
    };

    float correctDirectionMinDistance = 30;
    float wrongDirectionMinDistance = 80;
    // Also the path's sampling scale.
    float correctDirectionRadius = 150;
    float wrongDirectionRadius = 50;
    // Seconds either side of now.
    float maxTimeDistanceThreshold = 1.5f;
    // The scene's main camera when unset at start.
    engine::Ref<engine::Camera> mainCamera;
    bool debugDraw = false;
    bool debugShowData = false;

    int32_t ActiveSwipesCount() const { return static_cast<int32_t>(_activeSwipes.size()); }
    const std::map<int32_t, SwipeData>& activeSwipes() const { return _activeSwipes; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void ProcessSwipeOnTiles(uint8_t direction, SwipeData& swipeData, float swipeDistance);
    // Points from start to end, at most half the correct-direction radius apart, both ends included.
    std::vector<engine::Vector2> GetSwipePath(engine::Vector2 start, engine::Vector2 end) const;
    bool IsTileInSwipePath(const Rhythm::TileContext& tile, const std::vector<engine::Vector2>& path,
                           float radius) const;
    bool IsTileTouchable(const Rhythm::TileContext& tile) const;
    // The zero vector without a view.
    static engine::Vector3 GetTileWorldPosition(const Rhythm::TileContext& tile);
    // Whether a live swipe tile that wants this direction lies within the correct-direction radius of the
    // point.
    bool HasTileMatchingDirection(uint8_t direction, engine::Vector2 startScreenPos) const;

    void LogActiveSwipes() const;
    // Empty unless the application plays and debugShowData is set.
    DebugPanel GetDebugPanel() const;
    // The triggered gestures, while the application plays and debugDraw is set. The engine has no scene
    // view to draw them in, so they stay data for tools.
    std::vector<DebugPath> GetDebugPaths() const;
    // Draws the gesture panel with the GUI, when there is one to show.
    void OnGUI() override;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Candidate {
        float timeDistance;
        Rhythm::TileContext* tile;
        Rhythm::IInputHandler* handler;
    };
    // A gesture's screen movement so far.
    struct Movement {
        engine::Vector2 delta;
        uint8_t direction;
        float distance;
    };

    static Movement Measure(const SwipeData& swipe);
    void FillSwipePath(engine::Vector2 start, engine::Vector2 end, std::vector<engine::Vector2>& path) const;
    // The view as a swipe tile's input handler; none for a view of another kind.
    static Rhythm::IInputHandler* SwipeHandlerOf(const Rhythm::TileContext& tile);

    std::map<int32_t, SwipeData> _activeSwipes;
    // Reused between drag events.
    std::vector<engine::Vector2> _path;
    std::vector<Candidate> _candidates;
    engine::GUIDrawerRegistration _guiRegistration;
};

}  // namespace Match
