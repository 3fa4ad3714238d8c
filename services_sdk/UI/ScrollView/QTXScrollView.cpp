/*
 * Lays out a scroll list and gives items only to the entries that overlap the view. An update
 * request sets flags, and InternalUpdateData serves them at once or at the end of the frame: it
 * measures the view on first use, matches the entry list to the data count, then walks all
 * entries. After that, moving the content goes through CheckCriticalItems, which works from the
 * four edge indexes that the last full walk left. Rectangles are computed on demand by
 * EnsureItemRect, which also sizes the content. While an update is pending, scroll moves leave the
 * items alone, because the coming walk places them anyway.
 */
#include "services_sdk/UI/ScrollView/QTXScrollView.h"

#include <algorithm>

#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Mathf.h"
#include "services_sdk/Utils/QTXPrefabPool.h"

namespace QTX {

namespace {
constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
}  // namespace

void QTXScrollView::SetItemGetAndRecycleFunc(ItemGetFunc getFunc, ItemRecycleFunc recycleFunc) {
    if (getFunc && recycleFunc) {
        _itemGetFunc = std::move(getFunc);
        _itemRecycleFunc = std::move(recycleFunc);
        return;
    }
    _itemGetFunc = {};
    _itemRecycleFunc = {};
}

// Nothing on screen changes yet. The next update finds no count callback, takes the count as 0 and
// hides the entries.
void QTXScrollView::ResetAllDelegates() {
    _updateFunc = {};
    _itemSizeFunc = {};
    _itemCountFunc = {};
    _itemGetFunc = {};
    _itemRecycleFunc = {};
}

void QTXScrollView::UpdateData(bool immediately) {
    RequestUpdate(kUpdatePending | kRecomputeRects, immediately);
}

void QTXScrollView::UpdateDataIncrementally(bool immediately) {
    RequestUpdate(kUpdatePending, immediately);
}

void QTXScrollView::RequestUpdate(int32_t flags, bool immediately) {
    // Read before the flags are set, so several deferred requests in one frame share one routine.
    // The flags add up: an incremental request (1) joined by a full one (3) gives 3, a full
    // recompute, whichever came first.
    const bool wasPending = isUpdatePending();
    _willUpdateData |= flags;
    if (immediately) {
        InternalUpdateData();
        return;
    }
    // An inactive view runs it when it is enabled again.
    if (!wasPending && isActiveAndEnabled()) ScheduleUpdate();
}

void QTXScrollView::ScheduleUpdate() {
    // A routine stopped by a disable still looks running until its wait ends, so always start afresh.
    _scheduled.Stop();
    _scheduled = StartCoroutine([this]() -> engine::Task<void> {
        co_await engine::WaitForEndOfFrame();
        // An immediate update in the meantime has already cleared the flags, and then there is
        // nothing left to do.
        if (isUpdatePending()) InternalUpdateData();
    });
}

void QTXScrollView::OnEnable() {
    if (isUpdatePending()) ScheduleUpdate();
}

void QTXScrollView::OnDestroy() {
    if (itemTemplate) QTXPrefabPool::DestroyPooled(itemTemplate.get());
}

void QTXScrollView::InternalUpdateData() {
    // Without a content, or a rectangle to view it through, nothing can be laid out yet.
    if (!isActiveAndEnabled() || !content() || !viewRect()) {
        // Leaves the request pending so that OnEnable can schedule it, and widens it to a full
        // recompute.
        _willUpdateData |= kUpdatePending | kRecomputeRects;
        return;
    }
    if (!_initialized) InitContent();
    // The order matters: the count must be settled before the walk, which indexes the entries up
    // to _dataCount.
    CheckDataCount();
    UpdateAllItems();
    // Cleared last, because CheckDataCount reads the recompute flag, and because content moves
    // during the pass must still see an update pending and skip the edge steps.
    _willUpdateData = 0;
}

void QTXScrollView::InitContent() {
    _initialized = true;
    // The low bit of the layout value picks the axis: 1 and 5 scroll vertically, 2 and 4
    // horizontally.
    setVertical(scrollsVertically());
    setHorizontal(!scrollsVertically());
    engine::RectTransform* contentRect = content();
    // With the pivot at the top left, a resize extends the content to the right and down, so the
    // rectangles already computed stay valid.
    contentRect->setPivot(kTopLeft);
    contentRect->setAnchorMin(kTopLeft);
    contentRect->setAnchorMax(kTopLeft);
    contentRect->setAnchoredPosition({0.0f, 0.0f});
    _viewWorldCorners = viewRect()->GetWorldCorners();
    const engine::Transform* contentTransform = contentRect->transform();
    // Corners 0 and 2 are the bottom-left and top-right ones. They are taken with the content at
    // position zero, and ViewRectInContent later shifts the result by the current scroll offset.
    _rectCorners[0] = contentTransform->InverseTransformPoint(_viewWorldCorners[0]);
    _rectCorners[1] = contentTransform->InverseTransformPoint(_viewWorldCorners[2]);
    const engine::Vector2 offset = contentRect->anchoredPosition();
    _refRect = engine::Rect::MinMaxRect(_rectCorners[0].x - offset.x, _rectCorners[0].y - offset.y,
                                        _rectCorners[1].x - offset.x, _rectCorners[1].y - offset.y);
}

void QTXScrollView::CheckDataCount() {
    // A missing callback or a negative answer counts as an empty list.
    const int32_t count = _itemCountFunc ? std::max(0, _itemCountFunc()) : 0;
    const bool keep = (_willUpdateData & kRecomputeRects) == 0;
    const auto current = static_cast<int32_t>(_managedItems.size());
    if (count >= current) {
        if (!keep)
            for (auto& entry : _managedItems)
                entry.rectDirty = true;
        // Added entries start out dirty, so even an incremental update computes their rectangles,
        // while the older ones keep theirs.
        _managedItems.resize(count);
    } else {
        for (int32_t i = 0; i < count; ++i)
            if (!keep) _managedItems[i].rectDirty = true;
        // The new last entry has to be recomputed even in an incremental update, since only
        // EnsureItemRect on a dirty entry resizes the content. Going from 10 entries to 6 marks
        // entry 5, and its far edge then becomes the end of the content.
        if (count > 0) _managedItems[count - 1].rectDirty = true;
        // The list keeps its length: the entries come back dirty if the data grows again.
        for (int32_t i = count; i < current; ++i) {
            _managedItems[i].rectDirty = true;
            // UpdateAllItems stops at the new count, so items past it must be given back here or
            // they would stay on screen.
            if (_managedItems[i].item) HideItem(i);
        }
    }
    _dataCount = count;
    // No entry will size the content, so close it over the now empty list.
    if (count == 0) ResizeContent(engine::Rect());
}

engine::Vector2 QTXScrollView::ItemSize(int32_t index) const {
    if (_itemSizeFunc && index >= 0 && index <= _dataCount) return _itemSizeFunc(index);
    return defaultItemSize;
}

// Moves the top-left corner from one entry to the next. The wrapping layouts judge whether the
// next entry fits by the size of the one just placed.
void QTXScrollView::StepCorner(engine::Vector2& corner, const engine::Vector2& size) const {
    switch (layoutType) {
        case ItemLayoutType::Vertical:
            corner.y -= size.y;
            return;
        case ItemLayoutType::Horizontal:
            corner.x += size.x;
            return;
        case ItemLayoutType::VerticalThenHorizontal:
            corner.y -= size.y;
            // With a view 250 high and entries of 100, the corner goes from 0 to -100, where -200
            // still fits. The next step reaches -200, and as -300 is below -250, a new column
            // starts at y = 0. Each column holds two entries.
            if (corner.y - size.y < -_refRect.height) {
                corner.y = 0.0f;
                corner.x += size.x;
            }
            return;
        case ItemLayoutType::HorizontalThenVertical:
            corner.x += size.x;
            if (corner.x + size.x > _refRect.width) {
                corner.x = 0.0f;
                corner.y -= size.y;
            }
            return;
    }
}

// Fills in the rectangles from the nearest clean entry before the index up to the index itself.
// For vertical entries of 100 by 100 with only entry 0 known, asking for entry 2 starts at corner
// y = 0, steps to -100, gives entry 1 y-min -200 and entry 2 y-min -300. A clean entry returns at
// once, without calling the size callback or resizing the content.
void QTXScrollView::EnsureItemRect(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_managedItems.size()) || !_managedItems[index].rectDirty)
        return;
    // Entry 0 has no predecessor, so it is set directly. It also guarantees that the backward
    // search below ends on a clean entry.
    if (_managedItems[0].rectDirty) {
        const engine::Vector2 size = ItemSize(0);
        _managedItems[0].rect = engine::Rect(0.0f, -size.y, size.x, size.y);
        _managedItems[0].rectDirty = false;
    }
    int32_t clean = index;
    while (clean > 0 && _managedItems[clean].rectDirty)
        --clean;
    const engine::Rect& from = _managedItems[clean].rect;
    engine::Vector2 corner(from.xMin(), from.yMax());
    StepCorner(corner, from.size());
    for (int32_t i = clean + 1; i <= index; ++i) {
        const engine::Vector2 size = ItemSize(i);
        _managedItems[i].rect = engine::Rect(corner.x, corner.y - size.y, size.x, size.y);
        _managedItems[i].rectDirty = false;
        StepCorner(corner, size);
    }
    // Each computed entry sets the content size in turn. In the ascending walk of UpdateAllItems
    // the last dirty entry comes last and leaves the final size.
    ResizeContent(_managedItems[index].rect);
}

