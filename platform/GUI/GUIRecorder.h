#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/GUI/EventType.h"
#include "platform/GUI/GUIDrawnItem.h"
#include "platform/GUI/GUILayoutOption.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/GUI/IGUIDrawer.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace engine {

// The machinery behind GUI and GUILayout. Each frame it runs a Layout pass over the registered drawers,
// resolves every control's rect from what that pass recorded, then (after any click's MouseUp pass and its
// fresh Layout) a Repaint pass that hands the same controls their rects and records them as drawn items.
// Buffers are kept between frames, so a steady overlay allocates nothing.
class GUIRecorder {
public:
    using Kind = GUIDrawnItem::Kind;

    static GUIRecorder& Instance();

    void AddDrawer(IGUIDrawer* drawer, Behaviour* owner);
    void RemoveDrawer(const IGUIDrawer* drawer);
    void QueueClick(std::string_view label);
    void RunFrame();
    void Reset();

    // The calls behind GUILayout and GUI; outside a pass they log an error and do nothing.
    void BeginGroup(Kind kind, const GUIStyle& style, std::span<const GUILayoutOption> options);
    void BeginArea(const Rect& rect, const GUIStyle& style);
    Vector2 BeginScrollView(Vector2 position, std::span<const GUILayoutOption> options);
    void EndGroup(Kind kind);
    // A control placed by the layout; true when it is a button clicked in this pass.
    bool Control(Kind kind, std::string_view text, const GUIStyle& style,
                 std::span<const GUILayoutOption> options);
    void Space(float pixels);
    // A control at a fixed rect inside the enclosing area; true when it is a button clicked in this pass.
    bool FixedControl(Kind kind, const Rect& rect, std::string_view text, const GUIStyle& style);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    std::span<const GUIDrawnItem> drawnItems() const { return {_items.data(), _itemCount}; }

private:
    struct Drawer {
        IGUIDrawer* drawer = nullptr;
        Ref<Behaviour> owner;
        bool owned = false;
        // This frame's layout nodes of the drawer: [root, end); root -1 when it was not laid out.
        int32_t root = -1;
        int32_t end = -1;
        // Its OnGUI threw in this frame, and that was logged.
        bool threw = false;
    };

    struct Node {
        Kind kind = Kind::Vertical;
        std::string text;
        GUIStyle style;
        int32_t parent = -1;
        int32_t firstChild = -1;
        int32_t lastChild = -1;
        int32_t next = -1;
        // Placed at `given` inside the enclosing area instead of by the layout (areas, fixed controls).
        bool fixed = false;
        Rect given;
        float pixels = 0.0f;
        float fixedWidth = -1.0f;
        float fixedHeight = -1.0f;
        float minWidth = 0.0f;
        float maxWidth = 0.0f;
        float minHeight = 0.0f;
        float maxHeight = 0.0f;
        // -1 unset, 0 no, 1 yes.
        int8_t expandWidth = -1;
        Vector2 scroll{0.0f, 0.0f};
        float contentWidth = 0.0f;
        float contentHeight = 0.0f;
        Rect rect;
        Rect clip;
    };

    struct Open {
        Kind kind;
        int32_t node;
        int32_t item;
    };

    GUIRecorder() = default;

    bool InPass(const char* call);
    void Pass(EventType type);
    bool Active(Drawer& drawer) const;
    int32_t Record(Kind kind, std::string_view text, const GUIStyle& style,
                   std::span<const GUILayoutOption> options);
    int32_t Take(Kind kind);
    int32_t AddItem(Kind kind, int32_t node);
    void Push(Kind kind, int32_t node);
    void CloseAll();
    bool TakeClick(Kind kind, std::string_view text);

    // Layout resolution.
    bool InLayout(const Node& node) const { return !node.fixed; }
    bool Expands(const Node& node) const;
    float NaturalWidth(int32_t index) const;
    float ClampWidth(const Node& node, float width) const;
    void ResolveWidths(int32_t index);
    void ResolveHeights(int32_t index);
    void Place(int32_t index, Vector2 areaOrigin);

    std::vector<Drawer> _drawers;
    std::vector<Node> _nodes;
    size_t _nodeCount = 0;
    std::vector<Open> _stack;
    std::vector<GUIDrawnItem> _items;
    size_t _itemCount = 0;
    std::vector<std::string> _clicks;
    std::vector<std::string> _frameClicks;

    EventType _pass = EventType::Ignore;
    size_t _frameDrawers = 0;
    size_t _drawer = 0;
    int32_t _cursor = 0;
    bool _logErrors = false;
    bool _mismatchLogged = false;
    std::string_view _click;
    bool _clickTaken = false;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
