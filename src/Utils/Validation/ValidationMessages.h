/*
 * Holds the message texts for field validation in one place, as compile-time views of string
 * literals that stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace Utils::Validation {

struct ValidationMessages {
    // Shared by several cases: an empty text, a missing object or asset reference, and a listener
    // target that is not a scene object.
    static constexpr std::string_view ValueIsRequired = "Value is required";
    static constexpr std::string_view WhiteSpacesNotAllowed = "White spaces is not allowed";
    static constexpr std::string_view MustNotBeOutside = "Value must not be outside prefab";
    static constexpr std::string_view MustNotBeMainObject = "Value must not be the same as main object";
    static constexpr std::string_view MustNotBeZero = "Value must not be 0";
    static constexpr std::string_view MustNotBeNegative = "Value must not be negative";
    static constexpr std::string_view MustBeGreaterThanZero = "Value must be greater than zero";
    // Only the start of a message: ValidateStringField appends a space and the prefix in single
    // quotes.
    static constexpr std::string_view MustStartWith = "Must start with";
    static constexpr std::string_view ImageNotFound = "Image not found";
    static constexpr std::string_view EventMustHaveListeners = "Event must have at least one listener";
    static constexpr std::string_view EventHasNullListener = "Event has an unassigned listener";
    static constexpr std::string_view ReferenceKeyNotValid = "Asset reference runtime key is not valid";
};

}  // namespace Utils::Validation
