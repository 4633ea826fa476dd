/*
 * Plain values for the "skills" client configuration, compared member by member, with static
 * Fields templates through which a visitor walks a configuration's keys and values.
 */
#pragma once

#include <string>
#include <vector>

namespace Gameplay::Lobby::Skills {

// Built out by the battle loadout.
struct SkillUnlockConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const SkillUnlockConfig&, const SkillUnlockConfig&) = default;
};

// The client configuration "skills".
struct SkillsConfig {
    std::vector<SkillUnlockConfig> UnlockConfigs;
    std::string LocationToOpenSkillsButton;

    // Self is deduced, so this one listing serves const and mutable objects alike; the strings are
    // the keys the visitor receives.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("UnlockConfigs", self.UnlockConfigs);
        visit("LocationToOpenSkillsButton", self.LocationToOpenSkillsButton);
    }
    friend bool operator==(const SkillsConfig&, const SkillsConfig&) = default;
};

}  // namespace Gameplay::Lobby::Skills
