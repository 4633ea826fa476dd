/*
 * Holds the PvE chat settings as plain values, with Fields handing each setting's name and value
 * to a visitor.
 */
#pragma once

#include <vector>

namespace Gameplay::Battle::Chat {

// Built out by the battle presentation.
struct DefaultBattleDialogConfig {
    // Visits nothing, as there are no members; the casts only keep the unused parameters from
    // raising warnings.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const DefaultBattleDialogConfig&, const DefaultBattleDialogConfig&) = default;
};

// Built out by the battle presentation.
struct BattleDialogConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const BattleDialogConfig&, const BattleDialogConfig&) = default;
};

// The client configuration "pve_chat".
struct PveChatConfig {
    bool IsEnabled = false;
    std::vector<DefaultBattleDialogConfig> DefaultDialogConfigs;
    std::vector<BattleDialogConfig> DialogConfigs;
    float MessageShowDuration = 0.0f;

    // Self is deduced, so the same function serves const objects for reading and mutable ones for
    // filling.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("IsEnabled", self.IsEnabled);
        visit("DefaultDialogConfigs", self.DefaultDialogConfigs);
        visit("DialogConfigs", self.DialogConfigs);
        visit("MessageShowDuration", self.MessageShowDuration);
    }
    // The dialog entries have no members, so their lists differ only by length: two entries equal
    // any other two, but not three.
    friend bool operator==(const PveChatConfig&, const PveChatConfig&) = default;
};

}  // namespace Gameplay::Battle::Chat
