/*
 * Runs the GUI frame: calls the drawers' OnGUI once per pass and turns their calls into positioned
 * items. The Layout pass records a tree of nodes, then sizes and places it; the MouseUp and
 * Repaint passes walk the same nodes in order with a cursor, so OnGUI has to make the same calls
 * each time. The stack of open groups gives each new node or item its parent. Nodes and items
 * refer to each other by index, because their vectors can reallocate while they grow.
 */
#include "platform/GUI/GUIRecorder.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/App/Screen.h"
#include "platform/GUI/GUIEvent.h"
#include "platform/Log/Debug.h"

namespace engine {
namespace {

// The default maximum size: taking the minimum with it leaves a size unchanged.
constexpr float kUnbounded = std::numeric_limits<float>::max();

// These names also complete the "Begin" and "End" in the error messages. With no default case, a
// compiler can warn when a new kind has no name.
const char* KindName(GUIDrawnItem::Kind kind) {
    switch (kind) {
        case GUIDrawnItem::Kind::Area:
            return "Area";
        case GUIDrawnItem::Kind::Vertical:
            return "Vertical";
        case GUIDrawnItem::Kind::Horizontal:
            return "Horizontal";
        case GUIDrawnItem::Kind::ScrollView:
            return "ScrollView";
        case GUIDrawnItem::Kind::Label:
            return "Label";
        case GUIDrawnItem::Kind::Button:
            return "Button";
        case GUIDrawnItem::Kind::Box:
            return "Box";
        case GUIDrawnItem::Kind::Space:
            return "Space";
    }
    return "?";
}

// The kinds that hold children; the layout functions recurse into these only.
bool IsGroup(GUIDrawnItem::Kind kind) {
    return kind == GUIDrawnItem::Kind::Area || kind == GUIDrawnItem::Kind::Vertical ||
           kind == GUIDrawnItem::Kind::Horizontal || kind == GUIDrawnItem::Kind::ScrollView;
}

// Rects that do not meet give an empty rect, never a negative size: x ranges 0..10 and 20..30 give
// xMin 20 and xMax max(20, 10) = 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The gap between neighbours with margins 4 and 10 is 10, not 14.
float Margin(float a, float b) {
    return std::max(a, b);
}

}  // namespace

GUIRecorder& GUIRecorder::Instance() {
    static GUIRecorder recorder;
    return recorder;
}

void GUIRecorder::AddDrawer(IGUIDrawer* drawer, Behaviour* owner) {
    if (!drawer) return;
    const auto found = std::find_if(_drawers.begin(), _drawers.end(),
                                    [drawer](const Drawer& entry) { return entry.drawer == drawer; });
    // A drawer already in the list keeps its place, and so its turn in the drawing order.
    Drawer& entry = found != _drawers.end() ? *found : _drawers.emplace_back();
    entry.drawer = drawer;
    entry.owner = owner;
    // Kept apart from the owner, so that Active can tell an owner that has gone from one that was
    // never given.
    entry.owned = owner != nullptr;
}

void GUIRecorder::RemoveDrawer(const IGUIDrawer* drawer) {
    // Only unhooked here: a frame under way may still be walking the list.
    for (Drawer& entry : _drawers)
        if (entry.drawer == drawer) entry.drawer = nullptr;
}

void GUIRecorder::QueueClick(std::string_view label) {
    _clicks.emplace_back(label);
}

void GUIRecorder::Reset() {
    _drawers.clear();
    // Only the counts go back to zero; the node and item slots stay allocated for reuse.
    _nodeCount = 0;
    _stack.clear();
    _itemCount = 0;
    _clicks.clear();
    _frameClicks.clear();
    _pass = EventType::Ignore;
    _color = {1.0f, 1.0f, 1.0f, 1.0f};
}

// Asked again for each drawer in each pass, so one that is removed or disabled during a frame is
// skipped in the passes that follow.
bool GUIRecorder::Active(Drawer& drawer) const {
    if (!drawer.drawer) return false;
    if (!drawer.owned) return true;
    if (!drawer.owner) {
        // Its owner is gone, and the drawer with it: never call it again.
        drawer.drawer = nullptr;
        return false;
    }
    return drawer.owner->isActiveAndEnabled();
}

void GUIRecorder::RunFrame() {
    // Items left from the last frame still need a run after the last drawer has gone: its Repaint
    // pass empties the list.
    if (_drawers.empty() && _clicks.empty() && _itemCount == 0) return;
    // Clicks queued from inside OnGUI land in _clicks and wait for the next frame, so the list
    // walked below does not change.
    _frameClicks.swap(_clicks);
    // Drawers added during the frame wait for the next one, so every pass sees the same list.
    _frameDrawers = _drawers.size();
    for (Drawer& drawer : _drawers)
        drawer.threw = false;
    _logErrors = true;
    Pass(EventType::Layout);
    _logErrors = false;
    for (const std::string& click : _frameClicks) {
        _click = click;
        _clickTaken = false;
        Pass(EventType::MouseUp);
        if (!_clickTaken) Debug::LogWarningFormat("GUI: no button \"{}\" to click", click);
        // The click's handler may have changed what OnGUI draws, so the nodes are recorded afresh
        // before the next pass walks them. Two clicks make six passes in all: Layout, MouseUp,
        // Layout, MouseUp, Layout, Repaint.
        Pass(EventType::Layout);
    }
    _click = {};
    _frameClicks.clear();
    Pass(EventType::Repaint);
    // Removed entries are erased only now, when no pass is using an index into the list.
    std::erase_if(_drawers, [](const Drawer& entry) { return entry.drawer == nullptr; });
}

// Runs one pass over the frame's drawers. Each has its own root node covering the screen and its
// own range of nodes, from root + 1 up to end, so a mismatch in one drawer does not shift the
// next.
void GUIRecorder::Pass(EventType type) {
    GUIEvent::mutableCurrent().type = type;
    _pass = type;
    _mismatchLogged = false;
    if (type == EventType::Layout) _nodeCount = 0;
    if (type == EventType::Repaint) _itemCount = 0;
    const size_t count = std::min(_frameDrawers, _drawers.size());
    for (_drawer = 0; _drawer < count; ++_drawer) {
        Drawer& drawer = _drawers[_drawer];
        const bool active = Active(drawer);
        if (type == EventType::Layout) {
            // A drawer that is inactive in the Layout pass keeps root -1 and sits out the
            // following passes until a new Layout pass records it, even if it becomes active in
            // between.
            drawer.root = -1;
            if (!active) continue;
            // The root must find an empty stack, or it would become a child of what the previous
            // drawer left there.
            _stack.clear();
            drawer.root = Record(Kind::Area, {}, GUIStyle::none(), {});
            Node& root = _nodes[drawer.root];
            root.fixed = true;
            root.given =
                Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        } else {
            if (!active || drawer.root < 0) continue;
            _cursor = drawer.root + 1;
        }
        _stack.clear();
        // The root has item -1: it is never drawn, and controls directly under it count as top
        // level.
        _stack.push_back({Kind::Area, drawer.root, -1});
        try {
            drawer.drawer->OnGUI();
        } catch (...) {
            // Once a frame, not once a pass; a button's handler throws in the MouseUp pass only.
            if (!_drawers[_drawer].threw) Debug::LogException(std::current_exception());
            _drawers[_drawer].threw = true;
        }
        // Needed after a throw as well, which can skip the End calls.
        CloseAll();
        if (type == EventType::Layout) _drawers[_drawer].end = static_cast<int32_t>(_nodeCount);
    }
    if (type == EventType::Layout) {
        for (const Drawer& drawer : _drawers) {
            if (drawer.root < 0) continue;
            Node& root = _nodes[drawer.root];
            root.rect = root.given;
            root.clip = root.given;
            // The order matters: text heights depend on widths, and placing needs both. Widths are
            // settled from parent to child, heights from child to parent.
            ResolveWidths(drawer.root);
            ResolveHeights(drawer.root);
            Place(drawer.root, root.rect.position());
        }
    }
    _stack.clear();
    // From here on InPass refuses GUI calls until the next pass begins.
    _pass = EventType::Ignore;
    GUIEvent::mutableCurrent().type = EventType::Ignore;
}

void GUIRecorder::CloseAll() {
    // The root does not count: a stack of three entries reports two open groups.
    if (_stack.size() > 1 && _logErrors)
        Debug::LogErrorFormat("GUILayout: {} group(s) left open at the end of OnGUI (last: Begin{})",
                              _stack.size() - 1, KindName(_stack.back().kind));
    _stack.resize(1);
}

bool GUIRecorder::InPass(const char* call) {
    if (_pass != EventType::Ignore) return true;
    Debug::LogErrorFormat("GUI: {} called outside OnGUI", call);
    return false;
}

// Appends a node under the innermost open group and returns its index. Slots are reused from
// earlier passes, so every field has to be set again here; a field left out would keep the value
// of some older control.
int32_t GUIRecorder::Record(Kind kind, std::string_view text, const GUIStyle& style,
                            std::span<const GUILayoutOption> options) {
    if (_nodeCount == _nodes.size()) _nodes.emplace_back();
    const auto index = static_cast<int32_t>(_nodeCount++);
    Node& node = _nodes[index];
    node.kind = kind;
    node.text.assign(text);
    node.style = style;
    node.parent = _stack.empty() ? -1 : _stack.back().node;
    node.firstChild = node.lastChild = node.next = -1;
    node.fixed = false;
    node.given = {};
    node.pixels = 0.0f;
    // Negative means not set, for the fixed sizes and for expandWidth alike.
    node.fixedWidth = node.fixedHeight = -1.0f;
    node.minWidth = node.minHeight = 0.0f;
    node.maxWidth = node.maxHeight = kUnbounded;
    node.expandWidth = -1;
    node.scroll = {0.0f, 0.0f};
    node.contentWidth = node.contentHeight = 0.0f;
    node.rect = node.clip = {};
    // When an option is given twice, the last one wins.
    for (const GUILayoutOption& option : options) {
        switch (option.type) {
            case GUILayoutOption::Type::FixedWidth:
                // A negative width becomes 0, as it would otherwise read as not set.
                node.fixedWidth = std::max(0.0f, option.value);
                break;
            case GUILayoutOption::Type::FixedHeight:
                node.fixedHeight = std::max(0.0f, option.value);
                break;
            case GUILayoutOption::Type::MinWidth:
                node.minWidth = option.value;
                break;
            case GUILayoutOption::Type::MaxWidth:
                node.maxWidth = option.value;
                break;
            case GUILayoutOption::Type::MinHeight:
                node.minHeight = option.value;
                break;
            case GUILayoutOption::Type::MaxHeight:
                node.maxHeight = option.value;
                break;
            case GUILayoutOption::Type::ExpandWidth:
                node.expandWidth = option.value != 0.0f ? 1 : 0;
                break;
        }
    }
    if (node.parent >= 0) {
        Node& parent = _nodes[node.parent];
        // Children form a linked list in call order; lastChild makes appending possible without
        // walking it.
        if (parent.lastChild >= 0) {
            _nodes[parent.lastChild].next = index;
        } else {
            parent.firstChild = index;
        }
        parent.lastChild = index;
    }
    return index;
}

// Returns the next node the Layout pass recorded for this drawer, or -1 if its kind differs or
// none is left. Only the kind is compared, not the text.
int32_t GUIRecorder::Take(Kind kind) {
    const Drawer& drawer = _drawers[_drawer];
    if (_cursor < drawer.end && _nodes[_cursor].kind == kind) return _cursor++;
    if (!_mismatchLogged)
        Debug::LogErrorFormat(
            "GUILayout: the {} pass drew a {} where the Layout pass had none; draw the same "
            "controls in every pass",
            _pass == EventType::Repaint ? "Repaint" : "MouseUp", KindName(kind));
    _mismatchLogged = true;
    // Stepping over the node lets the rest line up again. If Layout saw Label, Button, Box and
    // this pass draws Box, Button, Box, only the first Box is lost.
    if (_cursor < drawer.end) ++_cursor;
    return -1;
}

int32_t GUIRecorder::AddItem(Kind kind, int32_t node) {
    // A control the Layout pass never saw has no rect: it is left out, and what it holds goes to the
    // enclosing group.
    if (_pass != EventType::Repaint || node < 0) return -1;
    if (_itemCount == _items.size()) _items.emplace_back();
    const auto index = static_cast<int32_t>(_itemCount++);
    GUIDrawnItem& item = _items[index];
    const Open* parent = nullptr;
    // Searches outwards for the nearest group that was drawn, passing over the root and groups
    // that had no node.
    for (auto open = _stack.rbegin(); open != _stack.rend(); ++open) {
        if (open->item >= 0) {
            parent = &*open;
            break;
        }
    }
    item.kind = kind;
    item.parent = parent ? parent->item : -1;
    item.depth = parent ? _items[parent->item].depth + 1 : 0;
    item.color = _color;
    const Node& source = _nodes[node];
    // Text, style and rect come from the Layout pass; what the Repaint call passes in is not used.
    // Only the colour is taken at drawing time.
    item.text.assign(source.text);
    item.style = source.style;
    item.rect = source.rect;
    item.clip = source.clip;
    item.visible = item.rect.Overlaps(item.clip);
    return index;
}

void GUIRecorder::Push(Kind kind, int32_t node) {
    const int32_t item = AddItem(kind, node);
    _stack.push_back({kind, node, item});
}

// The Layout pass creates the node; the others look up the one it made.
void GUIRecorder::BeginGroup(Kind kind, const GUIStyle& style, std::span<const GUILayoutOption> options) {
    if (!InPass(KindName(kind))) return;
    const int32_t node = _pass == EventType::Layout ? Record(kind, {}, style, options) : Take(kind);
    // Pushed even when node is -1, so that the matching End call still finds its Begin.
    Push(kind, node);
}

void GUIRecorder::BeginArea(const Rect& rect, const GUIStyle& style) {
    if (!InPass("BeginArea")) return;
    int32_t node = -1;
    if (_pass == EventType::Layout) {
        node = Record(Kind::Area, {}, style, {});
        // Set after Record, which clears both fields. Later passes keep this rect, whatever rect
        // they are called with.
        _nodes[node].fixed = true;
        _nodes[node].given = rect;
    } else {
        node = Take(Kind::Area);
    }
    Push(Kind::Area, node);
}

// The Layout pass returns the position unchanged, as the content has not been measured yet; later
// passes return the clamped one. With content 500 high in a view of 200, a y of 450 comes back as
// 450 and then as 300.
Vector2 GUIRecorder::BeginScrollView(Vector2 position, std::span<const GUILayoutOption> options) {
    if (!InPass("BeginScrollView")) return position;
    int32_t node = -1;
    if (_pass == EventType::Layout) {
        node = Record(Kind::ScrollView, {}, GUIStyle::none(), options);
        _nodes[node].scroll = position;
    } else {
        node = Take(Kind::ScrollView);
        // The position as the layout clamped it to the content.
        if (node >= 0) position = _nodes[node].scroll;
    }
    Push(Kind::ScrollView, node);
    return position;
}

// Closes the innermost open group of this kind together with everything opened inside it. Without
// a match the stack stays as it is.
void GUIRecorder::EndGroup(Kind kind) {
    if (!InPass(KindName(kind))) return;
    // The drawer's root (index 0) is never closed.
    auto open = std::find_if(_stack.rbegin(), _stack.rend() - 1,
                             [kind](const Open& entry) { return entry.kind == kind; });
    if (open == _stack.rend() - 1) {
        if (_logErrors)
            Debug::LogErrorFormat("GUILayout: End{0} without a matching Begin{0}", KindName(kind));
        return;
    }
    // The index of the matching entry, which becomes the new stack size. For root, Vertical,
    // Horizontal, closing Vertical gives 1: one inner group is reported and only the root stays.
    const auto keep = static_cast<size_t>(std::distance(open, _stack.rend()) - 1);
    if (keep + 1 != _stack.size() && _logErrors)
        Debug::LogErrorFormat("GUILayout: End{} closes {} group(s) still open inside it", KindName(kind),
                              _stack.size() - keep - 1);
    _stack.resize(keep);
}

// Matches on the exact text alone, so a button scrolled out of view can take the click too. The
// first match uses it up, and later buttons with the same text return false.
bool GUIRecorder::TakeClick(Kind kind, std::string_view text) {
    if (_pass != EventType::MouseUp || kind != Kind::Button || _clickTaken || text != _click) return false;
    _clickTaken = true;
    return true;
}

bool GUIRecorder::Control(Kind kind, std::string_view text, const GUIStyle& style,
                          std::span<const GUILayoutOption> options) {
    if (!InPass(KindName(kind))) return false;
    if (_pass == EventType::Layout) {
        Record(kind, text, style, options);
        return false;
    }
    // Take must run in the MouseUp pass too, although AddItem adds nothing there, because it moves
    // the cursor on.
    const int32_t node = Take(kind);
    AddItem(kind, node);
    return TakeClick(kind, text);
}

void GUIRecorder::Space(float pixels) {
    if (!InPass("Space")) return;
    if (_pass == EventType::Layout) {
        _nodes[Record(Kind::Space, {}, GUIStyle::none(), {})].pixels = pixels;
        return;
    }
    AddItem(Kind::Space, Take(Kind::Space));
}

// The control joins the tree, so it takes its turn in drawing order and its parent's clip, but its
// rect is given rather than laid out.
bool GUIRecorder::FixedControl(Kind kind, const Rect& rect, std::string_view text, const GUIStyle& style) {
    if (!InPass(KindName(kind))) return false;
    if (_pass == EventType::Layout) {
        const int32_t node = Record(kind, text, style, {});
        _nodes[node].fixed = true;
        _nodes[node].given = rect;
        return false;
    }
    AddItem(kind, Take(kind));
    return TakeClick(kind, text);
}

// An explicit ExpandWidth option overrides the defaults by kind and style.
bool GUIRecorder::Expands(const Node& node) const {
    if (node.expandWidth >= 0) return node.expandWidth == 1;
    if (IsGroup(node.kind)) return true;
    if (node.kind == Kind::Space) return false;
    return node.style.stretchWidth;
}

float GUIRecorder::ClampWidth(const Node& node, float width) const {
    if (node.fixedWidth >= 0.0f) return node.fixedWidth;
    // The maximum is applied last and beats the minimum: width 50 with minimum 80 and maximum 60
    // gives 60. A fixed width ignores both.
    return std::max(0.0f, std::min(std::max(width, node.minWidth), node.maxWidth));
}

// The width a node wants before its parent's room is considered, found from its children upwards.
// In a horizontal group, children 50 and 30 wide with side margins 4 and 10 need 4 + 50 + 10 + 30
// + 10 = 104, plus padding.
float GUIRecorder::NaturalWidth(int32_t index) const {
    const Node& node = _nodes[index];
    if (node.fixedWidth >= 0.0f) return node.fixedWidth;
    float width = 0.0f;
    if (node.kind == Kind::Space) {
        const bool horizontal = node.parent >= 0 && _nodes[node.parent].kind == Kind::Horizontal;
        width = horizontal ? node.pixels : 0.0f;
    } else if (!IsGroup(node.kind)) {
        width = node.style.CalcSize(node.text).x;
    } else {
        // -1 marks that no child has been seen yet: the first one gets its whole leading margin.
        // The same marker is used in the functions below.
        float previousMargin = -1.0f;
        for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
            const Node& c = _nodes[child];
            if (!InLayout(c)) continue;
            const float inner = NaturalWidth(child);
            if (node.kind == Kind::Horizontal) {
                const float gap = previousMargin < 0.0f
                                      ? static_cast<float>(c.style.margin.left)
                                      : Margin(previousMargin, static_cast<float>(c.style.margin.left));
                width += gap + inner;
                previousMargin = static_cast<float>(c.style.margin.right);
            } else {
                width = std::max(width, inner + static_cast<float>(c.style.margin.horizontal()));
            }
        }
        if (node.kind == Kind::Horizontal && previousMargin > 0.0f) width += previousMargin;
        width += static_cast<float>(node.style.padding.horizontal());
    }
    return ClampWidth(node, width);
}

