#pragma once

// The PvP history popup ("PvpHistoryPopupView"): the player's recent fights in a won and a lost tab (the
// online module's tabs, in order), each row the opponent's photo, name with VIP icon, the date and a button
// to his profile, newest first; the embedded PvP statistics panel, the enter-arena button and the
// explanation popup ("PvpHistoryFAQPopupView"). One view-model per opening. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Online/OnlineModuleConfig.h"
#include "Gameplay/Online/PvpHistoryResult.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Tasks/Cancellation.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Online::UI {

class IOnlinePopupsEnvironment;
class PvpHistoryPopupView;

using PvpHistoryStateInfoPtr = std::shared_ptr<PvpHistoryStateInfo>;
using PvpHistoryResultPtr = std::shared_ptr<PvpHistoryResult>;

class PvpHistoryPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PvpHistoryPopupView, PvpHistoryPopupViewModel>,
      public Core::UI::Selector::ISelectController<PvpHistoryStateInfo> {
public:
    static constexpr const char* ViewId = "PvpHistoryPopupView";

    // The rows of each tab are sorted newest first; the first tab is selected. std::invalid_argument
    // without an environment.
    PvpHistoryPopupViewModel(std::vector<PvpHistoryResult> wins, std::vector<PvpHistoryResult> looses,
                             const std::vector<PvpHistoryStateInfo>& stateInfos,
                             std::shared_ptr<IOnlinePopupsEnvironment> environment);

    const std::vector<PvpHistoryStateInfoPtr>& categories() const { return _categories; }
    const std::vector<PvpHistoryResultPtr>& wins() const { return _wins; }
    const std::vector<PvpHistoryResultPtr>& looses() const { return _looses; }
    const std::shared_ptr<IOnlinePopupsEnvironment>& Environment() const { return _environment; }

    Engine::Event<PvpHistoryStateInfoPtr>& OnSelect() override { return _onSelectHistoryType; }
    PvpHistoryStateInfoPtr Selected() const override { return _selectedPvpHistoryType; }
    // Records the tab, raises OnSelect and redraws.
    void Select(PvpHistoryStateInfoPtr value) override;
    bool IsAvailable(const PvpHistoryStateInfoPtr&) const override { return true; }

    // The enter-arena button: the rooms service's join, not awaited.
    void ProcessBattleClick();
    void ProcessClickFAQ();

private:
    std::vector<PvpHistoryStateInfoPtr> _categories;
    std::vector<PvpHistoryResultPtr> _wins;
    std::vector<PvpHistoryResultPtr> _looses;
    PvpHistoryStateInfoPtr _selectedPvpHistoryType;
    Engine::Event<PvpHistoryStateInfoPtr> _onSelectHistoryType;
    std::shared_ptr<IOnlinePopupsEnvironment> _environment;
};

// One row: the opponent of one fight. Its profile button works while the drawer is enabled.
class PvpHistoryDrawer final : public Core::UI::Drawers::UIDrawer<PvpHistoryResult> {
public:
    Engine::Ref<Engine::GameObject> _defaultPhoto;
    Engine::Ref<Engine::Image> _playerPhoto;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _dateText;
    Engine::Ref<Engine::Button> _profileButton;

    // The environment the rows use; set by the popup before it binds the rows.
    std::shared_ptr<IOnlinePopupsEnvironment> environment;

    void SetIcon();
    void OnSpriteLoaded(const std::shared_ptr<Engine::Sprite>& sprite);
    void OnProfileButtonClick();

protected:
    void Draw(const std::shared_ptr<PvpHistoryResult>& target) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Action<> _profile{[this] { OnProfileButtonClick(); }};
    // Cancelled when the drawer is destroyed: a pending photo request ends with it.
    Tasks::CancellationTokenSource _cancellationTokenSource;
};

// A tab of the popup: the selector shows its active icon while selected and its passive icon otherwise.
class PvpHistoryTypeSelectorDrawer final
    : public Core::UI::Selector::UISelector<PvpHistoryStateInfo,
                                            Core::UI::Selector::ISelectController<PvpHistoryStateInfo>> {
public:
    Engine::Ref<Engine::Image> _iconActive;
    Engine::Ref<Engine::Image> _iconPassive;

protected:
    // The tab's two pictures by their sprite ids (an empty id shows none).
    void OnDraw(const std::shared_ptr<Model>& model) override;
};

class PvpHistoryPopupView final
    : public Core::UI::ViewModel::BasePopupView<PvpHistoryPopupView, PvpHistoryPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> _titleText;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _pvpCategoriesDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _pvpHistoryEntriesDrawer;
    Engine::Ref<Engine::Button> _openButtons;
    Engine::Ref<Engine::Button> faqButton;
    Engine::Ref<PvpStatisticsPopupView> pvpStatisticsPopupView;

    // The rows of that tab; std::out_of_range ("selectedState") for a type other than Won and Lost.
    const std::vector<PvpHistoryResultPtr>& GetSelectedHistoryEntries(
        const PvpHistoryStateInfo& selectedState) const;
    void ProcessBattleClick();
    void ProcessClickFAQ();
    // Made on the first draw and kept by the view.
    const std::shared_ptr<StatisticsPopupViewModel>& statisticsPopupModelView() const {
        return _statisticsPopupModelView;
    }

protected:
    void Draw(const std::shared_ptr<PvpHistoryPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _battle{[this] { ProcessBattleClick(); }};
    Engine::Action<> _faq{[this] { ProcessClickFAQ(); }};
    std::shared_ptr<StatisticsPopupViewModel> _statisticsPopupModelView;
};

// The explanation popup: static content.
class PvpHistoryFAQPopupView;
class PvpHistoryFAQPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PvpHistoryFAQPopupView, PvpHistoryFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "PvpHistoryFAQPopupView";
    PvpHistoryFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class PvpHistoryFAQPopupView final
    : public Core::UI::ViewModel::BasePopupView<PvpHistoryFAQPopupView, PvpHistoryFAQPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<PvpHistoryFAQPopupViewModel>&) override {}
};

}  // namespace Gameplay::Online::UI
