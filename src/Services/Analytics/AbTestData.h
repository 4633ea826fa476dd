#pragma once

#include <string>

namespace Services::Analytics {

// One A/B test membership of the player: the test's id in the static game data and the group letter.
struct AbTestData {
    std::string AbTestId;
    char16_t AbGroup = 0;

    friend bool operator==(const AbTestData&, const AbTestData&) = default;
};

}  // namespace Services::Analytics
