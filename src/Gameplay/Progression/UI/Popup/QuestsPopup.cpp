/*
 * Sorts a location's visible quests into main and side lists, tracks one selected quest and draws
 * the result as the journal. The model's constructor filters the quests and makes the first
 * selection; later selections go through Select, which stores the quest and then raises an event
 * that the view answers by redrawing the details alone. A full Draw adds the completion figure and
 * rebuilds both lists, with the model as their items' controller. The provider gathers the quests
 * anew for each model it builds, so a model's lists stay as they were at its construction.
 */
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Location/LocationManager.h"

namespace Gameplay::Progression::UI::Popup {

using GameShared::Config::MandatoryCategory;
using GameShared::Config::MissionCategory;

// The main and side tests both pass through this one, so a hidden quest or one of another mission
// category ends up in neither list.
bool QuestExtensions::IsVisibleQuest(const Quest::ILocationQuest& quest) {
    return quest.IsVisible() && quest.MissionCategory() == MissionCategory::Quest;
}

bool QuestExtensions::IsVisibleMainQuest(const Quest::ILocationQuest& quest) {
    return IsVisibleQuest(quest) && quest.MandatoryCategory() == MandatoryCategory::Main;
}

bool QuestExtensions::IsVisibleSideQuest(const Quest::ILocationQuest& quest) {
    return IsVisibleQuest(quest) && quest.MandatoryCategory() == MandatoryCategory::Secondary;
}

// ---- the view-model ----

QuestsPopupViewModel::QuestsPopupViewModel(Dependencies dependencies, QuestPtr quest)
    : BasePopupViewModel(nullptr), _dependencies(std::move(dependencies)) {
    // Checked here because ProcessPinButtonClicked later uses the service without a test of its
    // own. The check reads the member, since the parameter has already been moved from.
    if (!_dependencies.questService)
        throw std::invalid_argument("QuestsPopupViewModel without a quest service");
    for (const auto& candidate : _dependencies.locationQuests) {
        if (!candidate) continue;
        // A quest has one mandatory category, so it enters at most one list, and none if it is
        // neither Main nor Secondary. The input order is kept, and DefaultSelection depends on it
        // for which quest comes first.
        if (QuestExtensions::IsVisibleMainQuest(*candidate)) _mainQuests.push_back(candidate);
        if (QuestExtensions::IsVisibleSideQuest(*candidate)) _sideQuests.push_back(candidate);
    }
    // A given quest is taken as it is, even if it is in neither list. The event raised here has no
    // subscribers yet; the view picks up this first selection when it draws.
    Select(quest ? std::move(quest) : DefaultSelection(_mainQuests, _sideQuests));
}

std::vector<QuestPtr> QuestsPopupViewModel::CurrentLocationQuests(const Location::LocationManager& locations,
                                                                  Quest::IQuestService& quests) {
    const auto& config = locations.CurrentLocationConfig();
    if (!config) return {};
    // Both branches name strings inside the configuration, so this binds to one of them without a
    // copy.
    const std::string& key =
        config->questsListLocationKey.empty() ? config->id : config->questsListLocationKey;
    const auto& scenario = locations.CurrentLocationScenario();
    std::vector<QuestPtr> visible;
    for (auto& quest : quests.GetLocationQuests(key, scenario ? scenario->ScenarioId : std::string()))
        if (quest && quest->IsVisible()) visible.push_back(std::move(quest));
    return visible;
}

// Runs the tests from the strictest to the loosest and returns the first hit. Being pinned
// outranks being open, and a pinned quest may be completed: with main quests A (completed) and B
// (open) and a pinned side quest C, the result is C; without the pin it is B. The lists must hold
// no null pointers, because the tests dereference each entry they reach.
QuestPtr QuestsPopupViewModel::DefaultSelection(const std::vector<QuestPtr>& mainQuests,
                                                const std::vector<QuestPtr>& sideQuests) {
    const auto find = [](const std::vector<QuestPtr>& quests, auto test) -> QuestPtr {
        const auto it =
            std::find_if(quests.begin(), quests.end(), [&](const QuestPtr& q) { return test(*q); });
        return it == quests.end() ? nullptr : *it;
    };
    const auto pinned = [](const Quest::ILocationQuest& q) { return q.Pinned(); };
    const auto open = [](const Quest::ILocationQuest& q) { return !q.Completed(); };
    const auto any = [](const Quest::ILocationQuest&) { return true; };
    if (auto quest = find(mainQuests, pinned)) return quest;
    if (auto quest = find(sideQuests, pinned)) return quest;
    if (auto quest = find(mainQuests, open)) return quest;
    if (auto quest = find(sideQuests, open)) return quest;
    if (auto quest = find(mainQuests, any)) return quest;
    return find(sideQuests, any);
}

float QuestsPopupViewModel::LocationProgress(const std::vector<QuestPtr>& mainQuests) {
    if (mainQuests.empty()) return 0.0f;
    const auto completed =
        std::count_if(mainQuests.begin(), mainQuests.end(), [](const QuestPtr& q) { return q->Completed(); });
    // Both operands are converted first, as an integer division would give 0 for anything short of
    // full completion. The result lies between 0 and 1.
    return static_cast<float>(completed) / static_cast<float>(mainQuests.size());
}

std::string QuestsPopupViewModel::PercentText(float progress) {
    // nearbyint rounds in the default mode: to nearest, halves to the even neighbour.
    const auto percent = static_cast<long>(std::nearbyint(static_cast<double>(progress) * 100.0));
    return Engine::Format("{0}%", percent);
}

void QuestsPopupViewModel::Select(QuestPtr quest) {
    // Stored before the event is raised, because the view's listener ignores the event's argument
    // and reads Selected() instead.
    _selected = std::move(quest);
    _onSelect.Invoke(_selected);
}

void QuestsPopupViewModel::ProcessPinButtonClicked() {
    if (!_selected) return;
    _dependencies.questService->SetQuestPinState(_selected, !_selected->Pinned());
    Refresh();
    // Pinned() is read again here, so the log reports the state after the service call and not the
    // one that was requested.
    Engine::Debug::Log(Engine::Format("Pin quest: {0} pinned {1}", _selected->ID(),
                                      std::string(_selected->Pinned() ? "True" : "False")));
}

void QuestsPopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    if (_dependencies.tutorialManager)
        _dependencies.tutorialManager->TryShow(Tutorial::TutorialType::Quests_Popup, nullptr, false).Forget();
}

