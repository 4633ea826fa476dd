#pragma once

#include <cstdint>
#include <string>

namespace Utils {

class NumbersUtils {
public:
    // The Roman numeral of 0 to 3999 (0 gives the empty text); anything else throws std::out_of_range
    // "insert value between 1 and 3999".
    static std::string ToRoman(std::int32_t number);
};

}  // namespace Utils
