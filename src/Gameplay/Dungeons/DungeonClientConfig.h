#pragma once

#include <string>

namespace Gameplay::Dungeons {

// The client configuration "dungeon". The dungeons subsystem adds its lists (tutorial and complete dialogs,
// cinematics, scenarios, stations, labels).
struct DungeonClientConfig {
    std::string UnlockLocation;
    std::string TutorialScenario;
    std::string TutorialLocation;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("UnlockLocation", self.UnlockLocation);
        visit("TutorialScenario", self.TutorialScenario);
        visit("TutorialLocation", self.TutorialLocation);
    }
    friend bool operator==(const DungeonClientConfig&, const DungeonClientConfig&) = default;
};

}  // namespace Gameplay::Dungeons
