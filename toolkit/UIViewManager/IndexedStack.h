/*
 * Keeps a last-in, first-out sequence in a vector whose back is the top, so position 0 is the
 * oldest entry. Pop and Peek throw on an empty stack and access by position throws on a bad index,
 * while TryPeek and the removals by predicate report through their result. An empty predicate
 * matches nothing. FindAll, ToList and Select build new vectors and leave the stack as it was.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Toolkit::Views {

// A stack kept bottom first in a list, so entries can also be read and removed by position.
template <typename T>
class IndexedStack {
public:
    using Predicate = std::function<bool(const T&)>;

    int32_t Count() const { return static_cast<int32_t>(_items.size()); }

    void Push(T item) { _items.push_back(std::move(item)); }

    T Pop() {
        ThrowIfEmpty();
        // Moved out before pop_back destroys the slot.
        T top = std::move(_items.back());
        _items.pop_back();
        return top;
    }

    // The reference holds only until the stack is next changed.
    const T& Peek() const {
        ThrowIfEmpty();
        return _items.back();
    }

    bool TryPeek(T& item) const {
        if (_items.empty()) {
            // The output is overwritten on failure too, so the caller is not left with an older
            // entry; this needs T to be default constructible.
            item = T{};
            return false;
        }
        item = _items.back();
        return true;
    }

    // 0 is the bottom.
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        _items.erase(_items.begin() + index);
    }

    // Removes the topmost matching entry.
    bool RemoveLast(const Predicate& match) {
        if (_items.empty() || !match) return false;
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (!match(*it)) continue;
            // A reverse iterator's base is one past the element it names, so the next one's base
            // is the match itself. In [A, B, A] a match on A gives begin() + 2 and leaves [A, B].
            _items.erase(std::next(it).base());
            return true;
        }
        return false;
    }

    // Removes every matching entry, walking from the top; returns how many went.
    int32_t RemoveAll(const Predicate& match) {
        if (!match) return 0;
        int32_t removed = 0;
        // Going down from the top, an erase shifts only entries already tested, so no index needs
        // correcting. The index is signed so that the loop can end at -1, where an empty stack
        // starts.
        for (auto index = static_cast<std::ptrdiff_t>(_items.size()) - 1; index >= 0; --index) {
            if (!match(_items[static_cast<size_t>(index)])) continue;
            _items.erase(_items.begin() + index);
            ++removed;
        }
        return removed;
    }

    std::vector<T> FindAll(const Predicate& match) const {
        std::vector<T> found;
        if (!match) return found;
        for (const T& item : _items) {
            if (match(item)) found.push_back(item);
        }
        return found;
    }

    void Clear() { _items.clear(); }

    bool Contains(const T& item) const {
        for (const T& entry : _items) {
            if (entry == item) return true;
        }
        return false;
    }

    const T& operator[](int32_t index) const {
        CheckIndex(index);
        return _items[static_cast<size_t>(index)];
    }
    T& operator[](int32_t index) {
        CheckIndex(index);
        return _items[static_cast<size_t>(index)];
    }

    std::vector<T> ToList() const { return _items; }

    template <typename Selector>
    auto Select(Selector&& selector) const {
        std::vector<std::invoke_result_t<Selector&, const T&>> selected;
        selected.reserve(_items.size());
        for (const T& item : _items)
            selected.push_back(selector(item));
        return selected;
    }

private:
    void ThrowIfEmpty() const {
        if (_items.empty()) throw std::logic_error("Stack is empty.");
    }
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("Index is out of range.");
    }

    std::vector<T> _items;
};

}  // namespace Toolkit::Views
