/*
 * Drives the popups that announce completed quests and missions. A view model holds the quest and
 * handles the collect press, and its view's Draw fills the drawers from that model. Where presses
 * are handled, Draw hands the drawers a callback holding the model weakly, which leads back to
 * ProcessGetReward. That either closes the popup or, for missions still uncollected, redraws it.
 */
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Utils/ScrollRectExtensions.h"

namespace Gameplay::Progression::UI::Popup {

namespace {

// Runs inside the constructors' initializer lists, so a view model with a null quest never comes
// into being and the other methods can dereference _quest unchecked.
std::shared_ptr<Quest::ILocationQuest> Required(std::shared_ptr<Quest::ILocationQuest> quest,
                                                const char* who) {
    if (!quest) throw std::invalid_argument(std::string(who) + " without a quest");
    return quest;
}

}  // namespace

QuestCompletedPopupViewModel::QuestCompletedPopupViewModel(std::shared_ptr<Quest::ILocationQuest> quest,
                                                           RewardNotification notify)
    : BasePopupViewModel(nullptr),
      _quest(Required(std::move(quest), "QuestCompletedPopupViewModel")),
      _notify(std::move(notify)) {}

void QuestCompletedPopupViewModel::ProcessGetReward() {
    if (_isAwaitGetReward) return;
    // Set before the calls below, so a press that arrives from within the notification or the
    // closing returns at once.
    _isAwaitGetReward = true;
    if (_notify) _notify(QuestDrawer::RewardItems(*_quest));
    ProcessClickClose();
    _isAwaitGetReward = false;
}

QuestCompletedToastPopupViewModel::QuestCompletedToastPopupViewModel(
    std::shared_ptr<Quest::ILocationQuest> quest, std::vector<Items::InventoryItemPair> rewards)
    : BaseToastPopupViewModel(ShowTime),
      _quest(Required(std::move(quest), "QuestCompletedToastPopupViewModel")),
      _rewards(std::move(rewards)) {}

void QuestCompletedToastPopupView::Draw(const std::shared_ptr<QuestCompletedToastPopupViewModel>& model) {
    BaseToastPopupView::Draw(model);
    if (!model) return;
    if (auto* text = title.Get()) text->SetTerm(model->Quest()->Name());
    if (auto* view = rewardsView.Get()) view->ShowRewards(model->Rewards());
}

MissionCompletedPopupViewModel::MissionCompletedPopupViewModel(std::shared_ptr<Quest::ILocationQuest> quest)
    : BasePopupViewModel(nullptr), _quest(Required(std::move(quest), "MissionCompletedPopupViewModel")) {}

// Compares counts, not single missions. With three missions, two completed and one reward taken, 2
// differs from 1 and the popup redraws; once the second is taken, 2 equals 2 and it closes. A
// quest without missions compares 0 with 0 and closes.
void MissionCompletedPopupViewModel::ProcessGetReward() {
    if (_isAwaitGetReward) return;
    _isAwaitGetReward = true;
    if (!_quest->RewardTaken()) {
        const auto& missions = _quest->Missions();
        const auto completed = std::count_if(missions.begin(), missions.end(),
                                             [](const auto& mission) { return mission->Completed(); });
        const auto taken = std::count_if(missions.begin(), missions.end(),
                                         [](const auto& mission) { return mission->RewardTaken(); });
        if (completed == taken)
            ProcessClickClose();
        else
            Refresh();
    }
    _isAwaitGetReward = false;
}

void QuestCompletedPopupView::Draw(const std::shared_ptr<QuestCompletedPopupViewModel>& model) {
    auto* drawer = questDrawer.Get();
    if (!model || drawer == nullptr) return;
    // A weak pointer keeps the drawer's callback from extending the model's life. A press after
    // the model is gone does nothing.
    std::weak_ptr<QuestCompletedPopupViewModel> weak = model;
    drawer->Init([weak](const auto&) {
        if (auto live = weak.lock()) live->ProcessGetReward();
    });
    drawer->Bind(model->Quest());
}

// Reads the drawers and not the model, so it finds something only after the list is bound. Items
// that aren't QuestDrawers or have no target are skipped.
QuestDrawer* MissionCompletedPopupView::FirstUncollectedMission() const {
    auto* list = missionDrawer.Get();
    if (list == nullptr) return nullptr;
    for (auto* item : list->Items()) {
        auto* drawer = dynamic_cast<QuestDrawer*>(item);
        auto mission = drawer ? drawer->Target() : nullptr;
        if (mission && mission->Completed() && !mission->RewardTaken()) return drawer;
    }
    return nullptr;
}

void MissionCompletedPopupView::Draw(const std::shared_ptr<MissionCompletedPopupViewModel>& model) {
    if (!model) return;
    std::weak_ptr<MissionCompletedPopupViewModel> weak = model;
    const auto collect = [weak](const auto&) {
        if (auto live = weak.lock()) live->ProcessGetReward();
    };
    if (auto* drawer = questDrawer.Get()) drawer->Bind(model->Quest());
    auto* list = missionDrawer.Get();
    if (list == nullptr) return;
    // The list is bound to a copy of the missions, held by this view through a shared pointer.
    // Each Draw replaces it with a fresh copy.
    _missions =
        std::make_shared<std::vector<std::shared_ptr<Quest::ILocationQuest>>>(model->Quest()->Missions());
    list->Bind(_missions);
    // Init follows Bind because the item drawers come from binding the list.
    for (auto* item : list->Items())
        if (auto* mission = dynamic_cast<QuestDrawer*>(item)) mission->Init(collect);
    auto* scroll = missionScroll.Get();
    // Brings the first reward still to collect into view. With none left, the scroll position
    // stays as it is.
    auto* first = FirstUncollectedMission();
    if (scroll != nullptr && first != nullptr && scroll->Content() != nullptr)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(first->GetGameObject()->GetTransform()))
            Utils::Extensions::ScrollRectExtensions::SnapTo(scroll, rect, true, false);
}

}  // namespace Gameplay::Progression::UI::Popup
