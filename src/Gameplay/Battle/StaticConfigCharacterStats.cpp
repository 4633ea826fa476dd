/*
 * Fills a fighter's statistics before battle by copying plain values out of one enemy record, so
 * later changes to health or defence stay in this object. Construction from an id looks the record
 * up in the registry and delegates to construction from the record, which does all the filling.
 * Skills and the name are kept in unresolved form and turned into skill records and text on each
 * read.
 */
#include "Gameplay/Battle/StaticConfigCharacterStats.h"

#include "Engine/UI/Localize.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Battle {

// With MaxHealth 120 and MaxShield 30, the limit, maximum and current health all start at 120 and
// defence at 30. The setters can later move maximum and current health apart, but the limit stays.
StaticConfigCharacterStats::StaticConfigCharacterStats(
    const GameShared::Static::Location::EnemyStatic& enemyStatic, bool isUnique, Translator translate)
    : _staticId(enemyStatic.StaticId),
      _visualId(enemyStatic.Visual),
      _isUnique(isUnique),
      _healthLimit(enemyStatic.MaxHealth),
      _maxHealth(enemyStatic.MaxHealth),
      _currentHealth(enemyStatic.MaxHealth),
      _defence(enemyStatic.MaxShield),
      _skills(enemyStatic.Skills),
      _additionalEnemiesIds(enemyStatic.AdditionalEnemiesIds),
      _alliesIds(enemyStatic.AlliesIds),
      _localizationKey(enemyStatic.LocalizationKey),
      _translate(translate ? std::move(translate) : Translator(&Engine::Localize::Translate)) {}

StaticConfigCharacterStats::StaticConfigCharacterStats(const GameShared::Static::Statics& statics,
                                                       const std::string& staticId, bool isUnique,
                                                       Translator translate)
    : StaticConfigCharacterStats(*statics.Get<GameShared::Static::Location::EnemyStatic>(staticId), isUnique,
                                 std::move(translate)) {}

std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> StaticConfigCharacterStats::Skills()
    const {
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> skills;
    skills.reserve(_skills.size());
    for (const auto& skill : _skills) skills.push_back(skill.Value());
    return skills;
}

std::string StaticConfigCharacterStats::LocalizedName() const {
    return _translate(_localizationKey).value_or(std::string());
}

}  // namespace Gameplay::Battle
