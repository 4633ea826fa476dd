/*
 * Gives names to the item id strings, so that code compares and grants items without repeating the
 * literals. They are plain C strings: comparing one with a std::string compares the text, while ==
 * between two of them compares addresses.
 */
#pragma once

namespace Gameplay::Items {

// The item ids that client code names.
struct ItemID {
    // RewardController grants this id for a referral and matches it when a reward may also heal.
    // The constant's name and its text differ, so search for both when changing it.
    static constexpr const char* CurrencyBlood = "currency_blooddrop";
    static constexpr const char* CurrencyBloodCain = "currency_blood_cain";
    static constexpr const char* CurrencyPaidClan = "currency_paid_clan";
    static constexpr const char* CurrencyAidKit = "currency_aid_kit";
    static constexpr const char* CurrencyGloryFragments = "currency_glory_fragments";
    static constexpr const char* CurrencyPerkDraft = "currency_perk_draft";
    static constexpr const char* CurrencyTutorialDraft = "currency_tutorial_draft";
    static constexpr const char* CurrencyEquipmentFuse = "currency_equipment_fuse";
    static constexpr const char* CurrencyZyl = "currency_zyl";
    // The lootbox constants hold ids that begin with "coffin_", not "lootbox_".
    static constexpr const char* LootboxCommon = "coffin_common";
    static constexpr const char* LootboxUncommon = "coffin_uncommon";
    static constexpr const char* LootboxRare = "coffin_rare";
    static constexpr const char* LootboxMythical = "coffin_mythical";
    static constexpr const char* LootboxLegendary = "coffin_legendary";
    static constexpr const char* CurrencySunProtection = "currency_sun_protection";
    static constexpr const char* CurrencyWaterProtection = "currency_water_protection";
    static constexpr const char* CurrencyColdProtection = "currency_cold_protection";
    static constexpr const char* CurrencyUniversalProtection = "currency_universal_protection";
    // The two union ids carry the "currency_" prefix in their text though not in their names.
    static constexpr const char* UnionsNoDelay = "currency_unions_no_delay";
    static constexpr const char* UnionsIncreasedLimit = "currency_unions_increased_limit";
    static constexpr const char* ScenarioPass = "currency_scenario_pass";
    static constexpr const char* DungeonPass = "currency_dungeon_pass";
    static constexpr const char* Booster = "shop_booster";
    static constexpr const char* BoosterForBlood = "shop_booster_blood";
    static constexpr const char* PhrasesBook = "shop_poetry_book";
    static constexpr const char* RewardChatPhrase = "reward_chat_phrase";
    // RewardController.cpp has its own constant with this same text for the skill card visual; the
    // two have to change together.
    static constexpr const char* RewardSkill = "reward_skill";
};

}  // namespace Gameplay::Items
