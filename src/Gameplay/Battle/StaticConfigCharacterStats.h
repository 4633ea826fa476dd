#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace GameShared::Static::Location {
class EnemyStatic;
}

namespace Gameplay::Battle {

// The statistics of a computer-controlled opponent or ally before a battle, from its enemy record (battle
// presentation). Holds what the battle fighters read of it: its ids, health, defence and name.
class StaticConfigCharacterStats {
public:
    // A term's text in the current language; empty or none when the term has none.
    using Translator = std::function<std::optional<std::string>(const std::string& term)>;

    // Health and maximum health start at the record's maximum health, defence at its maximum shield.
    // Without a translator the name is translated by the application's translator.
    StaticConfigCharacterStats(const GameShared::Static::Location::EnemyStatic& enemyStatic, bool isUnique,
                               Translator translate = nullptr);

    const std::string& StaticId() const { return _staticId; }
    const std::string& VisualId() const { return _visualId; }
    bool IsUnique() const { return _isUnique; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(std::uint32_t value) { _maxHealth = value; }
    std::uint32_t CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(std::uint32_t value) { _currentHealth = value; }
    std::uint32_t Defence() const { return _defence; }
    void SetDefence(std::uint32_t value) { _defence = value; }
    // Translated anew on every read, so a change of language shows; empty when the key has no text.
    std::string LocalizedName() const;

private:
    std::string _staticId;
    std::string _visualId;
    bool _isUnique;
    std::uint32_t _maxHealth;
    std::uint32_t _currentHealth;
    std::uint32_t _defence;
    std::string _localizationKey;
    Translator _translate;
};

}  // namespace Gameplay::Battle
