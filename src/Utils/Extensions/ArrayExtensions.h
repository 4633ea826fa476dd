#pragma once

// Collection helpers of the whole client: ArrayExtensions, ListExtension, IReadOnlyListExtension.
//
// How they map to C++:
// - Arrays and lists are both std::vector<T>; a read-only list is anything that satisfies
//   ReadOnlyIndexedList (a count and read access by index: const std::vector<T>&, std::span<const T>,
//   std::array, a model's read-only view). So the three sets are one set of function templates in
//   Utils::Extensions, taking the collection as `const L&` and returning a new std::vector owned by the
//   caller. ArrayExtensions, ListExtension and IReadOnlyListExtension are aliases of that namespace:
//   `ArrayExtensions::Execute(v, f)` and `using namespace Utils::Extensions; Execute(v, f);` are the same
//   call. The verbs of arrays alone (Add, Remove, Shuffle, IsNullOrEmpty) are declared here; the indexed
//   Select and the ranged Take serve every indexed list.
// - Functions are any callables (lambdas, std::function, function pointers). Tests and keys get the
//   element by const reference and must not change the collection; actions get a copy of the element
//   and may change it (the walk keeps the count it read at the start). Out parameters are references.
// - The system's object references are std::shared_ptr<T> or raw pointers; null entries are allowed.
//   The default value of T is T{}.
// - Nothing found is never an error: empty input gives T{}, false, 0 or an empty vector.
// - Errors are exceptions, thrown before anything is read past an end:
//   * a missing function (an empty std::function or a null function pointer): std::invalid_argument,
//     only when the collection has elements (on an empty one the function is never touched);
//   * a missing collection: a C++ reference cannot be missing, so only IsNullOrEmpty takes a pointer;
//   * a null item (a null pointer or shared_ptr) given to Contains, Count, Remove or Add with iniq, when
//     the collection has elements: std::invalid_argument;
//   * a negative count for Take or TakeLast: std::overflow_error; the ranged Take does not clamp: a start
//     or an end outside the collection is std::out_of_range;
//   * a read at an index at or past the current end (a collection shortened by an action):
//     std::out_of_range;
//   * a SelectMany selector that returns a null pointer instead of a collection: std::invalid_argument;
//   * an exception of a function ends the walk and reaches the caller unchanged.
// - Item equality (Contains, Count, Remove, Add, Uniq) is DefaultEquals: operator==, NaN equal to NaN,
//   a shared record by its own operator== when it has one.
// - Min, Max, MinValue, MaxValue take a key converted to float; Sum sums a floating key in float, a
//   32-bit signed key with two's complement wrap, a 32-bit unsigned key modulo 2^32.
// - Add and Remove change the caller's vector in place: a vector is a value, so no other holder can see
//   the old one.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Random.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"

namespace Utils::Extensions {

// With iniq set and an equal element present: false, the array unchanged. Otherwise appends the item.
template <class T>
bool Add(std::vector<T>& array, std::type_identity_t<T> item, bool iniq = false) {
    if (iniq && Contains(array, item)) return false;
    array.push_back(std::move(item));
    return true;
}

// Removes the first element equal to the item (every one with all set) by moving the current last element
// into its place; the order of the others is not kept. False, and the array untouched, when none is equal.
// When an equality test throws, the moves made so far stay and the array keeps its length.
template <class T>
bool Remove(std::vector<T>& array, const std::type_identity_t<T>& item, bool all = false) {
    std::size_t n = array.size();
    if (n == 0) return false;
    const T key = item;  // the item may be one of the elements that get moved
    Detail::RequireItem(key);
    bool removed = false;
    std::size_t i = 0;
    while (i < n) {
        if (DefaultEquals<T>(key, array[i])) {
            if (i != n - 1) array[i] = array[n - 1];
            --n;
            removed = true;
            if (!all) break;
        } else {
            ++i;
        }
    }
    if (!removed) return false;
    array.resize(n);
    return true;
}

// Fisher-Yates from the end: for n from the length down to 2, swaps element n - 1 with one drawn from
// [0, n). Draws length - 1 numbers from the source.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& array, Engine::RandomSource& random) {
    const std::size_t length = array.size();
    if (length < 2) return array;
    for (std::size_t n = length; n >= 2; --n) {
        const int j = random.Range(0, static_cast<int>(n));
        if (j < 0 || static_cast<std::size_t>(j) >= n) throw std::out_of_range("random draw outside [0, n)");
        if (static_cast<std::size_t>(j) != n - 1) std::swap(array[static_cast<std::size_t>(j)], array[n - 1]);
    }
    return array;
}

// Shuffles with the engine's shared random source.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& array) {
    return Shuffle(array, Engine::Random::Default());
}

template <ReadOnlyIndexedList L>
bool IsNullOrEmpty(const L* array) {
    return array == nullptr || Detail::CountOf(*array) == 0;
}

// Select whose selector also receives the index (0, 1, 2 ...).
template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, int, const ElementOf<L>
& > &&(!std::invocable<F&, const ElementOf<L>&>)
        std::vector<std::remove_cvref_t<std::invoke_result_t<F&, int, const ElementOf<L>&>>> Select(
            const L& array, F&& selector) {
    const std::size_t count = Detail::CountOf(array);
    std::vector<std::remove_cvref_t<std::invoke_result_t<F&, int, const ElementOf<L>&>>> result;
    result.reserve(count);
    if (count > 0) Detail::RequireFunction(selector, "selector");
    for (std::size_t i = 0; i < count; ++i)
        result.push_back(selector(static_cast<int>(i), Detail::At(array, i)));
    return result;
}

// Exactly takeCount elements from startIndex on; nothing is clamped.
template <ReadOnlyIndexedList L>
std::vector<ElementOf<L>> Take(const L& array, int startIndex, int takeCount) {
    Detail::RequireCount(takeCount);
    const std::size_t count = Detail::CountOf(array);
    if (startIndex < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(takeCount) > count) {
        throw std::out_of_range("range [" + std::to_string(startIndex) + ", " + std::to_string(startIndex) +
                                " + " + std::to_string(takeCount) + ") is outside a collection of " +
                                std::to_string(count) + " elements");
    }
    std::vector<ElementOf<L>> result;
    result.reserve(static_cast<std::size_t>(takeCount));
    for (std::size_t i = 0; i < static_cast<std::size_t>(takeCount); ++i) {
        result.push_back(Detail::At(array, static_cast<std::size_t>(startIndex) + i));
    }
    return result;
}

namespace ArrayExtensions = ::Utils::Extensions;

}  // namespace Utils::Extensions
