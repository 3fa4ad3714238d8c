/*
 * Keeps one selected cell among the dancer cells and reports each new choice. Taps and
 * SelectDancer both go through OnItemSelected, whereas Setup marks its cell directly and raises no
 * event. Equipping is tracked apart from selection.
 */
#include "screens/UI/Screens/DancerViewList.h"

namespace Screens {

void DancerViewList::Setup(const std::vector<std::shared_ptr<const LiveContent::Dancer>>& dancers,
                           const std::string& selectedDancerId) {
    Clear();
    _selectedItem = nullptr;
    for (const auto& dancer : dancers) {
        DancerView* cell = SpawnItem();
        if (!cell) continue;
        cell->SetDancer(dancer);
        const engine::Delegate<DancerView*> select(this, &DancerViewList::OnItemSelected);
        // Removing first keeps a single subscription even if SpawnItem returns a cell used before.
        cell->OnSelected -= select;
        cell->OnSelected += select;
        if (dancer && dancer->Id == selectedDancerId) {
            _selectedItem = cell;
            cell->SetIsSelected(true);
            cell->SetIsEquipped(true);
        }
    }
}

void DancerViewList::SelectDancer(const std::string& dancerId) {
    for (const auto& cell : Items()) {
        if (cell && cell->Dancer && cell->Dancer->Id == dancerId) {
            OnItemSelected(cell.get());
            return;
        }
    }
}

void DancerViewList::EquipDancer(const std::string& dancerId) {
    for (const auto& cell : Items()) {
        if (cell) cell->SetIsEquipped(cell->Dancer && cell->Dancer->Id == dancerId);
    }
}

void DancerViewList::OnItemSelected(DancerView* cell) {
    // Off first, then on: a second tap on the same cell leaves it selected.
    if (_selectedItem) _selectedItem->SetIsSelected(false);
    _selectedItem = cell;
    if (cell) cell->SetIsSelected(true);
    OnDancerSelected.Invoke(cell);
}

}  // namespace Screens
