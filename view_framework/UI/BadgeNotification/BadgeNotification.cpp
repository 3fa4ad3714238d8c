/*
 * Keeps hierarchical counters and tells listeners when one changes. Every change goes through
 * GetNode, which finds or builds the node for a path, and then through NotifyListeners with that
 * same path. A node stores only its own count; totals are added up anew at each read. The static
 * methods create the shared instance on demand, so no set-up call is needed.
 */
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

#include <algorithm>

#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {

namespace {

// With 1 stored at "a" and 2 at "a/b", the total for "a" is 3.
int32_t SubtreeCount(const BadgeNotification::Node& node) {
    int32_t total = node.count;
    if (!node.children) return total;
    for (const auto& [key, child] : *node.children)
        total += SubtreeCount(*child);
    return total;
}

}  // namespace

void BadgeNotification::EnsureInstance() {
    if (!_instance) _instance = std::make_unique<BadgeNotification>();
}

void BadgeNotification::RemoveInstance() {
    // Drops all counts and listener registrations together; the next call that needs the instance
    // starts with an empty one.
    _instance.reset();
}

// For "shop/items" the first round handles "shop" and leaves "items", whose round finds no slash
// and returns its node. An empty path names a top-level node with an empty key, not the whole
// tree.
BadgeNotification::Node* BadgeNotification::GetNode(std::string_view path, bool autoCreate) {
    EnsureInstance();
    NodeMap* level = &_instance->nodes;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The map's transparent comparator lets a string_view be looked up without building a
        // string.
        auto found = level->find(part);
        if (found == level->end())
            found = level->emplace(std::string(part), std::make_unique<Node>(std::string(part))).first;
        Node* node = found->second.get();
        if (slash == std::string_view::npos) return node;
        if (!node->children) {
            if (!autoCreate) return nullptr;
            node->children = std::make_unique<NodeMap>();
        }
        level = node->children.get();
        path.remove_prefix(slash + 1);
    }
}

void BadgeNotification::NotifyListeners(std::string_view path) {
    EnsureInstance();
    // A listener's refresh may add or remove listeners; notify the list as it was.
    const std::vector<IListener*> snapshot = _instance->listeners;
    for (IListener* listener : snapshot) {
        // This is a plain text comparison: a change at "shop/items" refreshes a listener on
        // "shop", and an empty prefix matches every path.
        if (path.starts_with(listener->PathPrefix())) listener->Refresh();
    }
}

void BadgeNotification::Set(std::string_view path, int32_t count) {
    EnsureInstance();
    if (count < 0) {
        engine::Debug::LogError("BadgeNotification: count is less than 0");
        return;
    }
    // With autoCreate on, GetNode does not return null, so the result is used directly here and in
    // the methods below.
    GetNode(path, true)->count = count;
    NotifyListeners(path);
}

void BadgeNotification::Increment(std::string_view path) {
    ++GetNode(path, true)->count;
    NotifyListeners(path);
}

void BadgeNotification::Decrement(std::string_view path) {
    Node* node = GetNode(path, true);
    // Only the node's own count matters: if "a" holds 0 and "a/b" holds 2, decrementing "a"
    // changes nothing and notifies nobody.
    if (node->count <= 0) return;
    --node->count;
    NotifyListeners(path);
}

void BadgeNotification::Clear(std::string_view path) {
    Node* node = GetNode(path, true);
    // This destroys the whole subtree, so node pointers obtained earlier for deeper paths become
    // invalid.
    node->children.reset();
    node->count = 0;
    NotifyListeners(path);
}

int32_t BadgeNotification::Count(std::string_view path) {
    // Reading also creates a missing node, which then counts as 0.
    return SubtreeCount(*GetNode(path, true));
}

void BadgeNotification::AddListener(IListener* listener) {
    EnsureInstance();
    _instance->listeners.push_back(listener);
}

void BadgeNotification::RemoveListener(IListener* listener) {
    EnsureInstance();
    auto& list = _instance->listeners;
    const auto found = std::find(list.begin(), list.end(), listener);
    // Removes one registration per call, so a listener added twice must be removed twice.
    if (found != list.end()) list.erase(found);
}

}  // namespace Keltonar::Vantrel