// The content reaches to the far edge of the entry, so the last entry can be scrolled fully into view.
void QTXScrollView::ResizeContent(const engine::Rect& rect) {
    engine::RectTransform* contentRect = content();
    if (!contentRect) return;
    using Axis = engine::RectTransform::Axis;
    switch (layoutType) {
        case ItemLayoutType::Vertical:
            // Entries go down from y = 0, so a last entry with y-min -300 needs a height of 300.
            contentRect->SetSizeWithCurrentAnchors(Axis::Vertical, -rect.yMin());
            return;
        case ItemLayoutType::Horizontal:
            contentRect->SetSizeWithCurrentAnchors(Axis::Horizontal, rect.xMax());
            return;
        case ItemLayoutType::VerticalThenHorizontal:
            contentRect->SetSizeWithCurrentAnchors(Axis::Horizontal,
                                                   engine::Mathf::Abs(rect.xMin()) + rect.width);
            // Across the scroll direction the content gets the size of the view, the same measure
            // StepCorner wraps at.
            contentRect->SetSizeWithCurrentAnchors(Axis::Vertical, _refRect.height);
            return;
        case ItemLayoutType::HorizontalThenVertical:
            contentRect->SetSizeWithCurrentAnchors(Axis::Horizontal, _refRect.width);
            contentRect->SetSizeWithCurrentAnchors(Axis::Vertical, -rect.yMin());
            return;
    }
}

