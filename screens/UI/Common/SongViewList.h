#pragma once

#include <memory>

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/ScrollRect.h"
#include "profile/Sorvane/UI/ListBase.h"
#include "screens/UI/Common/SongView.h"
#include "screens/UI/Popups/PopupZoomTransition.h"

namespace Screens {

// The song rows of the song list: every visible song of the main song list, the unlocked ones first,
// each group in live-content order.
class SongViewList : public Sorvane::UI::ListBase<SongView> {
public:
    // Scene settings.
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    std::shared_ptr<PopupZoomTransition> _transition;

    engine::Event<SongView*> OnSongSelected;

    // Rebuilds the rows, then scrolls to the top at the end of the frame.
    void Setup();

private:
    void OnItemSelected(SongView* row);
    engine::Task<> ScrollToTopAtEndOfFrame();
};

}  // namespace Screens
