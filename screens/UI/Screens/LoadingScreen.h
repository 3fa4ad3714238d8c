#pragma once

#include "platform/Core/Ref.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

// The full screen "LoadingScreen" with one progress bar, shown during start-up and while a match loads.
// Callers reach it through its instance, which exists only while the screen is enabled.
class LoadingScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    static constexpr const char* ViewId = "LoadingScreen";

    engine::Ref<Keltonar::Vantrel::ProgressBar> _loadingBar;

    static LoadingScreen* Instance() { return _instance.get(); }

    // Eases the bar from where it is to progress (0 to 1) over duration seconds.
    void ShowProgress(float progress, float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline engine::Ref<LoadingScreen> _instance;
};

}  // namespace Screens