// Moving the content one way moves the view the other way inside it. If _refRect starts at y =
// -250 and the content has moved up by 300, the view starts at -550.
engine::Rect QTXScrollView::ViewRectInContent() const {
    const engine::Vector2 offset = content() ? content()->anchoredPosition() : engine::Vector2(0.0f);
    return engine::Rect(_refRect.x - offset.x, _refRect.y - offset.y, _refRect.width, _refRect.height);
}

bool QTXScrollView::IsItemVisible(int32_t index) {
    if (index < 0 || index >= _dataCount) return false;
    EnsureItemRect(index);
    const engine::Rect& rect = _managedItems[index].rect;
    const engine::Rect view = ViewRectInContent();
    // The comparisons are strict, so an entry that merely touches the view's edge does not count
    // as visible.
    return rect.xMin() < view.xMax() && rect.xMax() > view.xMin() && rect.yMin() < view.yMax() &&
           rect.yMax() > view.yMin();
}

engine::RectTransform* QTXScrollView::ItemAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_managedItems.size())) return nullptr;
    return _managedItems[index].item.get();
}

// Visits every entry in ascending order, so each dirty rectangle is built from the one before it.
// Visible entries that already have an item are placed again, which also runs the update callback
// for them.
void QTXScrollView::UpdateAllItems() {
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t i = 0; i < _dataCount; ++i) {
        const bool seen = IsItemVisible(i);
        const bool hasItem = static_cast<bool>(_managedItems[i].item);
        if (seen) {
            if (first < 0) first = i;
            last = i;
        }
        if (hasItem && seen)
            PlaceItem(i);
        else if (hasItem)
            HideItem(i);
        else if (seen)
            ShowItem(i);
    }
    // With entries 2 to 4 of 10 in view, the edges become 2 and 4 for hiding, 1 and 5 for showing.
    // With none in view, the hide edges are -1, which CheckCriticalItems takes as the sign to do a
    // full pass.
    _criticalItemIndex[CriticalItemType::UpToHide] = first;
    _criticalItemIndex[CriticalItemType::DownToHide] = last;
    _criticalItemIndex[CriticalItemType::UpToShow] = std::max(first - 1, 0);
    _criticalItemIndex[CriticalItemType::DownToShow] = std::min(last + 1, _dataCount - 1);
}

