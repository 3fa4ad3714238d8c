/*
 * Records the joined states of the handlers as a history of addresses and brings them back on Back
 * and Next. A handler's report queues AddHistory, which reads all states on the next frame, drops
 * the entries ahead of the current one and appends the new address. While MoveTo restores an
 * entry, _isRestoring makes reports go unrecorded. Registration order sets the order of the
 * address segments, and handlers are raw pointers that must be unregistered before they are
 * destroyed.
 */
#include "view_framework/UI/KView/KViewNavigator.h"

#include <algorithm>

#include "view_framework/Api/FrameUpdater.h"

namespace Keltonar::Vantrel {
namespace {

// Keeps empty segments and returns at least one: "a/b" gives "a" and "b", "a/" gives "a" and "",
// and "" gives a single "".
std::vector<std::string> Split(const std::string& address) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = address.find('/', start);
        // Without a further slash the count is far larger than what is left, and substr cuts it to
        // the end of the string.
        segments.push_back(address.substr(start, slash - start));
        if (slash == std::string::npos) return segments;
        start = slash + 1;
    }
}

}  // namespace

void KViewNavigator::RegisterHandler(INavigatorHandler* handler) {
    if (!handler || std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end()) return;
    _handlers.push_back(handler);
    // shared_from_this needs the navigator to be owned by a shared_ptr already; otherwise it
    // throws.
    handler->SetNavigator(shared_from_this());
}

void KViewNavigator::UnregisterHandler(INavigatorHandler* handler) {
    std::erase(_handlers, handler);
}

void KViewNavigator::OnStateChanged(INavigatorHandler* handler, const std::string& /*state*/) {
    if (_isRestoring || std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) return;
    _dirty = true;
    // Keyed by this navigator, so changes within one frame queue one update.
    const std::weak_ptr<KViewNavigator> weak = weak_from_this();
    FrameUpdater::DoOnNextFrame(FrameUpdater::Action::Owned(this, [weak] {
        // A navigator destroyed before the next frame is not kept alive by the queued action,
        // which then does nothing.
        if (const auto navigator = weak.lock()) navigator->AddHistory();
    }));
}

void KViewNavigator::AddHistory() {
    _dirty = false;
    const std::optional<std::string> address = BuildCurrentAddress();
    if (!address || address->empty()) return;
    std::optional<std::string> current;
    if (_currentIndex >= 0 && _currentIndex < static_cast<int32_t>(_stack.size()))
        current = _stack[static_cast<std::size_t>(_currentIndex)].address;
    // Changes that end where they began within a frame add no duplicate entry.
    if (current == address) return;
    const std::optional<std::string> root = GetRootState(address);
    // Only entering such a root clears the history. With "home" listed, going from "shop/a" to
    // "home" clears it, while "home/x" to "home/y" does not. The address is not empty here, so
    // root has a value.
    if (root != GetRootState(current) &&
        std::find(clearOnStates.begin(), clearOnStates.end(), *root) != clearOnStates.end()) {
        Clear();
    } else {
        // Drops the forward entries: at index 1 of four, entries 2 and 3 go. The minimum keeps the
        // iterator inside the list.
        _stack.erase(_stack.begin() + std::min<std::ptrdiff_t>(_currentIndex + 1, std::ssize(_stack)),
                     _stack.end());
    }
    _stack.push_back(Entry{*address});
    _currentIndex = static_cast<int32_t>(_stack.size()) - 1;
}

std::optional<std::string> KViewNavigator::BuildCurrentAddress() const {
    std::optional<std::string> address;
    for (INavigatorHandler* handler : _handlers) {
        const std::string state = handler->navigatorState();
        if (state.empty() || state == "-") continue;
        address = address ? *address + "/" + state : state;
    }
    return address;
}

std::optional<std::string> KViewNavigator::GetRootState(const std::optional<std::string>& address) {
    if (!address || address->empty()) return std::nullopt;
    // With no slash the whole address is the root: "home/tab" and "home" both give "home".
    return address->substr(0, address->find('/'));
}

KViewNavigator::Entry KViewNavigator::MoveTo(int32_t index) {
    _currentIndex = index;
    // Copied, since a handler reacting to the restore could change _stack and leave a reference
    // dangling. The index must be valid; Back and Next check it first.
    const Entry entry = _stack[static_cast<std::size_t>(index)];
    // Cleared on every way out, so a failed restore does not stop later recording.
    struct RestoringScope {
        bool& flag;
        explicit RestoringScope(bool& flag) : flag(flag) { flag = true; }
        ~RestoringScope() { flag = false; }
    } scope(_isRestoring);
    RestoreToState(entry.address);
    return entry;
}

std::optional<KViewNavigator::Entry> KViewNavigator::Back() {
    // Covers both the first entry (0) and an empty history (-1).
    if (_currentIndex <= 0) return std::nullopt;
    return MoveTo(_currentIndex - 1);
}

std::optional<KViewNavigator::Entry> KViewNavigator::Next() {
    if (!CanGoNext()) return std::nullopt;
    return MoveTo(_currentIndex + 1);
}

void KViewNavigator::RestoreToState(const std::optional<std::string>& targetAddress) {
    if (!targetAddress) return;
    const std::vector<std::string> segments = Split(*targetAddress);
    // The list is read live: a restored view may register its own handler (its tabs), which then takes the
    // next segment, or unregister one.
    for (std::size_t i = 0; i < _handlers.size() && i < segments.size(); ++i) {
        INavigatorHandler* handler = _handlers[i];
        // A handler already in the right state is left alone; for a layer, setting the state again
        // would rerun Setup with an empty payload and lose the view's data.
        if (handler->navigatorState() != segments[i]) handler->setNavigatorState(segments[i]);
    }
}

void KViewNavigator::Clear() {
    _stack.clear();
    // At -1 neither Back nor Next can move, and the next recorded address becomes entry 0. An
    // update already queued still runs.
    _currentIndex = -1;
}

}  // namespace Keltonar::Vantrel
