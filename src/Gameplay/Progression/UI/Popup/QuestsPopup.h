#pragma once

// The quest journal "QuestsPopupView": the current location's visible main and side quests in two lists,
// the selected quest's details with its missions and pin button, and the location's completion in percent.
// It is the lobby's Quests tab and opens from a mission entry of the missions HUD on that quest. Main
// thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/UI/Popup/QuestDrawer.h"
#include "Gameplay/Tutorial/UI/QuestsPopupTutorial.h"

namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}

namespace Gameplay::Progression::UI::Popup {

class QuestsPopupView;
class QuestsPopupViewModel;

using QuestPtr = std::shared_ptr<Quest::ILocationQuest>;

// Visible quests proper (not missions); the main ones and the side ones among them.
struct QuestExtensions {
    static bool IsVisibleQuest(const Quest::ILocationQuest& quest);
    static bool IsVisibleMainQuest(const Quest::ILocationQuest& quest);
    static bool IsVisibleSideQuest(const Quest::ILocationQuest& quest);
};

class QuestsPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<QuestsPopupView, QuestsPopupViewModel>,
      public Core::UI::Selector::ISelectController<Quest::ILocationQuest> {
public:
    static constexpr const char* ViewId = "QuestsPopupView";

    struct Dependencies {
        std::shared_ptr<Quest::IQuestService> questService;  // required
        // The current location's visible quests in the service's order (CurrentLocationQuests).
        std::vector<QuestPtr> locationQuests;
        // Plays the journal's first-time tutorial after it is shown; none: no tutorial.
        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager;
    };

    // Selects quest when given, else the default (DefaultSelection). std::invalid_argument without the
    // quest service.
    QuestsPopupViewModel(Dependencies dependencies, QuestPtr quest);

    // The visible quests of the location: the current location configuration's quest-list key (its id when
    // that is empty) and the current scenario; empty in the lobby.
    static std::vector<QuestPtr> CurrentLocationQuests(const Location::LocationManager& locations,
                                                       Quest::IQuestService& quests);
    // A pinned main quest, a pinned side quest, an open main, an open side, the first main, the first
    // side; nullptr without quests.
    static QuestPtr DefaultSelection(const std::vector<QuestPtr>& mainQuests,
                                     const std::vector<QuestPtr>& sideQuests);
    // Completed share of the main quests; 0 without main quests (nothing to complete yet).
    static float LocationProgress(const std::vector<QuestPtr>& mainQuests);
    // progress x 100 rounded half to even, as "{0}%".
    static std::string PercentText(float progress);

    const std::vector<QuestPtr>& MainQuests() const { return _mainQuests; }
    const std::vector<QuestPtr>& SideQuests() const { return _sideQuests; }

    Engine::Event<QuestPtr>& OnSelect() override { return _onSelect; }
    QuestPtr Selected() const override { return _selected; }
    void Select(QuestPtr quest) override;
    bool IsAvailable(const QuestPtr&) const override { return true; }

    // Pins the selected quest or unpins it, redraws the journal and logs "Pin quest: {0} pinned {1}".
    void ProcessPinButtonClicked();
    void AfterShow() override;

private:
    Dependencies _dependencies;
    std::vector<QuestPtr> _mainQuests;
    std::vector<QuestPtr> _sideQuests;
    QuestPtr _selected;
    Engine::Event<QuestPtr> _onSelect;
};

// A list item of the journal: its quest's selector with the journal as the controller.
class QuestUISelector : public Core::UI::Selector::UISelector<Quest::ILocationQuest, QuestsPopupViewModel> {};

class QuestsPopupView : public Core::UI::ViewModel::BasePopupView<QuestsPopupView, QuestsPopupViewModel> {
public:
    using SelectorModel = Core::UI::Selector::UISelectorModel<Quest::ILocationQuest, QuestsPopupViewModel>;

    Engine::Ref<QuestDrawer> questDrawer;
    Engine::Ref<Engine::Button> pinButton;
    // Their items are QuestUISelectors.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> mainQuestsCollectionDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> sideQuestsCollectionDrawer;
    Engine::Ref<Engine::Text> percentProgressText;
    std::vector<Engine::Ref<Engine::Image>> progressFillImages;
    // Its items are QuestDrawers of the selected quest's missions.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> missionsCollectionDrawer;
    // The help button: plays the tour again at once.
    Engine::Ref<Engine::Button> tutorialButton;
    // The journal's first-time tour.
    Engine::Ref<Tutorial::UI::QuestsPopupTutorial> questsPopupTutorial;

    // Starts the tour without waiting for it.
    void ShowTutorial();

protected:
    void Draw(const std::shared_ptr<QuestsPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<QuestsPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<QuestsPopupViewModel>& model) override;

private:
    void DrawSelected(const QuestsPopupViewModel& model);
    static std::shared_ptr<std::vector<std::shared_ptr<SelectorModel>>> Items(
        const std::vector<QuestPtr>& quests, const std::shared_ptr<QuestsPopupViewModel>& model);

    Engine::Subscription _onSelect;
    std::shared_ptr<std::vector<std::shared_ptr<SelectorModel>>> _mainItems;
    std::shared_ptr<std::vector<std::shared_ptr<SelectorModel>>> _sideItems;
    std::shared_ptr<std::vector<QuestPtr>> _missions;
};

// The lobby's Quests tab: a fresh journal of the current location, with the default selection, on every
// request.
class DefaultQuestsPopupViewModelProvider
    : public Core::UI::ViewModel::BaseViewModelProvider<QuestsPopupView, QuestsPopupViewModel> {
public:
    DefaultQuestsPopupViewModelProvider(std::shared_ptr<Location::LocationManager> locations,
                                        std::shared_ptr<Quest::IQuestService> quests,
                                        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager);

    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;
    std::string View() override { return QuestsPopupViewModel::ViewId; }

private:
    std::shared_ptr<Location::LocationManager> _locations;
    std::shared_ptr<Quest::IQuestService> _quests;
    std::shared_ptr<Tutorial::ITutorialManager> _tutorialManager;
};

}  // namespace Gameplay::Progression::UI::Popup