// ---- the view ----

void QuestsPopupView::ShowTutorial() {
    if (auto* tutorial = questsPopupTutorial.Get()) tutorial->Play(nullptr);
}

std::shared_ptr<std::vector<std::shared_ptr<QuestsPopupView::SelectorModel>>> QuestsPopupView::Items(
    const std::vector<QuestPtr>& quests, const std::shared_ptr<QuestsPopupViewModel>& model) {
    auto items = std::make_shared<std::vector<std::shared_ptr<SelectorModel>>>();
    for (const auto& quest : quests) items->push_back(std::make_shared<SelectorModel>(quest, model));
    return items;
}

void QuestsPopupView::Subscribe(const std::shared_ptr<QuestsPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    // The listeners hold the model weakly: the select listener is stored in the model's own event,
    // so a strong pointer there would keep the model alive through itself.
    std::weak_ptr<QuestsPopupViewModel> weak = model;
    _onSelect = model->OnSelect().Subscribe([this, weak](const QuestPtr&) {
        if (auto live = weak.lock()) DrawSelected(*live);
    });
    SubscribeButton(pinButton.Get(), [weak] {
        if (auto live = weak.lock()) live->ProcessPinButtonClicked();
    });
    SubscribeButton(tutorialButton.Get(), [this] { ShowTutorial(); });
}

void QuestsPopupView::Unsubscribe(const std::shared_ptr<QuestsPopupViewModel>& model) {
    // The select listener captures the view as a raw pointer, so it has to go before the view
    // does. The handle belongs to the view, so this works whatever model is passed, null included.
    _onSelect.Unsubscribe();
    BasePopupView::Unsubscribe(model);
}

void QuestsPopupView::DrawSelected(const QuestsPopupViewModel& model) {
    const auto selected = model.Selected();
    if (auto* drawer = questDrawer.Get()) {
        drawer->GetGameObject()->SetActive(selected != nullptr);
        if (selected) {
            drawer->Clear();
            drawer->Bind(selected);
        }
    }
    if (auto* text = percentProgressText.Get()) text->SetEnabled(selected != nullptr);
    // Without a selection the pin button and the missions keep their last state; a press on the
    // pin button is then ignored by the model.
    if (!selected) return;
    if (auto* pin = pinButton.Get()) pin->GetGameObject()->SetActive(!selected->Completed());
    if (auto* missions = missionsCollectionDrawer.Get()) {
        _missions = std::make_shared<std::vector<QuestPtr>>(selected->Missions());
        missions->Bind(_missions);
    }
}

void QuestsPopupView::Draw(const std::shared_ptr<QuestsPopupViewModel>& model) {
    if (!model) return;
    DrawSelected(*model);
    // Side quests do not count here. The text and the fill images share one value: 3 of 4 main
    // quests completed gives "75%" and a fill of 0.75.
    const float progress = QuestsPopupViewModel::LocationProgress(model->MainQuests());
    if (auto* text = percentProgressText.Get()) text->SetText(QuestsPopupViewModel::PercentText(progress));
    for (const auto& image : progressFillImages)
        if (auto* live = image.Get()) live->SetFillAmount(progress);
    _mainItems = Items(model->MainQuests(), model);
    _sideItems = Items(model->SideQuests(), model);
    if (auto* list = mainQuestsCollectionDrawer.Get()) list->Bind(_mainItems);
    if (auto* list = sideQuestsCollectionDrawer.Get()) list->Bind(_sideItems);
}

// ---- the lobby tab ----

DefaultQuestsPopupViewModelProvider::DefaultQuestsPopupViewModelProvider(
    std::shared_ptr<Location::LocationManager> locations, std::shared_ptr<Quest::IQuestService> quests,
    std::shared_ptr<Tutorial::ITutorialManager> tutorialManager)
    : _locations(std::move(locations)),
      _quests(std::move(quests)),
      _tutorialManager(std::move(tutorialManager)) {
    if (!_quests) throw std::invalid_argument("DefaultQuestsPopupViewModelProvider without a quest service");
}

std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> DefaultQuestsPopupViewModelProvider::ViewModel() {
    QuestsPopupViewModel::Dependencies dependencies{
        _quests,
        _locations ? QuestsPopupViewModel::CurrentLocationQuests(*_locations, *_quests)
                   : std::vector<QuestPtr>{},
        _tutorialManager};
    return std::make_shared<QuestsPopupViewModel>(std::move(dependencies), nullptr);
}

}  // namespace Gameplay::Progression::UI::Popup
