#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMDataCacher.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMGuiConcept.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMPanelBuilder.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMValueType.h"

namespace Toolkit {

// The debug panel: built once (DoUIInit) from the annotated methods of the panel's run-time class and the
// annotated fields of its data object T, which is loaded from the preferences store first.
template <typename T>
class GMToUI : public engine::Behaviour, public DevDeck2::GMMemberHost {
    static_assert(std::is_base_of_v<GMDataCacher, T>, "the panel's data derives from GMDataCacher");

public:
    // The parent of the controls; the panel's own transform when unset.
    engine::Ref<engine::Transform> contaner;
    // The control templates.
    std::shared_ptr<DevDeck2::GMGuiConcept> _gmConcept;
    // The switches; replaced, not updated in place, when loaded.
    std::shared_ptr<T> gmData = std::make_shared<T>();
    bool inited = false;

    // Loads the data object and builds the panel, once.
    void DoUIInit() {
        if (inited) return;
        GMDataCacher::ApplyLocalData(gmData);
        RefreshUIState();
        inited = true;
    }

    // Rebuilds every control from scratch, running the callOnInit callbacks again.
    void RefreshUIState() {
        ClearUI();
        DevDeck2::GMPanelBuilder builder(_gmConcept.get(), GetContainer(), _gmActionables);
        builder.BuildMethods(*this, this->GMMembers());
        builder.BuildFields(gmData, T::GMStaticMembers());
    }

    engine::Transform* GetContainer() const { return contaner ? contaner.get() : transform(); }

    static bool IsNumericType(const DevDeck2::GMValueType& type) { return type.isNumeric(); }

    // The controls made, in creation order; the shared command control once per command.
    const std::vector<engine::Ref<engine::Behaviour>>& gmActionables() const { return _gmActionables; }

protected:
    // Building waits for DoUIInit.
    void Start() override {}

private:
    void ClearUI() { DevDeck2::GMPanelBuilder::Clear(_gmActionables); }

    std::vector<engine::Ref<engine::Behaviour>> _gmActionables;
};

}  // namespace Toolkit
