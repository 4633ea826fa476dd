#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Event.h"

namespace Gameplay::Player {

enum class CollectionChangeAction { Add, Remove, Replace, Clear };

// A list of a model that announces each change: add, remove, replace and clear (a clear announces even
// an empty list). Read it like a vector; change it only through these calls. Main thread.
template <class T>
class ObservableCollection {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // The change and the index it touched (0 for a clear).
    Engine::Event<CollectionChangeAction, std::size_t> OnCollectionChanged;

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const T& operator[](std::size_t index) const { return _items.at(index); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    const std::vector<T>& Items() const { return _items; }

    bool Contains(const T& item) const {
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }
    // The index of the first equal element, or -1.
    std::ptrdiff_t IndexOf(const T& item) const {
        auto it = std::find(_items.begin(), _items.end(), item);
        return it == _items.end() ? -1 : it - _items.begin();
    }

    void Add(T item) {
        _items.push_back(std::move(item));
        OnCollectionChanged.Invoke(CollectionChangeAction::Add, _items.size() - 1);
    }
    // std::out_of_range past the end.
    void Set(std::size_t index, T item) {
        _items.at(index) = std::move(item);
        OnCollectionChanged.Invoke(CollectionChangeAction::Replace, index);
    }
    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) throw std::out_of_range("ObservableCollection: index out of range");
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        OnCollectionChanged.Invoke(CollectionChangeAction::Remove, index);
    }
    // Removes the first equal element; false when there is none.
    bool Remove(const T& item) {
        const auto index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }
    void Clear() {
        _items.clear();
        OnCollectionChanged.Invoke(CollectionChangeAction::Clear, 0);
    }

private:
    std::vector<T> _items;
};

}  // namespace Gameplay::Player