// Shares this node's width among its children, so rect.width must already be set, by the parent
// or, for a root, by Pass.
void GUIRecorder::ResolveWidths(int32_t index) {
    Node& node = _nodes[index];
    const float inner = std::max(0.0f, node.rect.width - static_cast<float>(node.style.padding.horizontal()));
    if (node.kind == Kind::Horizontal) {
        // Fixed and natural widths first; what is left is shared by the children that expand.
        float taken = 0.0f;
        int32_t expanding = 0;
        float previousMargin = -1.0f;
        for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
            Node& c = _nodes[child];
            if (!InLayout(c)) continue;
            taken += previousMargin < 0.0f ? static_cast<float>(c.style.margin.left)
                                           : Margin(previousMargin, static_cast<float>(c.style.margin.left));
            previousMargin = static_cast<float>(c.style.margin.right);
            // A fixed width rules out expanding, even with ExpandWidth(true). The second loop has
            // to use the same test, or the shares would not match the count.
            if (c.fixedWidth < 0.0f && Expands(c)) {
                ++expanding;
                continue;
            }
            c.rect.width = NaturalWidth(child);
            taken += c.rect.width;
        }
        if (previousMargin > 0.0f) taken += previousMargin;
        // With 300 inside, one child of 100, two that expand and margins of 4 all round, 116 is
        // taken and each gets (300 - 116) / 2 = 92. Room that a MaxWidth leaves unused is not
        // handed to the others.
        const float share =
            expanding > 0 ? std::max(0.0f, inner - taken) / static_cast<float>(expanding) : 0.0f;
        for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
            Node& c = _nodes[child];
            if (InLayout(c) && c.fixedWidth < 0.0f && Expands(c)) c.rect.width = ClampWidth(c, share);
        }
    } else {
        for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
            Node& c = _nodes[child];
            if (!InLayout(c)) continue;
            const float available = std::max(0.0f, inner - static_cast<float>(c.style.margin.horizontal()));
            if (c.kind == Kind::Space) {
                c.rect.width = 0.0f;
            } else if (c.fixedWidth >= 0.0f) {
                c.rect.width = c.fixedWidth;
            } else {
                // A child that does not expand is cut to the room there is, but not below its
                // MinWidth: text 250 wide in 180 gets 180, or 200 with MinWidth 200.
                c.rect.width = Expands(c) ? ClampWidth(c, available)
                                          : std::min(NaturalWidth(child), std::max(available, c.minWidth));
            }
        }
    }
    for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
        Node& c = _nodes[child];
        if (!InLayout(c)) c.rect.width = c.given.width;
        // Only now is the child's own width final, which its children depend on.
        if (IsGroup(c.kind)) ResolveWidths(child);
    }
}