bool QTXScrollView::ShowItem(int32_t index) {
    engine::RectTransform* item = nullptr;
    if (_itemGetFunc)
        item = _itemGetFunc(index);
    else if (itemTemplate) {
        // Copies made outside a pool would be destroyed on return instead of kept.
        QTXPrefabPool::CreatePool(itemTemplate.get(), 0);
        item = QTXPrefabPool::Spawn(itemTemplate.get());
    }
    if (!item) return false;
    item->setAnchorMin(kTopLeft);
    item->setAnchorMax(kTopLeft);
    item->setPivot(kBottomLeft);
    // The local values are kept instead of the world position, as PlaceItem sets the position and
    // size relative to the content.
    item->transform()->SetParent(content()->transform(), false);
    // Must be stored before PlaceItem, which reads the item from the entry.
    _managedItems[index].item = item;
    PlaceItem(index);
    return true;
}

// Needs an entry that has an item and a clean rectangle. The callback fills the item first, so any
// position or size it sets is overwritten by the rectangle.
void QTXScrollView::PlaceItem(int32_t index) {
    engine::RectTransform* item = _managedItems[index].item.get();
    if (_updateFunc) _updateFunc(index, item);
    const engine::Rect& rect = _managedItems[index].rect;
    item->setAnchoredPosition(rect.position());
    // Both anchors are the same point, so the size delta is the full size.
    item->setSizeDelta(rect.size());
}

bool QTXScrollView::HideItem(int32_t index) {
    engine::RectTransform* item = _managedItems[index].item.get();
    // The entry lets go of the item before the item is given back, so a recycle callback that
    // looks at the list no longer finds it there.
    _managedItems[index].item = nullptr;
    if (!item) return false;
    if (_itemRecycleFunc)
        _itemRecycleFunc(item);
    else
        QTXPrefabPool::Recycle(item);
    return true;
}

int32_t QTXScrollView::ClampIndex(int32_t index) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // For an empty list the result is 0, which is not a valid entry, so callers check the count
    // themselves.
    return std::clamp(index, 0, std::max(_dataCount - 1, 0));
}

