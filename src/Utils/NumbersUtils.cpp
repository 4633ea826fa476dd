/*
 * Builds a Roman numeral greedily: the largest step that fits is appended, and recursion handles
 * the remainder until it is 0.
 */
#include "Utils/NumbersUtils.h"

#include <stdexcept>
#include <string_view>

namespace Utils {

namespace {

struct RomanStep {
    std::int32_t value;
    std::string_view symbols;
};

// Must stay in descending order, as the first step that fits wins. The subtractive pairs are steps
// of their own: 1994 takes M, 994 takes CM, 94 takes XC and 4 takes IV, giving "MCMXCIV".
constexpr RomanStep RomanSteps[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
};

void ConvertToRoman(std::int32_t number, std::string& out) {
    if (number == 0) return;
    for (const auto& step : RomanSteps) {
        if (number >= step.value) {
            out.append(step.symbols);
            ConvertToRoman(number - step.value, out);
            return;
        }
    }
}

}  // namespace

std::string NumbersUtils::ToRoman(std::int32_t number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value between 1 and 3999");
    std::string roman;
    ConvertToRoman(number, roman);
    return roman;
}

}  // namespace Utils
