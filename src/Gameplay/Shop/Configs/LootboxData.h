/*
 * Describes the content of a lootbox as weighted groups, each holding shared, read-only items that
 * may carry equipment or skill data. A group's chance is its own weight divided by a total that is
 * passed in from outside.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Gameplay::Battle::Skills {
// A forward declaration is enough here, because a shared_ptr member can hold an incomplete type.
class ISkillData;
}
namespace Gameplay::Equipment {
class EquipmentData;
}

namespace Gameplay::Shop::Configs {

// One item of a lootbox group: a plain item, an equipment piece or a skill.
class LootboxItem {
public:
    // The count is stored signed, so it must not exceed 2147483647 to keep its value.
    LootboxItem(std::string itemId, std::uint32_t count)
        : ItemId(std::move(itemId)), Count(static_cast<std::int32_t>(count)) {}
    // Virtual so that code holding a base pointer can tell the item kinds apart with dynamic_cast.
    virtual ~LootboxItem() = default;
    std::string ItemId;
    std::int32_t Count = 0;
};

class LootboxItemEquipment final : public LootboxItem {
public:
    LootboxItemEquipment(std::string itemId, std::uint32_t count,
                         std::shared_ptr<const ::Gameplay::Equipment::EquipmentData> equipment)
        : LootboxItem(std::move(itemId), count), Equipment(std::move(equipment)) {}
    std::shared_ptr<const ::Gameplay::Equipment::EquipmentData> Equipment;
};

class LootboxItemSkill final : public LootboxItem {
public:
    LootboxItemSkill(std::string itemId, std::uint32_t count,
                     std::shared_ptr<const Battle::Skills::ISkillData> skill)
        : LootboxItem(std::move(itemId), count), Skill(std::move(skill)) {}
    std::shared_ptr<const Battle::Skills::ISkillData> Skill;
};

// One weighted entry of a lootbox.
class LootboxGroup {
public:
    LootboxGroup(float weight, float totalWeight, std::vector<std::shared_ptr<const LootboxItem>> items)
        : Items(std::move(items)), _weight(weight), _totalWeight(totalWeight) {}
    // A fraction, not a percentage: weight 2 of total 8 gives 0.25. The total must not be zero.
    float Probability() const { return _weight / _totalWeight; }
    // The chances add up to 1 only if the groups of a lootbox share the sum of their weights as
    // total, so pass a changed sum to each of them.
    void RefreshTotalWeight(float totalWeight) { _totalWeight = totalWeight; }

    std::vector<std::shared_ptr<const LootboxItem>> Items;

private:
    float _weight = 0.0f;
    float _totalWeight = 0.0f;
};

}  // namespace Gameplay::Shop::Configs
