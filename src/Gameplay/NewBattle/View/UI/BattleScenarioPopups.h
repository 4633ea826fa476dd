#pragma once

// The prototype battle set-up screens: the scenario list ("BattlePreparationPopupView"), which reports the
// scenario chosen, and the fighter editor ("ConfigureCharacterPopupView"), which edits a fighter's start
// values, chooses the skills it takes into battle and reports both. Nothing of the production battle flow
// opens them. Compiled only with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Data/BattleScenario.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "UI/UIElements/Dropdown.h"

namespace Gameplay::NewBattle::View::UI {

using ScenarioPtr = std::shared_ptr<const Data::BattleScenario>;

class BattlePreparationPopupView;

class BattlePreparationPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<BattlePreparationPopupView,
                                                       BattlePreparationPopupViewModel> {
public:
    static constexpr const char* ViewId = "BattlePreparationPopupView";
    using OnScenarioSelected = std::function<void(const ScenarioPtr&)>;

    BattlePreparationPopupViewModel(std::vector<ScenarioPtr> battleScenarios,
                                    OnScenarioSelected onScenarioSelected);

    const std::vector<ScenarioPtr>& BattleScenarios() const { return _battleScenarios; }
    // Reports the scenario (when there is a callback), then closes the popup.
    void SelectScenario(const ScenarioPtr& scenario);
    // The configure buttons of the prototype do nothing.
    void ProcessConfigurePlayerButtonClick() {}
    void ProcessConfigureEnemyButtonClick() {}

private:
    std::vector<ScenarioPtr> _battleScenarios;
    OnScenarioSelected _onScenarioSelected;
};

// One row of the scenario list.
class BattleScenarioDrawer : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Button> selectButton;

    void Initialize(ScenarioPtr battleScenario,
                    std::function<void(const ScenarioPtr&)> onBattleScenarioSelected);
    void Deinitialize();
    void OnSelectButtonClicked();

private:
    ScenarioPtr _battleScenario;
    std::function<void(const ScenarioPtr&)> _onBattleScenarioSelected;
    Engine::Action<> _select{[this] { OnSelectButtonClicked(); }};
};

class BattlePreparationPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<BattlePreparationPopupView,
                                                  BattlePreparationPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<Engine::Transform> scenariosContainer;
    Engine::Ref<BattleScenarioDrawer> scenarioTemplate;

    // The rows of the last drawing, one per scenario.
    const std::map<ScenarioPtr, Engine::Ref<BattleScenarioDrawer>>& Rows() const { return _views; }

    static void Layout(BattlePreparationPopupView& view);

protected:
    // Replaces the rows with one per scenario, in order; a scenario listed twice stops the list before its
    // second row (std::invalid_argument, logged by the drawer).
    void Draw(const std::shared_ptr<BattlePreparationPopupViewModel>& model) override;

private:
    void OnScenarioSelected(const ScenarioPtr& scenario);

    std::map<ScenarioPtr, Engine::Ref<BattleScenarioDrawer>> _views;
};

class ConfigureCharacterPopupView;

class ConfigureCharacterPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<ConfigureCharacterPopupView,
                                                       ConfigureCharacterPopupViewModel> {
public:
    static constexpr const char* ViewId = "ConfigureCharacterPopupView";
    using OnCharacterConfigured =
        std::function<void(std::shared_ptr<const Data::IBattleCharacterData>, const Data::SkillDataList&)>;

    ConfigureCharacterPopupViewModel(std::string labelText,
                                     std::shared_ptr<const Data::IBattleCharacterData> battleCharacterData,
                                     Data::SkillDataList allBattleSkills,
                                     Data::SkillDataList selectedBattleSkills,
                                     OnCharacterConfigured onCharacterConfigured);

    const std::string& LabelText() const { return _labelText; }
    const std::shared_ptr<const Data::IBattleCharacterData>& BattleCharacterData() const {
        return _battleCharacterData;
    }
    const Data::SkillDataList& AllBattleSkills() const { return _allBattleSkills; }
    const Data::SkillDataList& SelectedBattleSkills() const { return _selectedBattleSkills; }

    // Reports the fighter and its skills (when there is a callback), then closes the popup.
    void ConfigureCharacter(std::shared_ptr<const Data::IBattleCharacterData> characterData,
                            const Data::SkillDataList& selectedSkills);

private:
    std::string _labelText;
    std::shared_ptr<const Data::IBattleCharacterData> _battleCharacterData;
    Data::SkillDataList _allBattleSkills;
    Data::SkillDataList _selectedBattleSkills;
    OnCharacterConfigured _onCharacterConfigured;
};

// One skill tile of the fighter editor; a click toggles whether the fighter takes the skill.
class BattleSkillConfigureView : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // Editor data.
    Engine::Ref<Engine::GameObject> selectedObject;
    Engine::Ref<Drawers::BattleSkillDrawer> battleSkillDrawer;

    bool Selected() const { return _selected; }
    const std::shared_ptr<const Core::BattleSkill>& BattleSkill() const { return _battleSkill; }

    void Init(std::shared_ptr<const Core::BattleSkill> battleSkill, bool selected);
    void UpdateSelectState(bool isSelected);
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

private:
    bool _selected = false;
    std::shared_ptr<const Core::BattleSkill> _battleSkill;
};

class ConfigureCharacterPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<ConfigureCharacterPopupView,
                                                  ConfigureCharacterPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::CanvasGroup> statsPage;
    Engine::Ref<Engine::CanvasGroup> skillsPage;
    Engine::Ref<::UI::UIElements::DropdownView> enemyVisualDropdown;
    Engine::Ref<Engine::InputField> healthInputField;
    Engine::Ref<Engine::InputField> maxHealthInputField;
    Engine::Ref<Engine::InputField> defenceField;
    Engine::Ref<Engine::InputField> maxDefenceField;
    Engine::Ref<Engine::Button> toSkillsButton;
    Engine::Ref<Engine::Button> toStatsButton;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Transform> skillsToConfigureRoot;
    Engine::Ref<BattleSkillConfigureView> skillTemplate;

    const std::vector<Engine::Ref<BattleSkillConfigureView>>& CreatedViews() const { return _createdViews; }
    // The dropdown's selected option (it has none: always 0).
    int SelectedVisual() const { return _selectedVisual; }

    void ShowSkillsPage();
    void ShowStatsPage();
    // Reports the edited fighter with the selected skills and closes the popup; a stat field that is not an
    // unsigned 32-bit decimal throws std::invalid_argument before anything is reported.
    void OnConfirmButtonClicked();

    static void Layout(ConfigureCharacterPopupView& view);

protected:
    void Draw(const std::shared_ptr<ConfigureCharacterPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    static void SetPageVisible(Engine::CanvasGroup* page, bool visible);

    std::vector<Engine::Ref<BattleSkillConfigureView>> _createdViews;
    int _selectedVisual = 0;
    Engine::Action<> _toSkills{[this] { ShowSkillsPage(); }};
    Engine::Action<> _toStats{[this] { ShowStatsPage(); }};
    Engine::Action<> _confirm{[this] { OnConfirmButtonClicked(); }};
};

}  // namespace Gameplay::NewBattle::View::UI

#endif
