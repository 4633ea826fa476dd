#pragma once

// Verbs over dictionaries (std::map, std::unordered_map and the like), walked once in the dictionary's own
// order. A callback must not add or remove entries: a change of the entry count during a walk throws
// std::logic_error before the walk goes on.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utils/Extensions/IReadOnlyListExtension.h"
#include "Utils/Extensions/TextForm.h"

namespace Utils::Extensions {

template <class D>
concept Dictionary = requires(const D& dictionary) {
    typename D::key_type;
    typename D::mapped_type;
    { dictionary.size() } -> std::convertible_to<std::size_t>;
    dictionary.begin();
    dictionary.end();
};

template <class F, class D>
concept EntryAction = std::invocable<F&, const typename D::key_type&, const typename D::mapped_type&>;

template <class F, class D>
concept EntryTest = std::predicate<F&, const typename D::key_type&, const typename D::mapped_type&>;

namespace Detail {

template <class D, class F>
void WalkEntries(const D& dictionary, F&& visit) {
    const std::size_t count = dictionary.size();
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        visit(it->first, it->second);
        if (dictionary.size() != count) throw std::logic_error("dictionary changed during the walk");
    }
}

}  // namespace Detail

template <Dictionary D, EntryAction<D> F>
void Execute(const D& dictionary, F&& action) {
    if (dictionary.size() > 0) Detail::RequireFunction(action, "action");
    Detail::WalkEntries(dictionary, [&](const auto& key, const auto& value) { action(key, value); });
}

// The keys of the entries that the selector accepts; an empty vector when none does.
template <Dictionary D, EntryTest<D> F>
std::vector<typename D::key_type> Where(const D& dictionary, F&& selector) {
    std::vector<typename D::key_type> keys;
    if (dictionary.size() > 0) Detail::RequireFunction(selector, "selector");
    Detail::WalkEntries(dictionary, [&](const auto& key, const auto& value) {
        if (selector(key, value)) keys.push_back(key);
    });
    return keys;
}

template <Dictionary D, EntryTest<D> F>
int Count(const D& dictionary, F&& selector) {
    int matches = 0;
    if (dictionary.size() > 0) Detail::RequireFunction(selector, "selector");
    Detail::WalkEntries(dictionary, [&](const auto& key, const auto& value) {
        if (selector(key, value)) ++matches;
    });
    return matches;
}

// One "key: value" line per entry, each ended by "\n"; the empty text for an empty dictionary.
template <Dictionary D>
std::string ToLogString(const D& dictionary) {
    std::string text;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        text += ToText(it->first);
        text += ": ";
        text += ToText(it->second);
        text += '\n';
    }
    return text;
}

namespace DictionaryExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
