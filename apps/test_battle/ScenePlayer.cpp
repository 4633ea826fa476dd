/*
 * Drives the test battle's screens as a state machine: Update runs the method of the current step,
 * and that method looks up the view it needs, presses its buttons and sets the next step. A step
 * whose view is not shown returns without moving on, so it is tried again on the next update and
 * no timers are needed. The order is fixed, from the editor through one battle on screen and a
 * series to the statistics, and the last step quits the application. The anonymous helpers hide
 * the null and visibility checks, so the steps can treat a missing view, a hidden one and a
 * refused press alike: not yet.
 */
#include "ScenePlayer.h"

#include <memory>
#include <string>

#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugPanel.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/TestBattle/TestBattleUIProvider.h"
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"
#include "Gameplay/TestBattle/UI/TestBattleStrategyPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace TestBattleProgram {

namespace {

using namespace Gameplay::TestBattle;

// False for a null or inactive button as well as for a press the button itself refuses, so callers
// can use the result as the condition for moving on.
bool Press(Engine::Button* button) {
    return button != nullptr && button->GetGameObject()->ActiveInHierarchy() && button->Press();
}

// Gives nullptr while there is no UI manager, the view does not exist or it is hidden, so a
// non-null result can be used without further checks.
template <class TView>
TView* Shown(const char* viewId) {
    const auto ui = Core::App::UIManager();
    auto* view = ui ? ui->GetUiElement<TView>(viewId, false, nullptr, -1) : nullptr;
    return view && view->IsVisible() ? view : nullptr;
}

// A dropdown's choice as a tester makes it: open the list, press the option.
bool Choose(::UI::UIElements::DropdownView& dropdown, int option) {
    // The list is opened before its elements are read, and the result of this press does not
    // matter: what decides is whether the option exists afterwards.
    Press(dropdown.expandButton.Get());
    const auto& options = dropdown.CreatedElements();
    // The sign is tested before the cast, because -1 as std::size_t would become a huge index.
    if (option < 0 || static_cast<std::size_t>(option) >= options.size()) return false;
    auto* element = options[static_cast<std::size_t>(option)].Get();
    return element && Press(element->selectButton.Get());
}

// The battle camera of the battle being shown, or nullptr.
Engine::VirtualCamera* BattleCamera() {
    auto* view = Engine::Object::FindObjectOfType<Gameplay::NewBattle::View::BattleView>();
    auto* visuals = view ? view->BattleVisuals() : nullptr;
    return visuals ? visuals->battleCamera.Get() : nullptr;
}

// Joins the ids with commas and no trailing one: skills a:1 and b:2 give "a:1,b:2", and a strategy
// without skills gives an empty string. The strategy must not be null.
std::string SkillIds(const TestBattleStrategyPopupViewModel::StrategyPtr& strategy) {
    std::string ids;
    for (const auto& skill : strategy->Skills()) ids += (ids.empty() ? "" : ",") + skill->Id().ToString();
    return ids;
}

}  // namespace

void ScenePlayer::Update() {
    switch (_step) {
        case Step::OpenEditor:
            OpenEditor();
            break;
        case Step::EditStrategy:
            EditStrategy();
            break;
        case Step::StartShownBattle:
            StartShownBattle();
            break;
        case Step::WatchBattle:
            WatchBattle();
            break;
        case Step::StartSeries:
            StartSeries();
            break;
        case Step::ReadStatistics:
            ReadStatistics();
            break;
        case Step::Leave:
            Leave();
            break;
        case Step::Done:
            break;
    }
}

void ScenePlayer::OpenEditor() {
    auto* setup = Shown<TestBattleStartPopupView>(TestBattleStartPopupViewModel::ViewId);
    if (!setup || !Press(setup->openStrategiesEditorButton.Get())) return;
    Engine::Debug::Log("Tester opens the strategy editor");
    _step = Step::EditStrategy;
}

// Handles one skill per update and closes the editor on a later one: with two skills, the first
// two passes put them and the third closes.
void ScenePlayer::EditStrategy() {
    auto* editor = Shown<TestBattleStrategyPopupView>(TestBattleStrategyPopupViewModel::ViewId);
    if (!editor) return;
    const auto strategies = editor->StrategyDrawers();
    if (strategies.empty() || !strategies.front()->Target()) return;
    if (_skillsPut < skills.size()) {
        // The counter moves on before the search, so an id gets one attempt and the step cannot
        // hang on a skill that the editor does not list.
        const std::string& id = skills[_skillsPut++];
        editor->skillNameInput.Get()->SetText(id);
        for (auto* offered : editor->SkillDrawers()) {
            if (!offered->Target() || offered->Target()->Id().ToString() != id) continue;
            Press(offered->button.Get());
            auto* first = editor->StrategyDrawers().front();
            // The name is copied before the select press, so the log line does not depend on what
            // the press does to the drawer.
            const auto name = first->Target()->Name;
            if (first->IsHighlighted() && Press(first->selectButton.Get()))
                Engine::Debug::Log(Engine::Format("Tester puts {0} into {1}", id, name));
            break;
        }
        return;
    }
    // Taken before the editor is closed, because the log line after the close press still reads
    // its name and skills.
    const auto strategy = strategies.front()->Target();
    editor->skillNameInput.Get()->SetText("");
    if (editor->closeButtons.empty() || !Press(editor->closeButtons.front().Get())) return;
    Engine::Debug::Log(Engine::Format("Tester closes the strategy editor with {0}: {1}", strategy->Name,
                                      SkillIds(strategy)));
    _step = Step::StartShownBattle;
}

