/*
 * Shows the same information popup for two refusals that differ only in their localization keys.
 * Both calls go through ShowRefusal, which hands a view model to the UI manager. They return
 * nothing and touch no strategy, so stopping the refused action is up to the caller.
 */
#include "Gameplay/NewBattle/Core/Strategies/StrategyUtils.h"

#include <memory>
#include <string>

#include "Core/App.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::NewBattle::Core::Strategies {

namespace {

// The three texts are localization keys; no close callback; closed by its button or a tap on the
// background.
void ShowRefusal(const char* titleKey, const char* textKey, const char* buttonKey) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    ::Core::App::RequireUIManager()->ViewShow<InfoPopupView, InfoPopupViewModel>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(titleKey, textKey, nullptr, buttonKey,
                                                          ::UI::UIElements::PopupHeaderIconType::Confirmation,
                                                          false, false, false, 1000, true));
}

}  // namespace

// The keys go in as title, text, button. All three have the same type, so a swapped pair would
// still compile.
void StrategyUtils::ShowNeedDamageSkillPopup() {
    ShowRefusal("skills/skills_no_damage_skill_title", "skills/skills_no_damage_skill_text",
                "skills/skills_no_damage_skill_ok");
}

// Only the keys differ, so a change to the popup's flags in ShowRefusal affects this popup too.
void StrategyUtils::ShowNeedDamageToModifierSkillPopup() {
    ShowRefusal("skills/skills_modifier_without_damage_title", "skills/skills_modifier_without_damage_text",
                "skills/skills_modifier_without_damage_ok");
}

}  // namespace Gameplay::NewBattle::Core::Strategies
