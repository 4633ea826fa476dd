#pragma once

// The developer popup "SkillDebugDataPopupView" of one skill: every battle value of the skill as text, the
// held count of its level-1 entry, and buttons that add or remove copies through the skills service's cheat
// operations. Opened by the skill info popup's debug button. Compiled only with the developer commands.
// Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"

namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}

namespace Gameplay::Lobby::Skills::UI {

// One label per battle value of a skill.
class SkillDataDebugDrawer : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Text> skillId;
    Engine::Ref<Engine::Text> rarity;
    Engine::Ref<Engine::Text> physicalDamage;
    Engine::Ref<Engine::Text> priority;
    Engine::Ref<Engine::Text> manaCost;
    Engine::Ref<Engine::Text> cooldown;
    Engine::Ref<Engine::Text> deckType;
    Engine::Ref<Engine::Text> tempDefenceChange;
    Engine::Ref<Engine::Text> defenceChange;
    Engine::Ref<Engine::Text> defenceIgnore;
    Engine::Ref<Engine::Text> defenceDamage;
    Engine::Ref<Engine::Text> lifestealMultiplier;
    Engine::Ref<Engine::Text> speedModifier;
    Engine::Ref<Engine::Text> defenceModifier;
    Engine::Ref<Engine::Text> damageModifier;
    Engine::Ref<Engine::Text> stunModifier;
    Engine::Ref<Engine::Text> tickDamage;
    Engine::Ref<Engine::Text> lostControl;
    Engine::Ref<Engine::Text> clan;
    Engine::Ref<Engine::Text> sect;

    void Init(const Battle::Skills::ISkillData& skillData);
};

class SkillDebugDataPopupView;

class SkillDebugDataPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<SkillDebugDataPopupView, SkillDebugDataPopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillDebugDataPopupView";

    // std::invalid_argument without the skill or the skills service.
    SkillDebugDataPopupViewModel(std::shared_ptr<const Battle::Skills::ISkillData> skillData,
                                 std::shared_ptr<ISkillsManager> skillsManager);

    const std::shared_ptr<const Battle::Skills::ISkillData>& SkillData() const { return _skillData; }
    const std::shared_ptr<ISkillsManager>& SkillsManager() const { return _skillsManager; }

    void ProcessAddSkillClicked(std::uint32_t amount);
    void ProcessRemoveSkillClicked(std::uint32_t amount);

private:
    std::shared_ptr<const Battle::Skills::ISkillData> _skillData;
    std::shared_ptr<ISkillsManager> _skillsManager;
};

class SkillDebugDataPopupView final
    : public Core::UI::ViewModel::BasePopupView<SkillDebugDataPopupView, SkillDebugDataPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<SkillDataDebugDrawer> skillDataDebugDrawer;
    Engine::Ref<Engine::Button> addButton;
    Engine::Ref<Engine::Button> removeButton;
    Engine::Ref<Engine::InputField> countToAdd;
    Engine::Ref<Engine::Text> countText;

    // The buttons and the count of the skill's level-1 entry.
    void RefreshState();
    // Nothing for an amount that is not an unsigned 32-bit decimal.
    void OnAddSkillButtonClicked();
    void OnRemoveSkillButtonClicked();

protected:
    void Draw(const std::shared_ptr<SkillDebugDataPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
};

}  // namespace Gameplay::Lobby::Skills::UI

#endif
