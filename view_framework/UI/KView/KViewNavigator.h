#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view_framework/UI/KView/INavigatorHandler.h"

namespace Keltonar::Vantrel {

class IKViewRoot;

// The navigation history: addresses made of the registered handlers' states joined with "/". A change is
// recorded on the next frame; back and forward restore the handlers without recording.
class KViewNavigator : public std::enable_shared_from_this<KViewNavigator> {
public:
    class Entry {
    public:
        std::string address;
        bool operator==(const Entry&) const = default;
    };

    // Root states that begin a fresh history.
    std::vector<std::string> clearOnStates;
    IKViewRoot* kView = nullptr;

    bool CanGoBack() const { return _currentIndex > 0; }
    bool CanGoNext() const {
        return _currentIndex >= 0 && _currentIndex < static_cast<int32_t>(_stack.size()) - 1;
    }
    int32_t currentIndex() const { return _currentIndex; }
    // A history update is queued for the next frame.
    bool dirty() const { return _dirty; }
    const std::vector<Entry>& history() const { return _stack; }

    void RegisterHandler(INavigatorHandler* handler);
    void UnregisterHandler(INavigatorHandler* handler);
    // Queues one history update for the next frame; the state is read again then.
    void OnStateChanged(INavigatorHandler* handler, const std::string& state);
    void AddHistory();
    // None when no handler has a state other than empty or "-".
    std::optional<std::string> BuildCurrentAddress() const;
    static std::optional<std::string> GetRootState(const std::optional<std::string>& address);
    std::optional<Entry> Back();
    std::optional<Entry> Next();
    void RestoreToState(const std::optional<std::string>& targetAddress);
    void Clear();

private:
    // Moves to the entry at index and restores the handlers from it.
    Entry MoveTo(int32_t index);

    std::vector<Entry> _stack;
    int32_t _currentIndex = -1;
    std::vector<INavigatorHandler*> _handlers;
    bool _isRestoring = false;
    bool _dirty = false;
};

}  // namespace Keltonar::Vantrel
