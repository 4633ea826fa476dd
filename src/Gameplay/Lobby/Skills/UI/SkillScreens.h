#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Skills/UI/ISkillScreens.h"

namespace Gameplay::Lobby::Skills::UI {

// The skill screens while the skill popups and the deck screens are not built: the two refusal popups
// ("InfoPopup") show; the others show nothing, and a reward popup counts as closed at once so that a
// chain waiting for it goes on.
class SkillScreens final : public ISkillScreens, public ::Core::Placeholder {
public:
    SkillScreens()
        : Placeholder(typeid(SkillScreens),
                      "the skill popups and the strategies, booster and phrase-book screens are not built") {}
    Strategies::IStrategiesPopupView* ShowStrategiesPopup(GameShared::Config::DeckType) override {
        return nullptr;
    }
    void ShowSkillInfoPopup(std::shared_ptr<Battle::Skills::SkillCountPair>, bool) override {}
    void ShowSkillRewardPopup(SkillPtr, std::function<void()> afterHide) override {
        if (afterHide) afterHide();
    }
    void ShowBoosterOpeningPopup(std::vector<SkillPtr>) override {}
    void ShowPhrasesBookOpeningPopup(
        std::vector<std::shared_ptr<const Battle::Chat::ActionPhraseData>>) override {}
    void ShowNeedDamageSkillPopup() override;
    void ShowNeedDamageToModifierSkillPopup() override;
};

}  // namespace Gameplay::Lobby::Skills::UI
