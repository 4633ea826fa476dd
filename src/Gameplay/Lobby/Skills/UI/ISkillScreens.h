#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Network/GameShared/Config/DeckType.h"

namespace Gameplay::Battle::Chat {
class ActionPhraseData;
}
namespace Gameplay::Battle::Skills {
class ISkillData;
class SkillCountPair;
}  // namespace Gameplay::Battle::Skills
namespace Gameplay::Lobby::Skills::UI::Strategies {
class IStrategiesPopupView;
}

namespace Gameplay::Lobby::Skills::UI {

// The screens the skills manager shows, by what they show: the skill popups (skill info, skill reward) are
// the skill popups subsystem's, the strategies, booster and phrase-book screens the deck screens'. Made by
// the gameplay initializer and handed to the skills manager. Main thread; views are owned by the screen
// manager.
class ISkillScreens {
public:
    using SkillPtr = std::shared_ptr<const Battle::Skills::ISkillData>;

    virtual ~ISkillScreens() = default;
    // "StrategiesPopupView" on the tab of that deck type (Pve or Pvp); the shown view or nullptr.
    virtual Strategies::IStrategiesPopupView* ShowStrategiesPopup(GameShared::Config::DeckType tab) = 0;
    // "SkillInfoPopupView" of the entry.
    virtual void ShowSkillInfoPopup(std::shared_ptr<Battle::Skills::SkillCountPair> entry,
                                    bool canInteract) = 0;
    // "SkillRewardPopupView" of the skill; afterHide (may be empty) runs once after the popup has hidden.
    virtual void ShowSkillRewardPopup(SkillPtr skill, std::function<void()> afterHide) = 0;
    // "BoosterOpeningPopupView" of the drawn skills, in the server's order.
    virtual void ShowBoosterOpeningPopup(std::vector<SkillPtr> skillsFromBooster) = 0;
    // "PhrasesBookOpeningPopupView" of the drawn phrases, in the server's order.
    virtual void ShowPhrasesBookOpeningPopup(
        std::vector<std::shared_ptr<const Battle::Chat::ActionPhraseData>> actionPhrases) = 0;
    // The "InfoPopup" that asks for a damage skill in the strategy, and the one that asks for a damage skill
    // beside a life-stealing one.
    virtual void ShowNeedDamageSkillPopup() = 0;
    virtual void ShowNeedDamageToModifierSkillPopup() = 0;
};

}  // namespace Gameplay::Lobby::Skills::UI
