/*
 * Numbers the animations in spaced groups, with unused values between them. A new member also
 * needs a row in the table of CharacterAnimationTypeName to be printed by name.
 */
#pragma once

#include <cstdint>

namespace GameShared::User::Data {

// Animations a character shows in rooms and battles.
enum class CharacterAnimationType : std::int32_t {
    None = 0,
    TakeDamage = 10,
    // Action n has the value 19 + n, so Action_8 is 27.
    Action_1_Attack_Direct = 20,
    Action_2_Attack_Boost = 21,
    Action_3_Health_Steal = 22,
    Action_4_Protect = 23,
    Action_5_Spell_Attack = 24,
    Action_6_Spell_Debuff = 25,
    Action_7_Spell_Buff_Self = 26,
    Action_8_Spell_Buff_Party = 27,
    Win = 100,
    Death = 101,
    Blocking = 102,
    BlockSuccess = 103,
    BlockFailed = 104,
    // Emotion n has the value 199 + n, so Emotion_12 is 211.
    Emotion_1 = 200,
    Emotion_2 = 201,
    Emotion_3 = 202,
    Emotion_4 = 203,
    Emotion_5 = 204,
    Emotion_6 = 205,
    Emotion_7 = 206,
    Emotion_8 = 207,
    Emotion_9 = 208,
    Emotion_10 = 209,
    Emotion_11 = 210,
    Emotion_12 = 211,
};

}  // namespace GameShared::User::Data