void GUIRecorder::ResolveHeights(int32_t index) {
    Node& node = _nodes[index];
    float content = 0.0f;
    float widest = 0.0f;
    float previousMargin = -1.0f;
    for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
        // Comes before the test below because areas at a fixed rect need their contents measured
        // too, though they add nothing to this node's height.
        ResolveHeights(child);
        const Node& c = _nodes[child];
        if (!InLayout(c)) continue;
        const RectOffset& margin = c.style.margin;
        widest = std::max(widest, c.rect.width + static_cast<float>(margin.horizontal()));
        if (node.kind == Kind::Horizontal) {
            // Side by side, the tallest child with its margins decides. Stacked, heights 20 and 30
            // with margins 4 and 6 add up to 4 + 20 + 6 + 30 + 6 = 66.
            content = std::max(content, c.rect.height + static_cast<float>(margin.vertical()));
            continue;
        }
        content += previousMargin < 0.0f ? static_cast<float>(margin.top)
                                         : Margin(previousMargin, static_cast<float>(margin.top));
        content += c.rect.height;
        previousMargin = static_cast<float>(margin.bottom);
    }
    if (node.kind != Kind::Horizontal && previousMargin > 0.0f) content += previousMargin;

    float height = 0.0f;
    if (node.fixed) {
        height = node.given.height;
    } else if (node.kind == Kind::Space) {
        const bool horizontal = node.parent >= 0 && _nodes[node.parent].kind == Kind::Horizontal;
        height = horizontal ? 0.0f : node.pixels;
    } else if (IsGroup(node.kind)) {
        height = content + static_cast<float>(node.style.padding.vertical());
    } else {
        height = node.style.CalcHeight(node.text, node.rect.width);
    }
    // The content size without padding; Place uses it as the limit for scrolling.
    node.contentWidth = widest;
    node.contentHeight = content;
    if (node.fixedHeight >= 0.0f) {
        height = node.fixedHeight;
    } else if (!node.fixed) {
        height = std::min(std::max(height, node.minHeight), node.maxHeight);
    }
    node.rect.height = height;
}

