#pragma once

#include <functional>
#include <memory>

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The no-network notice "NetworkPopup". Its retry button runs the retry action, once at a time, and the
// popup closes itself when the action answers true.
class NetworkPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    struct Data {
        std::function<engine::Task<bool>()> OnRetry;
    };

    static constexpr const char* ViewId = "NetworkPopup";

    engine::Ref<engine::ui::Button> _retryButton;

    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    engine::Task<> OnRetryButtonClicked();

protected:
    void Awake() override;

private:
    void StartRetry();
    void SetRetryInteractable(bool interactable);

    std::shared_ptr<Data> _data;
};

}  // namespace Screens
