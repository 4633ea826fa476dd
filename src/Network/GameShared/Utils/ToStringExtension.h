/*
 * Formats an indexable container as its size followed by numbered elements, choosing each
 * element's text form at compile time from its type.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

namespace GameShared::Utils {

struct ToStringExtension {
    // "2: [0] a, [1] b"; an empty array gives "0: ". Elements are texts, integers or types with ToString().
    template <class Array>
    static std::string ArrayToString(const Array& array) {
        std::string out = std::to_string(array.size()) + ": ";
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i != 0) out += ", ";
            out += "[" + std::to_string(i) + "] " + ElementText(array[i]);
        }
        return out;
    }

private:
    template <class T>
    static std::string ElementText(const T& value) {
        // The order decides: a type convertible to std::string uses that conversion even if it
        // also has ToString().
        if constexpr (std::is_convertible_v<const T&, std::string>)
            return std::string(value);
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else {
            // A bool counts as integral and prints as 1 or 0; an enum without ToString() stops the
            // build here.
            static_assert(std::is_integral_v<T>, "no text form for this element type");
            return std::to_string(value);
        }
    }
};

}  // namespace GameShared::Utils