void ScenePlayer::StartShownBattle() {
    auto* setup = Shown<TestBattleStartPopupView>(TestBattleStartPopupViewModel::ViewId);
    // The setup popup alone is not enough: the step also waits until the editor is gone.
    if (!setup || Shown<TestBattleStrategyPopupView>(TestBattleStrategyPopupViewModel::ViewId)) return;
    const auto model = setup->Target();
    if (!model || setup->enemyIdDropdowns.empty()) return;
    // The enemy's index in EnemyIds doubles as the dropdown's option index, so both must keep the
    // same order. With ids a, b, c and enemy b the option is 1; -1 means not found, which ends the
    // run instead of waiting forever.
    int option = -1;
    for (std::size_t i = 0; i < model->EnemyIds.size(); ++i)
        if (model->EnemyIds[i] == enemy) option = static_cast<int>(i);
    if (option < 0) {
        Engine::Debug::LogError("Tester finds no enemy " + enemy + " in the setup");
        Engine::Application::Quit();
        _step = Step::Done;
        return;
    }
    if (auto* slot = setup->enemyIdDropdowns.front().Get()) Choose(*slot, option);
    setup->autoBattleToggle.Get()->SetIsOn(false);
    // The start button reads the count whether or not the series is on.
    setup->autoBattleCountField.Get()->SetText("1");
    if (!Press(setup->startBattleButton.Get())) return;
    Engine::Debug::Log("Tester starts a battle on screen against " + enemy);
    _step = Step::WatchBattle;
}

// Works in two phases split by _zoomed: first the camera check on the battle's HUD, then the wait
// for the setup popup. Without that flag, a setup popup still visible after the start press would
// pass for the return from the battle.
void ScenePlayer::WatchBattle() {
    using Gameplay::NewBattle::View::UI::NewBattleUI;
    auto* hud = Shown<NewBattleUI>(TestBattleUIProvider::BattleUIId);
    if (hud && !_zoomed) {
        auto* panel = hud->battleVisualDebugPanel.Get();
        auto* camera = BattleCamera();
        if (!panel || !panel->GetGameObject()->ActiveInHierarchy() || !camera) return;
        auto* zoom = panel->cameraZoomSlider.Get();
        // A refused drag leaves _zoomed unset, so the whole camera check is repeated on the next
        // update.
        if (!zoom || !zoom->slider.Get()->Drag(0.75f)) return;
        _zoomed = true;
        Engine::Debug::Log(Engine::Format("Tester zooms the battle camera to {0}", camera->FieldOfView()));
        Press(panel->resetButton.Get());
        Engine::Debug::Log(Engine::Format("Tester resets the battle camera to {0}", camera->FieldOfView()));
        return;
    }
    if (!_zoomed || !Shown<TestBattleStartPopupView>(TestBattleStartPopupViewModel::ViewId)) return;
    // A destroyed object goes at the end of its frame: the tester looks on the next one.
    if (!_backAtSetup) {
        _backAtSetup = true;
        return;
    }
    // The result goes into the log line and nothing else; the series starts either way.
    const bool viewLeft =
        Engine::Object::FindObjectOfType<Gameplay::NewBattle::View::BattleView>() != nullptr;
    Engine::Debug::Log(std::string("Tester is back at the setup, ") +
                       (viewLeft ? "a battle view left" : "no battle view left"));
    _step = Step::StartSeries;
}

void ScenePlayer::StartSeries() {
    auto* setup = Shown<TestBattleStartPopupView>(TestBattleStartPopupViewModel::ViewId);
    if (!setup) return;
    // Turns on what the battle on screen had switched off; toggle and count are set before the
    // press that starts the series.
    setup->autoBattleToggle.Get()->SetIsOn(true);
    setup->autoBattleCountField.Get()->SetText(std::to_string(series));
    if (!Press(setup->startBattleButton.Get())) return;
    Engine::Debug::Log(Engine::Format("Tester starts an auto-battle series of {0}", series));
    _step = Step::ReadStatistics;
}

void ScenePlayer::ReadStatistics() {
    auto* statistics = Shown<TestBattleStatisticsPopupView>(TestBattleStatisticsPopupViewModel::ViewId);
    if (!statistics) return;
    Engine::Debug::Log(Engine::Format("Tester reads the statistics: {0} battles, win rate {1}",
                                      statistics->battleCount.Get()->GetText(),
                                      statistics->winRate.Get()->GetText()));
    if (!statistics->closeButtons.empty()) Press(statistics->closeButtons.front().Get());
    _step = Step::Leave;
}

// Waits for the statistics to disappear and the setup to show before quitting. Moving to Done
// makes later updates do nothing, so Quit is requested once here.
void ScenePlayer::Leave() {
    if (Shown<TestBattleStatisticsPopupView>(TestBattleStatisticsPopupViewModel::ViewId) ||
        !Shown<TestBattleStartPopupView>(TestBattleStartPopupViewModel::ViewId))
        return;
    Engine::Debug::Log("Tester leaves the test battle");
    Engine::Application::Quit();
    _step = Step::Done;
}

}  // namespace TestBattleProgram
