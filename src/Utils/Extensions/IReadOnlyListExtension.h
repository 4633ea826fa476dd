#pragma once

// The list verbs shared by arrays, lists and read-only lists. The mapping to C++ and the error rules are
// described at the top of Utils/Extensions/ArrayExtensions.h.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utils::Extensions {

// Anything with a count and read access by index: std::vector, std::span, std::array, std::deque and the
// read-only views that models hand out. Maps are excluded (they have their own verbs).
template <class L>
concept ReadOnlyIndexedList = !std::is_pointer_v<std::remove_cvref_t<L>> && !requires {
    typename std::remove_cvref_t<L>::mapped_type;
}
&&requires(const std::remove_cvref_t<L>& list, std::size_t index) {
    { list.size() } -> std::convertible_to<std::size_t>;
    list[index];
};

template <class L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const std::remove_cvref_t<L>&>()[std::size_t{}])>;

namespace Detail {

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

// Object handles that can be missing: the C++ side of the system's reference types.
template <class T>
inline constexpr bool IsNullableHandle =
    std::is_pointer_v<T> || IsSharedPtr<T>::value || IsUniquePtr<T>::value;

// Only callables that can be empty are checked; a lambda is always there.
template <class F>
void RequireFunction(const F& function, const char* name) {
    using D = std::remove_cvref_t<F>;
    if constexpr (IsStdFunction<D>::value || std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
        if (!function) throw std::invalid_argument(std::string("missing function '") + name + "'");
    }
}

template <class T>
void RequireItem(const T& item) {
    if constexpr (IsNullableHandle<T>) {
        if (item == nullptr) throw std::invalid_argument("missing item");
    }
}

// Reads the element at index against the list's size now, so that a list shortened by a callback fails
// instead of being read past its end.
template <class L>
decltype(auto) At(const L& list, std::size_t index) {
    const auto size = static_cast<std::size_t>(list.size());
    if (index >= size) {
        throw std::out_of_range("index " + std::to_string(index) + " is out of range for a list of " +
                                std::to_string(size) + " elements");
    }
    return list[index];
}

template <class L>
std::size_t CountOf(const L& list) {
    return static_cast<std::size_t>(list.size());
}

// Elements handed to actions, and elements kept past a callback, are copies: an action may change the list
// it walks (append, remove) without leaving its argument dangling. Tests, keys and selectors get a
// reference and must not change the list.
template <class T>
using ActionArg = std::conditional_t<std::is_copy_constructible_v<T>, T, const T&>;

inline void RequireCount(int takeCount) {
    if (takeCount < 0) throw std::overflow_error("negative count " + std::to_string(takeCount));
}

}  // namespace Detail

// Equality of the items compared by Contains, Count, Remove, Add and Uniq, and of observable values: floats
// are equal when == says so or both are NaN; a shared record is compared by its own operator== when it has
// one (null equals only null), else by identity; an empty optional equals only an empty one; everything
// else by operator==.
template <class T>
bool DefaultEquals(const T& a, const T& b) {
    if constexpr (Detail::IsOptional<T>::value) {
        if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
        return DefaultEquals<typename T::value_type>(*a, *b);
    } else if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (Detail::IsSharedPtr<T>::value) {
        using R = typename T::element_type;
        if constexpr (std::is_class_v<R> && std::equality_comparable<R>) {
            if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
            return a == b || *a == *b;
        } else {
            return a == b;
        }
    } else {
        return a == b;
    }
}

template <class F, class T>
concept ElementTest = std::predicate<F&, const T&>;

template <class F, class T>
concept ElementKey = std::invocable<F&, const T&> &&
    std::is_arithmetic_v<std::remove_cvref_t<std::invoke_result_t<F&, const T&>>>;

template <class F, class T>
using MappedOf = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;

// ---- Mapping --------------------------------------------------------------------------------------------

template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, const ElementOf<L>
& > std::vector<MappedOf<F, ElementOf<L>>> Select(const L& array, F&& selector) {
    const std::size_t count = Detail::CountOf(array);
    std::vector<MappedOf<F, ElementOf<L>>> result;
    result.reserve(count);
    if (count > 0) Detail::RequireFunction(selector, "selector");
    for (std::size_t i = 0; i < count; ++i) result.push_back(selector(Detail::At(array, i)));
    return result;
}

template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, const ElementOf<L>
& > std::vector<MappedOf<F, ElementOf<L>>> SelectList(const L& array, F&& selector) {
    return Select(array, selector);
}

namespace Detail {

template <class R>
const auto& SelectedList(const R& selected) {
    if constexpr (std::is_pointer_v<R> || IsSharedPtr<R>::value) {
        if (selected == nullptr) throw std::invalid_argument("selector returned no collection");
        return *selected;
    } else {
        return selected;
    }
}

template <class R>
using SelectedListOf = std::remove_cvref_t<decltype(SelectedList(std::declval<const R&>()))>;

}  // namespace Detail

