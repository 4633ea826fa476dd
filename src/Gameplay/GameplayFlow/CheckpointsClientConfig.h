/*
 * Holds one tuning value, a cooldown in seconds that is 0 unless set, and offers it by name to a
 * visitor.
 */
#pragma once


namespace Gameplay::GameplayFlow {

// The client configuration "checkpoints".
struct CheckpointsClientConfig {
    int cooldownSeconds = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("cooldownSeconds", self.cooldownSeconds);
    }
    friend bool operator==(const CheckpointsClientConfig&, const CheckpointsClientConfig&) = default;
};

}  // namespace Gameplay::GameplayFlow
