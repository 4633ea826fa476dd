/*
 * Converts loosely typed wire values into the integers, text and lists that the quest factories
 * need. Reads by index go through At, which rejects an absent list and then an index past the end
 * before touching an element. The readers differ in strictness: Int and Text refuse other kinds,
 * IsExactly treats them as no match, and Texts turns numbers and flags into words. Failures are
 * thrown with the parameter's index in the message, and nothing is changed in the list.
 */
#include "Network/GrainInterfaces/QuestParameters.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "Network/GameShared/Static/StaticErrors.h"

namespace GrainInterfaces::QuestParameters {

namespace {

using GameShared::Static::InvalidCastException;
using GameShared::Static::NullReferenceException;

// Returns a reference into the caller's list, so it is valid for as long as that list lives
// unchanged.
const Wire::Value& At(const Parameters& parameters, std::size_t index) {
    // Required runs before size() is used, so an absent list gives NullReferenceException and not
    // a range error. With two parameters, index 1 passes and index 2 throws.
    if (index >= Required(parameters).size())
        throw std::out_of_range("Quest parameter " + std::to_string(index) + " is missing: the record has " +
                                std::to_string(parameters.size()));
    return parameters[index];
}

// Kept a template so that a float is formatted as a float: 0.1f gives "0.1", while widening it to
// double first would give "0.10000000149011612".
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value,
    // independent of the locale. 64 characters are ample for that form, so the error code is not
    // examined.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text must come from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

const Parameters& Required(const Parameters& parameters) {
    // Absent and empty are different: an empty list passes, and later reads by index then fail
    // with std::out_of_range.
    if (parameters.IsNil()) throw NullReferenceException("Quest parameters are absent");
    return parameters;
}

// Narrows by checking, not by truncating: 2147483647 is returned, and 2147483648 throws.
std::int32_t Int(const Parameters& parameters, std::size_t index) {
    const Wire::Value& value = At(parameters, index);
    const auto number = value.ToInt64();
    // The test for no value comes first, since the comparisons after it dereference the optional.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        throw InvalidCastException("Quest parameter " + std::to_string(index) + " is not a 32-bit integer");
    return static_cast<std::int32_t>(*number);
}

Wire::Text Text(const Parameters& parameters, std::size_t index) {
    const Wire::Value& value = At(parameters, index);
    // Tested before the string cast so that nil stays a value of its own and does not end in the
    // cast error below.
    if (value.IsNil()) return Wire::Text::Nil();
    // Accepts strings alone. The number 17 throws here, whereas Texts would turn it into "17".
    if (const auto* text = value.TryAs<std::string>()) return Wire::Text(*text);
    throw InvalidCastException("Quest parameter " + std::to_string(index) + " is not text");
}

bool IsExactly(const Parameters& parameters, std::size_t index, std::string_view expected) {
    // TryAs gives a null pointer for another kind, which the return line turns into false; At
    // still throws for a missing index.
    const auto* text = At(parameters, index).TryAs<std::string>();
    return text && *text == expected;
}

// Keeps order and duplicates and skips nothing, so the result is as long as the parameter list.
// The list conditions count their steps from that length.
std::vector<std::string> Texts(const Parameters& parameters) {
    std::vector<std::string> texts;
    // This call also guards the loop, which uses size() and the index without a further check for
    // an absent list.
    texts.reserve(Required(parameters).size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Wire::Value& value = parameters[i];
        // One nil entry fails the whole conversion; the texts gathered so far are discarded with
        // the exception.
        if (value.IsNil())
            throw NullReferenceException("Quest parameter " + std::to_string(i) + " is absent");
        // Tries the kinds in turn and takes the first that fits. true becomes "True" with a
        // capital, and 1.5 becomes "1.5". The std::uint64_t branch follows ToInt64 to pick up
        // unsigned values for which that gave no result, so 18446744073709551615 keeps its full
        // digits.
        if (const auto* text = value.TryAs<std::string>())
            texts.push_back(*text);
        else if (const auto* flag = value.TryAs<bool>())
            texts.emplace_back(*flag ? "True" : "False");
        else if (const auto* single = value.TryAs<float>())
            texts.push_back(Shortest(*single));
        else if (const auto* real = value.TryAs<double>())
            texts.push_back(Shortest(*real));
        else if (const auto number = value.ToInt64())
            texts.push_back(std::to_string(*number));
        else if (const auto* big = value.TryAs<std::uint64_t>())
            texts.push_back(std::to_string(*big));
        else
            throw InvalidCastException("Quest parameter " + std::to_string(i) + " has no text form");
    }
    return texts;
}

}  // namespace GrainInterfaces::QuestParameters
