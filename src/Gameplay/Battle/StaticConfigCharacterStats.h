#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"

namespace GameShared::Static {
class Statics;
}

namespace Gameplay::Battle {

// The statistics of a computer-controlled opponent or ally before a battle, from its enemy record (battle
// presentation). Holds what the battle fighters read of it: its ids, health, defence, skills and name, and
// the ids of the enemies and allies that fight beside it.
class StaticConfigCharacterStats final : public IBattleCharacterStats {
public:
    // A term's text in the current language; empty or none when the term has none.
    using Translator = std::function<std::optional<std::string>(const std::string& term)>;

    // Health and maximum health start at the record's maximum health, defence at its maximum shield.
    // Without a translator the name is translated by the application's translator.
    StaticConfigCharacterStats(const GameShared::Static::Location::EnemyStatic& enemyStatic, bool isUnique,
                               Translator translate = nullptr);
    // The same for the enemy record of that id; an id the registry lacks throws its not-found error.
    StaticConfigCharacterStats(const GameShared::Static::Statics& statics, const std::string& staticId,
                               bool isUnique, Translator translate = nullptr);

    const std::string& StaticId() const { return _staticId; }
    const std::string& VisualId() const override { return _visualId; }
    bool IsUnique() const override { return _isUnique; }
    std::uint32_t HealthLimit() const override { return _healthLimit; }
    std::uint32_t MaxHealth() const override { return _maxHealth; }
    void SetMaxHealth(std::uint32_t value) override { _maxHealth = value; }
    std::uint32_t CurrentHealth() const override { return _currentHealth; }
    void SetCurrentHealth(std::uint32_t value) override { _currentHealth = value; }
    std::uint32_t Defence() const override { return _defence; }
    void SetDefence(std::uint32_t value) override { _defence = value; }
    // The record's skills resolved on each read, in its order; a missing skill throws the registry's error.
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> Skills() const override;
    // Translated anew on every read, so a change of language shows; empty when the key has no text.
    std::string LocalizedName() const override;

    // The enemies that fight beside it and its allies, by enemy id (nil, empty or filled as the record).
    const Wire::List<Wire::Text>& AdditionalEnemiesIds() const { return _additionalEnemiesIds; }
    void SetAdditionalEnemiesIds(Wire::List<Wire::Text> ids) { _additionalEnemiesIds = std::move(ids); }
    const Wire::List<Wire::Text>& AlliesIds() const { return _alliesIds; }
    void SetAlliesIds(Wire::List<Wire::Text> ids) { _alliesIds = std::move(ids); }

private:
    std::string _staticId;
    std::string _visualId;
    bool _isUnique;
    std::uint32_t _healthLimit;
    std::uint32_t _maxHealth;
    std::uint32_t _currentHealth;
    std::uint32_t _defence;
    std::vector<GameShared::Static::Location::EnemyStatic::SkillRef> _skills;
    Wire::List<Wire::Text> _additionalEnemiesIds;
    Wire::List<Wire::Text> _alliesIds;
    std::string _localizationKey;
    Translator _translate;
};

}  // namespace Gameplay::Battle
