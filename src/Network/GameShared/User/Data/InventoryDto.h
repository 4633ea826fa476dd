#pragma once
// What the player owns: currencies, skills, equipment, emotes, and the counters of rising prices and
// ad rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct InventorySkillDto {
    Config::SkillId Id;
    std::uint32_t Count{};
};
WIRE_RECORD(InventorySkillDto, (0, Id), (1, Count));

struct EquipmentDynamicDto {
    // Instance id, unique within the inventory.
    std::uint32_t Id{};
    Config::IdLevel StaticId;
};
WIRE_RECORD(EquipmentDynamicDto, (0, Id), (1, StaticId));

// Period numbers count whole periods since GameConstants::StartOfWednesday.
struct ItemWithPriceProgressionDto {
    Wire::Text ItemId;
    std::int64_t LastPeriodItemBuy{};
    std::int64_t ItemBuyInPeriod{};
};
WIRE_RECORD(ItemWithPriceProgressionDto, (0, ItemId), (1, LastPeriodItemBuy), (2, ItemBuyInPeriod));

struct AdRewardItemDto {
    Wire::Text ItemId;
    std::int64_t LastPeriodItemGet{};
};
WIRE_RECORD(AdRewardItemDto, (0, ItemId), (1, LastPeriodItemGet));

// Keys 3, 4, 5 and 8 are unused.
struct InventoryDto {
    Wire::List<Config::ItemPair> Currency;
    Wire::List<Wire::Text> Customizations;
    Wire::List<InventorySkillDto> Skills;
    // Lootboxes owned and not yet opened.
    Wire::List<Wire::Text> RandomRewards;
    Wire::List<EquipmentDynamicDto> Equipment;
    // Instance ids (EquipmentDynamicDto::Id) of the pieces worn.
    Wire::List<std::uint32_t> EquipmentDeck;
    std::int32_t InventoryVersion{};
    Wire::List<ItemWithPriceProgressionDto> ItemsWithPriceProgression;
    Wire::List<AdRewardItemDto> AdRewardItems;
    Wire::List<Wire::Text> Emotes;
    Wire::List<Wire::Text> EmotesDeck;
};
WIRE_RECORD(InventoryDto, (0, Currency), (1, Customizations), (2, Skills), (6, RandomRewards), (7, Equipment),
            (9, EquipmentDeck), (10, InventoryVersion), (11, ItemsWithPriceProgression), (12, AdRewardItems),
            (13, Emotes), (14, EmotesDeck));

}  // namespace GameShared::User::Data
