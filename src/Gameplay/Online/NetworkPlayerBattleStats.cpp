/*
 * Turns the server's description of a PvP fighter into the statistics that a battle reads. The
 * constructor does the work once, keeping the look and numbers as given and resolving the skill
 * ids, so later reads need no static data. The name is the exception: it is built from the look at
 * each call.
 */
#include "Gameplay/Online/NetworkPlayerBattleStats.h"

#include <stdexcept>

#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Online {

NetworkPlayerBattleStats::NetworkPlayerBattleStats(
    const GameShared::Static::Statics& statics, std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
    std::uint32_t maxHealth, std::uint32_t currentHealth, std::uint32_t defence,
    const std::vector<GameShared::Config::SkillId>& skills, std::string avatarId)
    : CustomizationInfo(std::move(customizationInfo)),
      AvatarId(std::move(avatarId)),
      _maxHealth(maxHealth),
      _currentHealth(currentHealth),
      _defence(defence) {
    // The parameter was moved from in the initializer list, so the test has to read the member. It
    // must come before the look is dereferenced below.
    if (!CustomizationInfo) throw std::invalid_argument("NetworkPlayerBattleStats needs a look");
    // The fighter's model (and the PvP music chosen by it) is the one of the look's entity.
    if (const auto* entity = CustomizationInfo->SelectedEntity()) _visualId = entity->characterVisual;
    _skills.reserve(skills.size());
    for (const auto& skill : skills)
        _skills.push_back(statics.Get<GameShared::Static::Core::SkillStatic>(skill));
}

std::string NetworkPlayerBattleStats::LocalizedName() const {
    return Utils::AccountUtils::GetLocalizedNameWithSubscriptionIcon(*CustomizationInfo, false);
}

}  // namespace Gameplay::Online