// The selector returns a list (or a pointer to one, which must not be null).
template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, const ElementOf<L>
& > &&ReadOnlyIndexedList<Detail::SelectedListOf<MappedOf<F, ElementOf<L>>>>
        std::vector<ElementOf<Detail::SelectedListOf<MappedOf<F, ElementOf<L>>>>> SelectMany(const L& array,
                                                                                             F&& selector) {
    std::vector<ElementOf<Detail::SelectedListOf<MappedOf<F, ElementOf<L>>>>> result;
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(selector, "selector");
    for (std::size_t i = 0; i < count; ++i) {
        const auto selected = selector(Detail::At(array, i));
        const auto& part = Detail::SelectedList(selected);
        const std::size_t partCount = Detail::CountOf(part);
        for (std::size_t j = 0; j < partCount; ++j) result.push_back(Detail::At(part, j));
    }
    return result;
}

// ---- Slicing --------------------------------------------------------------------------------------------

// The first min(count, takeCount) elements; a negative count throws std::overflow_error.
template <ReadOnlyIndexedList L>
std::vector<ElementOf<L>> Take(const L& array, int takeCount) {
    Detail::RequireCount(takeCount);
    const std::size_t count = Detail::CountOf(array);
    const std::size_t n = std::min(count, static_cast<std::size_t>(takeCount));
    std::vector<ElementOf<L>> result;
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) result.push_back(Detail::At(array, i));
    return result;
}

// The last min(count, takeCount) elements in list order; a negative count throws std::overflow_error.
template <ReadOnlyIndexedList L>
std::vector<ElementOf<L>> TakeLast(const L& array, int takeCount) {
    Detail::RequireCount(takeCount);
    const std::size_t count = Detail::CountOf(array);
    const std::size_t n = std::min(count, static_cast<std::size_t>(takeCount));
    std::vector<ElementOf<L>> result;
    result.reserve(n);
    for (std::size_t i = count - n; i < count; ++i) result.push_back(Detail::At(array, i));
    return result;
}

// ---- Filtering ------------------------------------------------------------------------------------------

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
std::vector<ElementOf<L>> Where(const L& array, F&& selector) {
    std::vector<ElementOf<L>> result;
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(selector, "selector");
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        if (selector(element)) result.push_back(std::move(element));
    }
    return result;
}

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
std::vector<ElementOf<L>> WhereArray(const L& array, F&& selector) {
    auto list = Where(array, selector);
    return std::vector<ElementOf<L>>(std::make_move_iterator(list.begin()),
                                     std::make_move_iterator(list.end()));
}

// Distinct elements in first-seen order, by DefaultEquals with a linear scan (null entries allowed).
template <ReadOnlyIndexedList L>
std::vector<ElementOf<L>> Uniq(const L& array) {
    std::vector<ElementOf<L>> result;
    const std::size_t count = Detail::CountOf(array);
    for (std::size_t i = 0; i < count; ++i) {
        decltype(auto) element = Detail::At(array, i);
        bool seen = false;
        for (const auto& kept : result) {
            if (DefaultEquals<ElementOf<L>>(kept, element)) {
                seen = true;
                break;
            }
        }
        if (!seen) result.push_back(element);
    }
    return result;
}

template <ReadOnlyIndexedList L>
std::vector<ElementOf<L>> UniqArray(const L& array) {
    auto list = Uniq(array);
    return std::vector<ElementOf<L>>(std::make_move_iterator(list.begin()),
                                     std::make_move_iterator(list.end()));
}

// ---- Single elements ------------------------------------------------------------------------------------

template <ReadOnlyIndexedList L>
ElementOf<L> First(const L& array) {
    if (Detail::CountOf(array) == 0) return ElementOf<L>{};
    return Detail::At(array, 0);
}

template <ReadOnlyIndexedList L>
ElementOf<L> Last(const L& array) {
    const std::size_t count = Detail::CountOf(array);
    if (count == 0) return ElementOf<L>{};
    return Detail::At(array, count - 1);
}

// Writes result on both outcomes: the first match, or the default value.
template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
bool TryFind(const L& array, F&& predicate, ElementOf<L>& result) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        if (predicate(element)) {
            result = std::move(element);
            return true;
        }
    }
    result = ElementOf<L>{};
    return false;
}

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
ElementOf<L> FirstOrDefault(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        if (predicate(element)) return element;
    }
    return ElementOf<L>{};
}

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
ElementOf<L> LastOrDefault(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    for (std::size_t i = count; i-- > 0;) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        if (predicate(element)) return element;
    }
    return ElementOf<L>{};
}

// ---- Questions ------------------------------------------------------------------------------------------

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
bool Any(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    for (std::size_t i = 0; i < count; ++i) {
        if (predicate(Detail::At(array, i))) return true;
    }
    return false;
}

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
bool Contains(const L& array, F&& predicate) {
    return Any(array, predicate);
}

// The item must not be a null handle when the list has elements (std::invalid_argument).
template <ReadOnlyIndexedList L>
bool Contains(const L& array, const std::type_identity_t<ElementOf<L>>& item) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireItem(item);
    for (std::size_t i = 0; i < count; ++i) {
        if (DefaultEquals<ElementOf<L>>(item, Detail::At(array, i))) return true;
    }
    return false;
}

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
bool All(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    for (std::size_t i = 0; i < count; ++i) {
        if (!predicate(Detail::At(array, i))) return false;
    }
    return true;
}

