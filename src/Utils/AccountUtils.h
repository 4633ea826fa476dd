#pragma once

#include <string>
#include <string_view>

namespace Utils {

class AccountUtils {
public:
    // True for a missing (empty) id and for an id that begins with "tmp_".
    static bool IsAccountTemporary(std::string_view accountId);
    // The id with every "bot_" removed, wherever it occurs.
    static std::string ToCorrectProgressId(std::string_view progressId);
};

} // namespace Utils
