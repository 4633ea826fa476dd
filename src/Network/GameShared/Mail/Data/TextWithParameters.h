/*
 * Pairs a text key with typed values kept through their base type, so text and numbers can stand
 * in one list. The constructors cover no value or one value; further values are appended to
 * Parameters in placeholder order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Network/GameShared/Mail/Data/TextParameter.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Data {

// A localization key and the values for its placeholders {0}, {1} ... in order; Parameters is
// absent (nil) for a text without placeholders.
struct TextWithParameters {
    Wire::Text Format;
    Wire::List<std::shared_ptr<TextParameter>> Parameters;

    TextWithParameters() = default;
    explicit TextWithParameters(std::string format) : Format(std::move(format)) {}
    TextWithParameters(std::string format, std::string text) : Format(std::move(format)) {
        auto parameter = std::make_shared<StringTextParameter>();
        parameter->Value = std::move(text);
        Parameters.push_back(std::move(parameter));
    }
    // The value stays an integer and travels as union case 1, whereas the text constructor makes
    // case 0. A value of 5 fills {0}.
    TextWithParameters(std::string format, std::int32_t value) : Format(std::move(format)) {
        auto parameter = std::make_shared<IntTextParameter>();
        parameter->Value = value;
        Parameters.push_back(std::move(parameter));
    }
};
WIRE_RECORD(TextWithParameters, (0, Format), (1, Parameters));

}  // namespace GameShared::Mail::Data
