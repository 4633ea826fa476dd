#pragma once

#include <memory>

#include "Gameplay/Lobby/Skills/UI/ISkillScreens.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Battle::Skills {
class SkillsModuleConfig;
}

namespace Gameplay::Lobby::Skills::UI {

// The skills manager as its own screens reach it. The manager takes its screens in its constructor while
// the screens' popups need the manager, so the step of the gameplay services that makes both makes this
// link first, hands it to the screens and binds it to the manager once the manager exists. It holds the
// manager weakly: the service locator owns the manager, which owns the screens.
class SkillsManagerLink {
public:
    void Bind(const std::shared_ptr<ISkillsManager>& manager) { _manager = manager; }
    // std::logic_error before the binding or after the manager is gone.
    std::shared_ptr<ISkillsManager> Get() const;

private:
    std::weak_ptr<ISkillsManager> _manager;
};

// The skill screens of the running client, shown through the screen manager.
class SkillScreens final : public ISkillScreens {
public:
    // The deck screens read the tutorials and the skills configuration (its deck type records).
    SkillScreens(std::shared_ptr<SkillsManagerLink> skillsManager,
                 std::shared_ptr<Player::PlayerInfo> playerInfo,
                 std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
                 std::shared_ptr<const Battle::Skills::SkillsModuleConfig> skillsConfig);

    // The shown strategies popup at that deck type's tab; nullptr (logged) without the tutorials or a
    // configuration that has records of both deck types, whose screens could not be made.
    Strategies::IStrategiesPopupView* ShowStrategiesPopup(GameShared::Config::DeckType tab) override;
    void ShowSkillInfoPopup(std::shared_ptr<Battle::Skills::SkillCountPair> entry, bool canInteract) override;
    void ShowSkillRewardPopup(SkillPtr skill, std::function<void()> afterHide) override;
    void ShowBoosterOpeningPopup(std::vector<SkillPtr> skillsFromBooster) override;
    void ShowPhrasesBookOpeningPopup(
        std::vector<std::shared_ptr<const Battle::Chat::ActionPhraseData>> actionPhrases) override;
    void ShowNeedDamageSkillPopup() override;
    void ShowNeedDamageToModifierSkillPopup() override;

private:
    std::shared_ptr<SkillsManagerLink> _skillsManager;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Tutorial::ITutorialManager> _tutorialManager;
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> _skillsConfig;
};

}  // namespace Gameplay::Lobby::Skills::UI
