#include "Gameplay/Battle/StaticConfigCharacterStats.h"

#include "Engine/UI/Localize.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"

namespace Gameplay::Battle {

StaticConfigCharacterStats::StaticConfigCharacterStats(
    const GameShared::Static::Location::EnemyStatic& enemyStatic, bool isUnique, Translator translate)
    : _staticId(enemyStatic.StaticId),
      _visualId(enemyStatic.Visual),
      _isUnique(isUnique),
      _maxHealth(enemyStatic.MaxHealth),
      _currentHealth(enemyStatic.MaxHealth),
      _defence(enemyStatic.MaxShield),
      _localizationKey(enemyStatic.LocalizationKey),
      _translate(translate ? std::move(translate) : Translator(&Engine::Localize::Translate)) {}

std::string StaticConfigCharacterStats::LocalizedName() const {
    return _translate(_localizationKey).value_or(std::string());
}

}  // namespace Gameplay::Battle
