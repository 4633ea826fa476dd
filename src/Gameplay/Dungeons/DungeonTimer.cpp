#include "Gameplay/Dungeons/DungeonTimer.h"

#include <chrono>

#include "Engine/Format.h"

namespace Gameplay::Dungeons {

std::string DungeonTimer::GetTimeFormatted(TimeSpan time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    if (seconds <= 0) return {};
    return Engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

}  // namespace Gameplay::Dungeons
