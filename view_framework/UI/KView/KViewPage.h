#pragma once

#include <cstdint>
#include <string>

#include "platform/Events/Event.h"
#include "view_framework/UI/KView/KViewLayer.h"

namespace Keltonar::Vantrel {

// A layer used as a set of tabs inside a screen; each tab is a view of its catalogue.
class KViewPage : public KViewLayer {
public:
    // The tab shown at the first frame; empty for none.
    std::string initialState;
    // The new tab id ("" for none) whenever the current tab changes, then its position (-1 for none).
    engine::Event<std::string> OnStateChanged;
    engine::Event<int32_t> OnStateIndexChanged;

    std::string CurrentState() { return navigatorState(); }
    void SetState(const std::string& stateId) { setNavigatorState(stateId); }
    void SetStateIndex(int32_t idx);
    void SetStateWithData(const std::string& stateId, engine::Payload data) {
        ShowView(stateId, std::move(data), AnimFilter::Full);
    }
    bool HasState(const std::string& stateId) { return HasViewId(stateId); }
    void HideCurrentState();
    int32_t GetCurrentStateIndex();

protected:
    void Start() override;
    void OnCurrentDetailChanged(const DetailPtr& previousDetail, const DetailPtr& newDetail) override;
};

}  // namespace Keltonar::Vantrel
