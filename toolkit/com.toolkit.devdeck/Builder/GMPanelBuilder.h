#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldAttributes.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMGuiConcept.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberTable.h"

namespace Toolkit::DevDeck2 {

// Makes the panel's controls from the member tables: the panel's annotated public methods become
// buttons and command entries, the data object's annotated fields toggles, text inputs and drop-downs.
// Every failure is logged and skipped.
class GMPanelBuilder {
public:
    using Controls = std::vector<engine::Ref<engine::Behaviour>>;

    GMPanelBuilder(const GMGuiConcept* gmConcept, engine::Transform* container, Controls& created)
        : _concept(gmConcept), _container(container), _created(created) {}

    // The methods of the panel's run-time class (own declarations first), grouped by annotation kind in
    // order of first appearance, each group by order descending (stable).
    void BuildMethods(engine::Behaviour& panel, const GMMemberTable& panelMembers);
    // The fields of the data type, in declaration order; callbacks resolved among the data type's methods.
    void BuildFields(const std::shared_ptr<GMMemberHost>& data, const GMMemberTable& dataMembers);

    // Destroys the objects of the created controls and forgets the shared command control.
    static void Clear(Controls& created);

private:
    engine::Behaviour* ToButton(engine::Behaviour& panel, const GMMethodInfo& method,
                                const GMAttributes& attribute);
    engine::Behaviour* ToGMCommand(engine::Behaviour& panel, const GMMethodInfo& method,
                                   const GMAttributes& attribute);
    const GMMethodInfo* GetMethodBindForField(GMMemberHost& data, const GMMemberTable& dataMembers,
                                              const GMFieldInfo& field, GMFieldAttributes& attribute);
    engine::Behaviour* ToToggle(const std::shared_ptr<GMMemberHost>& data, const GMFieldInfo& field,
                                const GMMethodInfo* callback, const GMFieldAttributes& attribute);
    engine::Behaviour* ToGMInputField(const std::shared_ptr<GMMemberHost>& data, const GMFieldInfo& field,
                                      const GMMethodInfo* callback, const GMFieldAttributes& attribute);
    engine::Behaviour* ToGMDropdownOptions(const std::shared_ptr<GMMemberHost>& data,
                                           const GMFieldInfo& field, const GMMethodInfo* callback,
                                           const GMFieldAttributes& attribute);

    // A new control of type Control from its template under the container, named label; null when there
    // is no template.
    template <typename Control>
    Control* Instantiate(const std::string& label);

    const GMGuiConcept* _concept;
    engine::Transform* _container;
    Controls& _created;
};

}  // namespace Toolkit::DevDeck2
