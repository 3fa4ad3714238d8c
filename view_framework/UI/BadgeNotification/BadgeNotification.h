#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Keltonar::Vantrel {

// Badge counts of the whole process in one tree addressed by "/"-separated paths. The count of a path is
// the sum over its subtree. Memory only; main thread only.
class BadgeNotification {
public:
    class Node;
    using NodeMap = std::map<std::string, std::unique_ptr<Node>, std::less<>>;

    class Node {
    public:
        explicit Node(std::string nodeKey) : key(std::move(nodeKey)) {}

        std::string key;
        int32_t count = 0;
        // Null until a deeper node is made.
        std::unique_ptr<NodeMap> children;
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual const std::string& PathPrefix() const = 0;
        virtual void Refresh() = 0;
    };

    // The single instance; null until first use.
    static BadgeNotification* instance() { return _instance.get(); }

    NodeMap nodes;
    // Not owned; a listener may appear more than once.
    std::vector<IListener*> listeners;

    static void Set(std::string_view path, int32_t count);
    static void Increment(std::string_view path);
    static void Decrement(std::string_view path);
    static void Clear(std::string_view path);
    static int32_t Count(std::string_view path);
    static void AddListener(IListener* listener);
    static void RemoveListener(IListener* listener);
    static void EnsureInstance();
    static void RemoveInstance();
    // Every walk creates the parts it passes; without autoCreate it stops (null) at a node without children.
    static Node* GetNode(std::string_view path, bool autoCreate);
    static void NotifyListeners(std::string_view path);

private:
    static inline std::unique_ptr<BadgeNotification> _instance;
};

}  // namespace Keltonar::Vantrel
