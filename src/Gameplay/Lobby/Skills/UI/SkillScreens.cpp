/*
 * Turns requests for skill popups into calls on the UI manager: most Show methods build a fresh
 * view model and hand it to ViewShow with the popup's view id, while the two need-damage prompts
 * are forwarded to StrategyUtils. The strategies and info popups also need the skills manager,
 * which they fetch through the link at the moment of showing. The link must therefore be bound
 * before either is requested, though not yet when the screens are constructed.
 */
#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/NewBattle/Core/Strategies/StrategyUtils.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Skills::UI {

// Locks the weak pointer on each call, so the caller's shared pointer keeps the manager alive for
// as long as it is held. An expired link and an unbound one look the same here and both throw.
std::shared_ptr<ISkillsManager> SkillsManagerLink::Get() const {
    auto manager = _manager.lock();
    if (!manager) throw std::logic_error("SkillScreens: the skills manager is not bound");
    return manager;
}

SkillScreens::SkillScreens(std::shared_ptr<SkillsManagerLink> skillsManager,
                           std::shared_ptr<Player::PlayerInfo> playerInfo,
                           std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
                           std::shared_ptr<const Battle::Skills::SkillsModuleConfig> skillsConfig)
    : _skillsManager(std::move(skillsManager)),
      _playerInfo(std::move(playerInfo)),
      _tutorialManager(std::move(tutorialManager)),
      _skillsConfig(std::move(skillsConfig)) {
    // Only the link's existence is checked, since the manager behind it may not exist yet. Missing
    // tutorials or configuration are accepted, because only the strategies popup depends on them.
    if (!_skillsManager || !_playerInfo)
        throw std::invalid_argument("SkillScreens needs the skills manager link and the player");
}

Strategies::IStrategiesPopupView* SkillScreens::ShowStrategiesPopup(GameShared::Config::DeckType tab) {
    using Strategies::StrategiesPopupView;
    using Strategies::StrategiesPopupViewModel;
    // Dereferences _skillsConfig, so it may be called only after the null check that precedes it
    // in the condition below.
    const auto hasRecord = [this](Battle::Skills::DeckType deckType) {
        for (const auto& record : _skillsConfig->skillsDeckTypes)
            if (record.DeckType == deckType) return true;
        return false;
    };
    if (!_tutorialManager || !_skillsConfig || !hasRecord(Battle::Skills::DeckType::Pve) ||
        !hasRecord(Battle::Skills::DeckType::Pvp)) {
        Engine::Debug::LogWarning(
            "SkillScreens: no strategies popup without the tutorials and the skills configuration's deck "
            "types");
        return nullptr;
    }
    // Any tab other than Pve opens the PvP side.
    const auto defaultTab = tab == GameShared::Config::DeckType::Pve ? Strategies::StrategyType::PvE
                                                                     : Strategies::StrategyType::PvP;
    return Core::App::RequireUIManager()->ViewShow<StrategiesPopupView, StrategiesPopupViewModel>(
        StrategiesPopupViewModel::ViewId,
        std::make_shared<StrategiesPopupViewModel>(defaultTab, _skillsManager->Get(), _tutorialManager,
                                                   _skillsConfig));
}

void SkillScreens::ShowSkillInfoPopup(std::shared_ptr<Battle::Skills::SkillCountPair> entry,
                                      bool canInteract) {
    // Returning before the link is read means a null entry does nothing even while the manager is
    // unbound.
    if (!entry) return;
    Core::App::RequireUIManager()->ViewShow<SkillInfoPopupView, SkillInfoPopupViewModel>(
        SkillInfoPopupViewModel::ViewId,
        std::make_shared<SkillInfoPopupViewModel>(std::move(entry), canInteract, _skillsManager->Get(),
                                                  _playerInfo));
}

// Needs no skills manager, so a reward can be shown whatever the state of the link.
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