// Each edge step counts as acting when it moved an item or an edge index. An entry that got no item (the get
// callback had none) is passed over like one that has it, so it cannot hold the edges in place.
bool QTXScrollView::TryHideUp() {
    const int32_t index = _criticalItemIndex[CriticalItemType::UpToHide];
    if (index < 0 || index >= _dataCount || IsItemVisible(index)) return false;
    const std::array<int32_t, 4> before = _criticalItemIndex;
    const bool hidden = HideItem(index);
    auto& upToShow = _criticalItemIndex[CriticalItemType::UpToShow];
    // With entries 2 to 4 in view and 2 leaving, the show edge goes from 1 to 2 and the hide edge
    // from 2 to 3, so entry 2 is the first to return when scrolling back.
    upToShow = ClampIndex(std::max(upToShow, index));
    _criticalItemIndex[CriticalItemType::UpToHide] = ClampIndex(index + 1);
    // The hide edges have crossed, so no entry between them is left, and the full pass looks for
    // the visible range anew.
    if (_criticalItemIndex[CriticalItemType::DownToHide] < _criticalItemIndex[CriticalItemType::UpToHide]) {
        UpdateAllItems();
        return false;
    }
    // At the end of the list the clamp can leave the index where it was. Comparing the edges then
    // reports no progress, which keeps the loop in CheckCriticalItems from running forever.
    return hidden || _criticalItemIndex != before;
}

bool QTXScrollView::TryHideDown() {
    const int32_t index = _criticalItemIndex[CriticalItemType::DownToHide];
    if (index < 0 || index >= _dataCount || IsItemVisible(index)) return false;
    const std::array<int32_t, 4> before = _criticalItemIndex;
    const bool hidden = HideItem(index);
    auto& downToShow = _criticalItemIndex[CriticalItemType::DownToShow];
    // The mirror of TryHideUp: with 2 to 4 in view and 4 leaving, the show edge goes from 5 to 4
    // and the hide edge from 4 to 3.
    downToShow = ClampIndex(std::min(downToShow, index));
    _criticalItemIndex[CriticalItemType::DownToHide] = ClampIndex(index - 1);
    if (_criticalItemIndex[CriticalItemType::DownToHide] < _criticalItemIndex[CriticalItemType::UpToHide]) {
        UpdateAllItems();
        return false;
    }
    return hidden || _criticalItemIndex != before;
}

bool QTXScrollView::TryShowUp() {
    const int32_t index = _criticalItemIndex[CriticalItemType::UpToShow];
    // The item test ends the steps at the start of the list, where the clamped edge stays on entry
    // 0 after it has been shown.
    if (index < 0 || index >= _dataCount || _managedItems[index].item || !IsItemVisible(index)) return false;
    const std::array<int32_t, 4> before = _criticalItemIndex;
    const bool shown = ShowItem(index);
    auto& upToHide = _criticalItemIndex[CriticalItemType::UpToHide];
    // With 2 to 4 in view and 1 entering, the hide edge becomes 1 and the show edge 0.
    upToHide = ClampIndex(std::min(upToHide, index));
    _criticalItemIndex[CriticalItemType::UpToShow] = ClampIndex(index - 1);
    // Show edges that meet or cross no longer enclose a visible range, so all four are rebuilt.
    // This also happens in very short lists, where clamping brings both onto the same entry.
    if (_criticalItemIndex[CriticalItemType::UpToShow] >= _criticalItemIndex[CriticalItemType::DownToShow]) {
        UpdateAllItems();
        return false;
    }
    return shown || _criticalItemIndex != before;
}

