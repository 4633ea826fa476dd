/*
 * Walks the player through a stage's panels by means of one observable index. OnShow picks the
 * starting index, the next, previous and finish handlers move it, and its subscription calls
 * OnPanelIndexChanged, which takes the old panel down, saves the step and sets up the new panel.
 * Panels know nothing of the window: their popups raise signals through callbacks from Raise, and
 * the window listens to the current panel only.
 */
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Customization/Window/CustomizationPanels.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/CustomizationUtils.h"

namespace Gameplay::Customization::Window {

void CharacterCreationPanel::Setup(std::shared_ptr<Player::ICustomizationInfo>, CustomizationStage) {}

// One builder serves the three signals: the pointer to member is applied to this only after the
// token has locked.
std::function<void()> CharacterCreationPanel::Raise(Engine::Event<> CharacterCreationPanel::*signal) {
    // A popup may answer after the panel is gone: then nothing is raised.
    std::weak_ptr<bool> alive = _alive;
    return [this, alive, signal] {
        if (alive.lock()) (this->*signal).Invoke();
    };
}

std::function<void()> CharacterCreationPanel::NextCallback() {
    return Raise(&CharacterCreationPanel::OnNext);
}
std::function<void()> CharacterCreationPanel::FinishCallback() {
    return Raise(&CharacterCreationPanel::OnFinish);
}
std::function<void()> CharacterCreationPanel::CloseCallback() {
    return Raise(&CharacterCreationPanel::OnClose);
}

void CharacterCreationWindow::OnShow() {
    UIElement::OnShow();
    _playerInfo = _host ? _host->PlayerInfo() : nullptr;
    for (const auto& panel : characterCreationPanels)
        if (auto* live = panel.Get()) {
            live->Hide();
            live->GetGameObject()->SetActive(false);
        }
    // FirstPanel relies on this test: it reads _playerInfo unchecked, and an empty list would give
    // its clamp the range 0 to -1, which std::clamp does not allow.
    if (!_playerInfo || characterCreationPanels.empty()) {
        Engine::Debug::LogError("CharacterCreationWindow " + Name() + " has no player or no panels");
        return;
    }
    const int step = _playerInfo->CustomizationStepObservable.Value();
    const int stage = _playerInfo->CustomizationStageObservable.Value();
    int first = 0;
    // Recustomizing starts at panel 0 whatever step is saved, just as OnPanelIndexChanged saves no
    // step in that stage.
    if (customizationStage != CustomizationStage::Recustomize)
        first = Utils::CustomizationUtils::ConvertToStageProgress(step, stage);
    Engine::Debug::Log(
        Engine::Format("CharacterCreationWindow OnShow step: {0} stage: {1} customizationStepValue: {2}",
                       step, stage, first));
    // Set before the subscription, so that this change does not open a panel by itself. The
    // explicit call below opens it once, even when the index is the same as at the last showing.
    _currentIndex.SetValue(FirstPanel(first));
    _indexChanged =
        _currentIndex.OnValueChanged.Subscribe([this](const int& value) { OnPanelIndexChanged(value); });
    OnPanelIndexChanged(_currentIndex.Value());
}

int CharacterCreationWindow::FirstPanel(int savedIndex) {
    int first = savedIndex;
    if (customizationStage == CustomizationStage::Clan && _host &&
        _playerInfo->CustomizationStepObservable.Value() > _host->ProvenCreationStep())
        first = 0;
    // A step saved for a longer panel list resumes at the last panel rather than past the end.
    first = std::clamp(first, 0, PanelCount() - 1);
    const auto look = _playerInfo->TryCustomizationInfo();
    const bool hasSect = look && look->LookSectId() > 0;
    // Looks only at panels before the starting one. With the sect panel at 1 and a saved index of
    // 4, a look without a sect starts at 1; a saved index of 0 stays 0, as the sect panel is still
    // ahead.
    for (int i = 0; i < first && !hasSect; ++i)
        if (dynamic_cast<SectSelectPanel*>(characterCreationPanels[static_cast<std::size_t>(i)].Get()))
            return i;
    return first;
}

void CharacterCreationWindow::OnHide() {
    UIElement::OnHide();
    _indexChanged.Unsubscribe();
    LeaveCurrentPanel();
}

// The signals are dropped before the panel hides, so nothing it raises while closing can move the
// window. Without a current panel this changes nothing, so it may be called at any time.
void CharacterCreationWindow::LeaveCurrentPanel() {
    _next.Unsubscribe();
    _finish.Unsubscribe();
    _close.Unsubscribe();
    if (auto* panel = _currentPanel.Get()) panel->Hide();
    _currentPanel = nullptr;
}

void CharacterCreationWindow::OnPanelIndexChanged(int value) {
    Engine::Debug::Log(Engine::Format("{0} OnPanelIndexChanged {1}", Name(), value));
    LeaveCurrentPanel();
    // The old panel is already down here, so an index outside the list leaves the window without a
    // panel.
    if (value < 0 || value >= PanelCount() || !_playerInfo) return;
    auto* panel = characterCreationPanels[static_cast<std::size_t>(value)].Get();
    if (!panel) {
        Engine::Debug::LogError(
            Engine::Format("CharacterCreationWindow {0} has no panel {1}", Name(), value));
        return;
    }
    _currentPanel = panel;
    // The step is saved as the panel opens, not when it is completed, so a resumed stage comes
    // back to the panel that was left. Panel 3 of stage 2 is kept as 103.
    if (!panel->dontSaveIndex && customizationStage != CustomizationStage::Recustomize) {
        _playerInfo->CustomizationStepObservable.SetValue(
            Utils::CustomizationUtils::ConvertToCustomizationProgress(
                value, _playerInfo->CustomizationStageObservable.Value()));
    }
    std::shared_ptr<Player::ICustomizationInfo> look = _playerInfo->TryCustomizationInfo();
    // These two stages preview the look at a fixed level, 3 for sect and 2 for clan, the same
    // levels StageLevel in the result popup raises the player to.
    if (customizationStage == CustomizationStage::Sect || customizationStage == CustomizationStage::Clan) {
        const bool sect = customizationStage == CustomizationStage::Sect;
        // The lambda holds its own reference to the host, so the preview can still ask for
        // equipment if it outlives the window.
        auto host = _host;
        look = std::make_shared<FixedLevelCustomizationInfo>(
            look, sect ? 3 : 2,
            sect ? FixedLevelCustomizationInfo::EquipmentMode::Sect
                 : FixedLevelCustomizationInfo::EquipmentMode::Clan,
            [host](int clanId) -> const ClanEquipment& { return host->ClanEquipmentOf(clanId); });
    }
    // The host has to be in place before Setup, because a panel's ShowPopup returns without
    // opening anything when it has none.
    panel->SetHost(_host);
    panel->Setup(look, customizationStage);
    panel->Show();
    _next = panel->OnNext.Subscribe([this] { OnNextButtonClicked(); });
    _finish = panel->OnFinish.Subscribe([this] { OnFinishButtonClicked(); });
    _close = panel->OnClose.Subscribe([this] { OnCloseButtonClicked(); });
}

void CharacterCreationWindow::OnNextButtonClicked() {
    Engine::Debug::Log(Name() + " OnNextButtonClicked");
    // With four panels, indexes 0 to 2 move on by one and index 3 ends the creation.
    if (_currentIndex.Value() < PanelCount() - 1) {
        _currentIndex.SetValue(_currentIndex.Value() + 1);
        return;
    }
    if (_host) _host->FinishCreation(customizationStage);
}

void CharacterCreationWindow::OnFinishButtonClicked() {
    Engine::Debug::Log(Name() + " OnFinishButtonClicked");
    // The panel before the last: 3 in a list of five. A list of one would give -1, so the result
    // is held at 0.
    const int target = std::max(0, PanelCount() - 2);
    // Finish from the panel before the last closes its popup too: open it again rather than stay empty.
    if (_currentIndex.Value() == target) {
        OnPanelIndexChanged(target);
        return;
    }
    _currentIndex.SetValue(target);
}

void CharacterCreationWindow::OnCloseButtonClicked() {
    if (_host) _host->BreakCustomization();
}

void CharacterCreationWindow::OnPrevButtonClicked() {
    if (_currentIndex.Value() > 0) _currentIndex.SetValue(_currentIndex.Value() - 1);
}

}  // namespace Gameplay::Customization::Window
