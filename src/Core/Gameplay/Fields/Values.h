#pragma once

// Values that location actions and movement handlers read: typed in, or taken from the location.

#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "Core/Gameplay/Impact/ImpactSetting.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Battle {
class IBattleCharacterStats;
}

namespace Core::Gameplay::Fields {

class IItemsValue {
public:
    virtual ~IItemsValue() = default;
    virtual std::vector<::Gameplay::Items::InventoryItemPair> Items() const = 0;
};

class ItemsValue final : public IItemsValue {
public:
    ItemsValue() = default;
    explicit ItemsValue(std::vector<::Gameplay::Items::InventoryItemPair> items)
        : m_items(std::move(items)) {}
    std::vector<::Gameplay::Items::InventoryItemPair> Items() const override { return m_items; }

    std::vector<::Gameplay::Items::InventoryItemPair> m_items;
};

// The impacts (damage) of a hazard.
class IImpactValue {
public:
    virtual ~IImpactValue() = default;
    virtual std::vector<Impact::ImpactSetting> impacts() const = 0;
};

class ImpactValue final : public IImpactValue {
public:
    ImpactValue() = default;
    explicit ImpactValue(std::vector<Impact::ImpactSetting> impacts) : m_impacts(std::move(impacts)) {}
    std::vector<Impact::ImpactSetting> impacts() const override { return m_impacts; }

    std::vector<Impact::ImpactSetting> m_impacts;
};

// The two sides of a battle the player is about to fight: the enemy team and the player's allies.
class ICharacterStatsValue {
public:
    using Stats = std::vector<std::shared_ptr<::Gameplay::Battle::IBattleCharacterStats>>;
    virtual ~ICharacterStatsValue() = default;
    virtual Stats enemiesStats() const = 0;
    virtual Stats alliesStats() const = 0;
};

// Where a battle is staged.
struct BattlePositionContainer {
    Engine::Ref<Engine::Transform> battleTransform;
};

class IBattlePositionValue {
public:
    virtual ~IBattlePositionValue() = default;
    // nullptr when there is none.
    virtual std::shared_ptr<BattlePositionContainer> positionContainer() const = 0;
};

class PredefinedBattlePositionValue final : public IBattlePositionValue {
public:
    std::shared_ptr<BattlePositionContainer> positionContainer() const override { return _positionContainer; }
    std::shared_ptr<BattlePositionContainer> _positionContainer;
};

// The battle position of the loaded location that the player reaches by the shortest walk from the
// transform, looked up at every read; none without a loaded location or a transform.
class LocationClosestBattlePositionValue final : public IBattlePositionValue {
public:
    std::shared_ptr<BattlePositionContainer> positionContainer() const override;
    Engine::Ref<Engine::Transform> _fromTarget;
};

// Positions compared exactly, as a set of points already walked to.
struct ExactPositionLess {
    bool operator()(Engine::Vector3 a, Engine::Vector3 b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};
using PositionSet = std::set<Engine::Vector3, ExactPositionLess>;

// The next point an actor walks to.
class ITargetPoint {
public:
    virtual ~ITargetPoint() = default;
    // False (and the zero point) when there is none.
    virtual bool TryGetTargetPoint(Engine::Vector3 fromPosition, const PositionSet& ignorePositions,
                                   Engine::Vector3& position) = 0;
};

}  // namespace Core::Gameplay::Fields