bool QTXScrollView::TryShowDown() {
    const int32_t index = _criticalItemIndex[CriticalItemType::DownToShow];
    if (index < 0 || index >= _dataCount || _managedItems[index].item || !IsItemVisible(index)) return false;
    const std::array<int32_t, 4> before = _criticalItemIndex;
    const bool shown = ShowItem(index);
    auto& downToHide = _criticalItemIndex[CriticalItemType::DownToHide];
    // With 2 to 4 of 10 in view and 5 entering, the hide edge becomes 5 and the show edge 6.
    downToHide = ClampIndex(std::max(downToHide, index));
    _criticalItemIndex[CriticalItemType::DownToShow] = ClampIndex(index + 1);
    if (_criticalItemIndex[CriticalItemType::UpToShow] >= _criticalItemIndex[CriticalItemType::DownToShow]) {
        UpdateAllItems();
        return false;
    }
    return shown || _criticalItemIndex != before;
}

void QTXScrollView::CheckCriticalItems() {
    // With nothing in view the edge indexes mark no edge (entries may come in anywhere, e.g. when a shrunk
    // list is pulled back inside the view), so only a full pass finds them.
    if (_criticalItemIndex[CriticalItemType::UpToHide] < 0) {
        UpdateAllItems();
        return;
    }
    // Repeats until no edge moves, so one large scroll step can pass several entries. Hiding is
    // tried before showing, so returned items can be used again for the entries coming in.
    while (TryHideUp() || TryHideDown() || TryShowUp() || TryShowDown()) {
    }
}

void QTXScrollView::SetContentAnchoredPosition(engine::Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    // Before the first layout there is no measured view to compare the entries with.
    if (!isUpdatePending() && _initialized) CheckCriticalItems();
}

void QTXScrollView::SetNormalizedPosition(float value, int axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    // A normalized position can jump anywhere in the list, so the whole list is walked instead of
    // stepping the edges.
    if (!isUpdatePending() && _initialized) UpdateAllItems();
}

void QTXScrollView::ScrollTo(int32_t index) {
    if (_dataCount <= 0 || !content()) return;
    index = ClampIndex(index);
    EnsureItemRect(index);
    const engine::Rect& rect = _managedItems[index].rect;
    const engine::Rect contentRect = content()->rect();
    if (scrollsVertically()) {
        const float hidden = contentRect.height - _refRect.height;
        // A normalized value of 1 is the top and 0 the bottom. With content 1000 high, a view of
        // 250 and an entry top at -200, this gives -200 / 750 + 1, about 0.73. Entries near the
        // end come out below 0 and are clamped to the bottom; content that fits the view stays at
        // the top.
        const float value = hidden > 0.0f ? rect.yMax() / hidden + 1.0f : 1.0f;
        setVerticalNormalizedPosition(engine::Mathf::Clamp01(value));
        return;
    }
    const float hidden = contentRect.width - _refRect.width;
    // Horizontally 0 is the left end, so the entry's left edge is divided directly, without the
    // shift by 1.
    const float value = hidden > 0.0f ? rect.xMin() / hidden : 0.0f;
    setHorizontalNormalizedPosition(engine::Mathf::Clamp01(value));
}

engine::Rect QTXScrollView::GetItemLocalRect(int32_t index) {
    if (index < 0 || index >= _dataCount) return {};
    EnsureItemRect(index);
    return _managedItems[index].rect;
}

bool QTXScrollView::ShouldItemFullySeenAtIndex(int32_t index) {
    if (index < 0 || index >= _dataCount) return false;
    EnsureItemRect(index);
    return IsRectContains(ViewRectInContent(), _managedItems[index].rect);
}

bool QTXScrollView::IsRectContains(const engine::Rect& outer, const engine::Rect& inner,
                                   bool bothDimensions) const {
    // Unlike the visibility test, shared edges count as inside, so an entry exactly as long as the
    // view can be fully seen.
    const bool alongX = inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax();
    const bool alongY = inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
    if (bothDimensions) return alongX && alongY;
    // By default only the scroll axis decides; an entry wider than a vertical list's view can
    // still count as contained.
    return scrollsVertically() ? alongY : alongX;
}

}  // namespace QTX