template <ReadOnlyIndexedList L, ElementTest<ElementOf<L>> F>
int Count(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    int matches = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (predicate(Detail::At(array, i))) ++matches;
    }
    return matches;
}

template <ReadOnlyIndexedList L>
int Count(const L& array, const std::type_identity_t<ElementOf<L>>& item) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireItem(item);
    int matches = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (DefaultEquals<ElementOf<L>>(item, Detail::At(array, i))) ++matches;
    }
    return matches;
}

// ---- Actions --------------------------------------------------------------------------------------------

// Walks the count read at the start. An action that appends is not shown the new elements; one that
// removes makes the walk throw std::out_of_range once it reaches the shortened end.
template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, const ElementOf<L>
& > void Execute(const L& array, F&& action) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(action, "action");
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        action(element);
    }
}

template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, int, const ElementOf<L>
& > &&(!std::invocable<F&, const ElementOf<L>&>)void Execute(const L& array, F&& action) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(action, "action");
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        action(static_cast<int>(i), element);
    }
}

template <ReadOnlyIndexedList L, class F>
requires std::invocable < F&, const ElementOf<L>
& > void ExecuteBackward(const L& array, F&& action) {
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(action, "action");
    for (std::size_t i = count; i-- > 0;) {
        Detail::ActionArg<ElementOf<L>> element = Detail::At(array, i);
        action(element);
    }
}

// ---- Extremes and sums ----------------------------------------------------------------------------------

namespace Detail {

template <bool Smallest>
bool Better(float key, float best) {
    return Smallest ? key < best : key > best;
}

// Strictly better replaces, so the earliest wins on ties and a NaN key never replaces. Every key is
// computed once.
template <bool Smallest, class L, class F>
ElementOf<L> ExtremeElement(const L& array, F& predicate, std::size_t count) {
    RequireFunction(predicate, "predicate");
    ElementOf<L> best = At(array, 0);
    float bestKey = static_cast<float>(predicate(best));
    for (std::size_t i = 1; i < count; ++i) {
        ActionArg<ElementOf<L>> element = At(array, i);
        const float key = static_cast<float>(predicate(element));
        if (Better<Smallest>(key, bestKey)) {
            best = std::move(element);
            bestKey = key;
        }
    }
    return best;
}

template <bool Smallest, class L, class F>
float ExtremeKey(const L& array, F& predicate, std::size_t count) {
    RequireFunction(predicate, "predicate");
    float bestKey = static_cast<float>(predicate(At(array, 0)));
    for (std::size_t i = 1; i < count; ++i) {
        const float key = static_cast<float>(predicate(At(array, i)));
        if (Better<Smallest>(key, bestKey)) bestKey = key;
    }
    return bestKey;
}

}  // namespace Detail

template <ReadOnlyIndexedList L, ElementKey<ElementOf<L>> F>
ElementOf<L> Min(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count == 0) return ElementOf<L>{};
    return Detail::ExtremeElement<true>(array, predicate, count);
}

template <ReadOnlyIndexedList L, ElementKey<ElementOf<L>> F>
ElementOf<L> Max(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count == 0) return ElementOf<L>{};
    return Detail::ExtremeElement<false>(array, predicate, count);
}

template <ReadOnlyIndexedList L, ElementKey<ElementOf<L>> F>
float MinValue(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count == 0) return 0.0f;
    return Detail::ExtremeKey<true>(array, predicate, count);
}

template <ReadOnlyIndexedList L, ElementKey<ElementOf<L>> F>
float MaxValue(const L& array, F&& predicate) {
    const std::size_t count = Detail::CountOf(array);
    if (count == 0) return 0.0f;
    return Detail::ExtremeKey<false>(array, predicate, count);
}

// The key decides the overload: a floating key sums in single precision (float), an unsigned key of up
// to 32 bits wraps modulo 2^32 (std::uint32_t), a signed key of up to 32 bits wraps in two's complement
// (std::int32_t).
template <ReadOnlyIndexedList L, ElementKey<ElementOf<L>> F>
auto Sum(const L& array, F&& predicate) {
    using K = MappedOf<F, ElementOf<L>>;
    static_assert(std::is_floating_point_v<K> || sizeof(K) <= 4, "Sum takes a 32-bit or a floating key");
    const std::size_t count = Detail::CountOf(array);
    if (count > 0) Detail::RequireFunction(predicate, "predicate");
    if constexpr (std::is_floating_point_v<K>) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < count; ++i) sum += static_cast<float>(predicate(Detail::At(array, i)));
        return sum;
    } else {
        // Added as unsigned, so that the signed form wraps without overflowing.
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            sum += static_cast<std::uint32_t>(predicate(Detail::At(array, i)));
        }
        if constexpr (std::is_signed_v<K>) {
            return static_cast<std::int32_t>(sum);
        } else {
            return sum;
        }
    }
}

// The read-only list verbs are the same functions.
namespace IReadOnlyListExtension = ::Utils::Extensions;

}  // namespace Utils::Extensions
