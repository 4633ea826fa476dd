#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/NewBattle/Core/Strategies/StrategyUtils.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Skills::UI {

std::shared_ptr<ISkillsManager> SkillsManagerLink::Get() const {
    auto manager = _manager.lock();
    if (!manager) throw std::logic_error("SkillScreens: the skills manager is not bound");
    return manager;
}

SkillScreens::SkillScreens(std::shared_ptr<SkillsManagerLink> skillsManager,
                           std::shared_ptr<Player::PlayerInfo> playerInfo)
    : _skillsManager(std::move(skillsManager)), _playerInfo(std::move(playerInfo)) {
    if (!_skillsManager || !_playerInfo)
        throw std::invalid_argument("SkillScreens needs the skills manager link and the player");
}

Strategies::IStrategiesPopupView* SkillScreens::ShowStrategiesPopup(GameShared::Config::DeckType) {
    return nullptr;
}

void SkillScreens::ShowSkillInfoPopup(std::shared_ptr<Battle::Skills::SkillCountPair> entry,
                                      bool canInteract) {
    if (!entry) return;
    Core::App::RequireUIManager()->ViewShow<SkillInfoPopupView, SkillInfoPopupViewModel>(
        SkillInfoPopupViewModel::ViewId,
        std::make_shared<SkillInfoPopupViewModel>(std::move(entry), canInteract, _skillsManager->Get(),
                                                  _playerInfo));
}

void SkillScreens::ShowSkillRewardPopup(SkillPtr skill, std::function<void()> afterHide) {
    Core::App::RequireUIManager()->ViewShow<SkillRewardPopupView, SkillRewardPopupViewModel>(
        SkillRewardPopupViewModel::ViewId,
        std::make_shared<SkillRewardPopupViewModel>(std::move(skill), std::move(afterHide)));
}

void SkillScreens::ShowBoosterOpeningPopup(std::vector<SkillPtr> skillsFromBooster) {
    Core::App::RequireUIManager()->ViewShow<BoosterOpeningPopupView, BoosterOpeningPopupViewModel>(
        BoosterOpeningPopupViewModel::ViewId, std::make_shared<BoosterOpeningPopupViewModel>(
                                                  std::move(skillsFromBooster), Core::App::MessageBus()));
}

void SkillScreens::ShowPhrasesBookOpeningPopup(
    std::vector<std::shared_ptr<const Battle::Chat::ActionPhraseData>> actionPhrases) {
    Core::App::RequireUIManager()->ViewShow<PhrasesBookOpeningPopupView, PhrasesBookOpeningPopupViewModel>(
        PhrasesBookOpeningPopupViewModel::ViewId,
        std::make_shared<PhrasesBookOpeningPopupViewModel>(std::move(actionPhrases)));
}

void SkillScreens::ShowNeedDamageSkillPopup() {
    NewBattle::Core::Strategies::StrategyUtils::ShowNeedDamageSkillPopup();
}

void SkillScreens::ShowNeedDamageToModifierSkillPopup() {
    NewBattle::Core::Strategies::StrategyUtils::ShowNeedDamageToModifierSkillPopup();
}

}  // namespace Gameplay::Lobby::Skills::UI
