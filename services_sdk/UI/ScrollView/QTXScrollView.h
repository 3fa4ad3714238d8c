#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Async/Routine.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"

namespace QTX {

// A scroll list that shows any number of entries while keeping item objects only for those overlapping
// the view. Item rectangles are computed lazily from the size callback and kept until an update
// invalidates them; items come from and go back to a pool as they enter and leave the view; four edge
// indexes make a scroll step touch only the items that change.
//
// Coordinates: the content's pivot and anchors are its top-left corner; items are anchored there with their
// pivot at their own bottom-left, so an item placed at its rectangle's (x-min, y-min) covers exactly that
// rectangle. The first item's top edge is at y = 0; later items go to negative y.
class QTXScrollView : public engine::ui::ScrollRect {
public:
    enum class ItemLayoutType : int32_t {
        Vertical = 1,
        Horizontal = 2,
        VerticalThenHorizontal = 4,
        HorizontalThenVertical = 5
    };

    struct ScrollItemWithRect {
        engine::Ref<engine::RectTransform> item;
        engine::Rect rect;
        bool rectDirty = true;
    };

    struct CriticalItemType {
        static constexpr uint8_t UpToHide = 0;
        static constexpr uint8_t DownToHide = 1;
        static constexpr uint8_t UpToShow = 2;
        static constexpr uint8_t DownToShow = 3;
    };

    using UpdateFunc = std::function<void(int32_t, engine::RectTransform*)>;
    using ItemSizeFunc = std::function<engine::Vector2(int32_t)>;
    using ItemCountFunc = std::function<int32_t()>;
    using ItemGetFunc = std::function<engine::RectTransform*(int32_t)>;
    using ItemRecycleFunc = std::function<void(engine::RectTransform*)>;

    static constexpr int32_t FLAG_SCROLL_DIRECTION = 1;

    engine::Vector2 defaultItemSize{100.0f, 100.0f};
    engine::Ref<engine::RectTransform> itemTemplate;
    ItemLayoutType layoutType = ItemLayoutType::Vertical;

    void SetUpdateFunc(UpdateFunc func) { _updateFunc = std::move(func); }
    void SetItemSizeFunc(ItemSizeFunc func) { _itemSizeFunc = std::move(func); }
    void SetItemCountFunc(ItemCountFunc func) { _itemCountFunc = std::move(func); }
    // Both or neither: a get without a recycle (or the reverse) clears both.
    void SetItemGetAndRecycleFunc(ItemGetFunc getFunc, ItemRecycleFunc recycleFunc);
    void ResetAllDelegates();

    // Recomputes every rectangle; now, or at the end of the frame.
    void UpdateData(bool immediately = true);
    // Keeps the rectangles already known; now, or at the end of the frame.
    void UpdateDataIncrementally(bool immediately = true);

    // Scrolls so that the entry's leading edge is at the view's leading edge (the index is clamped).
    void ScrollTo(int32_t index);
    // The entry's rectangle in the content's coordinates; empty for an index outside the data.
    engine::Rect GetItemLocalRect(int32_t index);
    bool ShouldItemFullySeenAtIndex(int32_t index);
    bool IsRectContains(const engine::Rect& outer, const engine::Rect& inner,
                        bool bothDimensions = false) const;

    // What a test or a debug view reads.
    int32_t dataCount() const { return _dataCount; }
    int32_t managedItemCount() const { return static_cast<int32_t>(_managedItems.size()); }
    engine::RectTransform* ItemAt(int32_t index) const;
    bool isUpdatePending() const { return (_willUpdateData & kUpdatePending) != 0; }
    const std::array<int32_t, 4>& criticalItemIndex() const { return _criticalItemIndex; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void SetContentAnchoredPosition(engine::Vector2 position) override;
    void SetNormalizedPosition(float value, int axis) override;

private:
    static constexpr int32_t kUpdatePending = 1;
    static constexpr int32_t kRecomputeRects = 2;

    bool scrollsVertically() const { return (static_cast<int32_t>(layoutType) & FLAG_SCROLL_DIRECTION) != 0; }

    void RequestUpdate(int32_t flags, bool immediately);
    void ScheduleUpdate();
    void InternalUpdateData();
    void InitContent();
    void CheckDataCount();
    void EnsureItemRect(int32_t index);
    engine::Vector2 ItemSize(int32_t index) const;
    void StepCorner(engine::Vector2& corner, const engine::Vector2& size) const;
    void ResizeContent(const engine::Rect& rect);
    engine::Rect ViewRectInContent() const;
    bool IsItemVisible(int32_t index);
    void UpdateAllItems();
    // False when neither the get callback nor the template gave an item.
    bool ShowItem(int32_t index);
    void PlaceItem(int32_t index);
    // False when the entry had no item.
    bool HideItem(int32_t index);
    void CheckCriticalItems();
    bool TryHideUp();
    bool TryHideDown();
    bool TryShowUp();
    bool TryShowDown();
    int32_t ClampIndex(int32_t index) const;

    std::vector<ScrollItemWithRect> _managedItems;
    std::array<int32_t, 4> _criticalItemIndex{-1, -1, 0, 0};
    UpdateFunc _updateFunc;
    ItemSizeFunc _itemSizeFunc;
    ItemCountFunc _itemCountFunc;
    ItemGetFunc _itemGetFunc;
    ItemRecycleFunc _itemRecycleFunc;
    engine::Rect _refRect;
    int32_t _dataCount = 0;
    bool _initialized = false;
    int32_t _willUpdateData = 0;
    std::array<engine::Vector3, 4> _viewWorldCorners{};
    std::array<engine::Vector3, 2> _rectCorners{};
    engine::Routine _scheduled;
};

}  // namespace QTX
