/*
 * Holds three movement speed settings that start at zero and can be walked by name or compared as
 * a whole.
 */
#pragma once


namespace Core::Gameplay::Movement {

// The client configuration "movement_speed".
struct MovementSpeedClientConfig {
    float BaseMovementSpeed = 0.0f;
    float BaseSprintSpeed = 0.0f;
    float SpeedEffectTreshold = 0.0f;

    // Self is deduced, so one field list serves const and mutable configs. A new setting must be
    // added here too, or visitors miss it.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("BaseMovementSpeed", self.BaseMovementSpeed);
        visit("BaseSprintSpeed", self.BaseSprintSpeed);
        visit("SpeedEffectTreshold", self.SpeedEffectTreshold);
    }
    friend bool operator==(const MovementSpeedClientConfig&, const MovementSpeedClientConfig&) = default;
};

}  // namespace Core::Gameplay::Movement
