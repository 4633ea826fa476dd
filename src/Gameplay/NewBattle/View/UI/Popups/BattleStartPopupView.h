#pragma once

// The popups of the battle screen (battle presentation): the versus popup shown before a battle (the
// portraits of both sides, held for the battle configuration's start delay; a boss look when an enemy is
// unique), the skill tutorial card and the win or lose banner. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle {
class IBattleCharacterStats;
}

namespace Gameplay::NewBattle::View::UI::Popups {

class BattleStartPopupView;

class BattleStartPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<BattleStartPopupView, BattleStartPopupViewModel> {
public:
    static constexpr const char* ViewId = "BattleStartPopupView";

    BattleStartPopupViewModel(std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> allies,
                              std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> enemies);

    const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& Allies() const { return _allies; }
    const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& Enemies() const { return _enemies; }

    void Finish() { _finished = true; }
    bool Finished() const { return _finished; }
    // Completes on the first frame at which the model is finished (checked once per frame).
    Tasks::Task<void> WaitForShow();
    // Closes the popup as its close button would.
    void Hide() { ProcessClickClose(); }

private:
    std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> _allies;
    std::vector<std::shared_ptr<Battle::IBattleCharacterStats>> _enemies;
    bool _finished = false;
};

class BattleStartPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<BattleStartPopupView, BattleStartPopupViewModel> {
public:
    enum class BattleState : std::int32_t { None = 0, Base = 1, Boss = 2 };

    // Editor data: the portrait drawers (as many as the layout has) and the looks of the states.
    std::vector<Engine::Ref<::Core::UI::Drawers::SpriteDrawer>> _enemiesDrawers;
    std::vector<Engine::Ref<::Core::UI::Drawers::SpriteDrawer>> _alliesDrawers;
    std::vector<::Core::UI::Drawers::UIContentStateVisual<BattleState>> _stateVisuals;

    BattleState State() const { return _state; }
    bool Hidden() const { return _hidden; }

    // One portrait after the other; a failing one stops the ones after it (logged).
    Tasks::Task<void> LoadIconsAndDraw();
    // A computer-controlled participant's icon from its static record's visual configuration; the error
    // "Failed to load sprite for battle character <name>" for any other kind.
    static Tasks::Task<std::shared_ptr<Engine::Sprite>> GetSprite(const Battle::IBattleCharacterStats& stats);

protected:
    void Draw(const std::shared_ptr<BattleStartPopupViewModel>& model) override;
    void Update() override;

private:
    BattleState _state = BattleState::None;
    bool _hidden = true;
    float _hideTime = 0.0f;
};

class NewBattleFinishPopupView;

enum class BattleResultType : std::int32_t { Win = 0, Lose = 1 };

class NewBattleFinishPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<NewBattleFinishPopupView,
                                                       NewBattleFinishPopupViewModel> {
public:
    static constexpr const char* ViewId = "NewBattleFinishPopupView";

    NewBattleFinishPopupViewModel(BattleResultType resultType, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)), _resultType(resultType) {}
    BattleResultType ResultType() const { return _resultType; }

private:
    BattleResultType _resultType;
};

class NewBattleFinishPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<NewBattleFinishPopupView, NewBattleFinishPopupViewModel> {
public:
    Engine::Ref<Engine::GameObject> winObject;
    Engine::Ref<Engine::GameObject> loseObject;

protected:
    void Draw(const std::shared_ptr<NewBattleFinishPopupViewModel>& model) override;
};

class BattleSkillTutorialPopupView;

class BattleSkillTutorialPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<BattleSkillTutorialPopupView,
                                                       BattleSkillTutorialPopupViewModel> {
public:
    static constexpr const char* ViewId = "BattleSkillTutorialPopupView";
    BattleSkillTutorialPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class BattleSkillTutorialPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<BattleSkillTutorialPopupView,
                                                  BattleSkillTutorialPopupViewModel> {
public:
    Engine::Ref<Drawers::SkillDataDrawer> skillDataDrawer;
    std::string skillIdToShow;

protected:
    // The card of skillIdToShow at level 1.
    void Draw(const std::shared_ptr<BattleSkillTutorialPopupViewModel>& model) override;
};

}  // namespace Gameplay::NewBattle::View::UI::Popups
