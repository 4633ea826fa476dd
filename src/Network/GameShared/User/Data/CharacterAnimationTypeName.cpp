/*
 * Turns an animation value into text by searching a fixed table from the top, and falls back to
 * the decimal number when no row matches.
 */
#include "Network/GameShared/User/Data/CharacterAnimationTypeName.h"

#include <utility>

namespace GameShared::User::Data {

std::string CharacterAnimationTypeName(CharacterAnimationType type) {
    using K = CharacterAnimationType;
    // Has a row for each enumerator, spelled exactly as in the enum. Nothing ties the two at
    // compile time: a member without a row still builds and comes out as its number.
    static constexpr std::pair<K, const char*> Names[] = {
        {K::None, "None"},
        {K::TakeDamage, "TakeDamage"},
        {K::Action_1_Attack_Direct, "Action_1_Attack_Direct"},
        {K::Action_2_Attack_Boost, "Action_2_Attack_Boost"},
        {K::Action_3_Health_Steal, "Action_3_Health_Steal"},
        {K::Action_4_Protect, "Action_4_Protect"},
        {K::Action_5_Spell_Attack, "Action_5_Spell_Attack"},
        {K::Action_6_Spell_Debuff, "Action_6_Spell_Debuff"},
        {K::Action_7_Spell_Buff_Self, "Action_7_Spell_Buff_Self"},
        {K::Action_8_Spell_Buff_Party, "Action_8_Spell_Buff_Party"},
        {K::Win, "Win"},
        {K::Death, "Death"},
        {K::Blocking, "Blocking"},
        {K::BlockSuccess, "BlockSuccess"},
        {K::BlockFailed, "BlockFailed"},
        {K::Emotion_1, "Emotion_1"},
        {K::Emotion_2, "Emotion_2"},
        {K::Emotion_3, "Emotion_3"},
        {K::Emotion_4, "Emotion_4"},
        {K::Emotion_5, "Emotion_5"},
        {K::Emotion_6, "Emotion_6"},
        {K::Emotion_7, "Emotion_7"},
        {K::Emotion_8, "Emotion_8"},
        {K::Emotion_9, "Emotion_9"},
        {K::Emotion_10, "Emotion_10"},
        {K::Emotion_11, "Emotion_11"},
        {K::Emotion_12, "Emotion_12"},
    };
    // Returning copies the literal into a std::string, which the caller owns.
    for (const auto& [kind, name] : Names)
        if (kind == type) return name;
    // The enum can hold values that no member names: 28 matches no row and gives "28".
    return std::to_string(static_cast<int>(type));
}

}  // namespace GameShared::User::Data