// Positions the children of a node whose own rect and clip are already set. areaOrigin passes
// unchanged through vertical and horizontal groups, so controls at a given rect are measured from
// the enclosing area or scroll view, not from the group.
void GUIRecorder::Place(int32_t index, Vector2 areaOrigin) {
    Node& node = _nodes[index];
    Rect childClip = node.clip;
    Vector2 origin{node.rect.x, node.rect.y};
    if (node.kind == Kind::Area) {
        // Areas and scroll views cut what their children can show; vertical and horizontal groups
        // hand their clip on as it is.
        childClip = Intersect(node.clip, node.rect);
        areaOrigin = node.rect.position();
    } else if (node.kind == Kind::ScrollView) {
        childClip = Intersect(node.clip, node.rect);
        // The caller keeps the position; the layout only keeps it within the content.
        node.scroll.x = std::clamp(node.scroll.x, 0.0f, std::max(0.0f, node.contentWidth - node.rect.width));
        node.scroll.y =
            std::clamp(node.scroll.y, 0.0f, std::max(0.0f, node.contentHeight - node.rect.height));
        // The content moves against the scroll: a view at y 50 scrolled by 300 starts its content
        // at -250, so a control given at y 400 lands at 150.
        origin -= node.scroll;
        // Fixed controls inside scroll with the content.
        areaOrigin = origin;
    }
    float cursor = node.kind == Kind::Horizontal ? origin.x + static_cast<float>(node.style.padding.left)
                                                 : origin.y + static_cast<float>(node.style.padding.top);
    float previousMargin = -1.0f;
    for (int32_t child = node.firstChild; child >= 0; child = _nodes[child].next) {
        Node& c = _nodes[child];
        c.clip = childClip;
        if (!InLayout(c)) {
            // In an area at (100, 50), a control given at (10, 10) lands at (110, 60), and the
            // cursor does not move.
            c.rect.x = areaOrigin.x + c.given.x;
            c.rect.y = areaOrigin.y + c.given.y;
        } else if (node.kind == Kind::Horizontal) {
            const auto left = static_cast<float>(c.style.margin.left);
            cursor += previousMargin < 0.0f ? left : Margin(previousMargin, left);
            c.rect.x = cursor;
            // Children of a row are aligned at the top, each below its own top margin.
            c.rect.y = origin.y + static_cast<float>(node.style.padding.top + c.style.margin.top);
            cursor += c.rect.width;
            previousMargin = static_cast<float>(c.style.margin.right);
        } else {
            const auto top = static_cast<float>(c.style.margin.top);
            cursor += previousMargin < 0.0f ? top : Margin(previousMargin, top);
            c.rect.x = origin.x + static_cast<float>(node.style.padding.left + c.style.margin.left);
            c.rect.y = cursor;
            cursor += c.rect.height;
            previousMargin = static_cast<float>(c.style.margin.bottom);
        }
        // Recursion waits until the child's position and clip are set, since its own children
        // start from them.
        if (IsGroup(c.kind)) Place(child, areaOrigin);
    }
}

}  // namespace engine
