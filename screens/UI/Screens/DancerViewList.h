#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "profile/Config/Dancer.h"
#include "profile/Sorvane/UI/ListBase.h"
#include "screens/UI/Screens/DancerView.h"

namespace Screens {

// The grid of dancer cells, with one selected cell.
class DancerViewList : public Sorvane::UI::ListBase<DancerView> {
public:
    using ListBase::Setup;

    engine::Event<DancerView*> OnDancerSelected;
    DancerView* SelectedItem() const { return _selectedItem.get(); }

    // One cell per dancer, in order; the cell of selectedDancerId is selected and equipped, quietly.
    void Setup(const std::vector<std::shared_ptr<const LiveContent::Dancer>>& dancers,
               const std::string& selectedDancerId);
    // Selects the first cell of that dancer as a tap would; nothing without one.
    void SelectDancer(const std::string& dancerId);
    // Marks that dancer's cells equipped and every other cell not.
    void EquipDancer(const std::string& dancerId);

private:
    void OnItemSelected(DancerView* cell);

    engine::Ref<DancerView> _selectedItem;
};

}  // namespace Screens
