#pragma once

#include <cstdint>

namespace Gameplay::Tutorial {

// The tutorials that gameplay asks for by kind (the others are started by their own flows).
enum class TutorialType : std::int32_t {
    Thanks_For_Playing = 2,
    Rivuruv_Sense = 5,
    Quests_Popup = 14,
};

}  // namespace Gameplay::Tutorial
