#pragma once

// A vampire's info page inside the profile popup ("RivuruvInfoPopupView"): the level, power, VIP, clan and
// sect, the currencies and, for another vampire, the interaction panel. The own page follows the player's
// inventory, activity, power and VIP; both hide themselves after each attempt to send a PvP invitation.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Lobby/Profile/IProfilePagesEnvironment.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardAchievement.h"
#include "Gameplay/Lobby/Profile/RivuruvInteractionsActionType.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerLevelDrawers.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization {
class CustomizationInfo;
}
namespace Gameplay::Lobby::Profile::Data {
class RivuruvProfileData;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::Profile {

class RivuruvInfoPopupView;

class RivuruvInfoPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvInfoPopupView, RivuruvInfoPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvInfoPopupView";
    static constexpr const char* BloodId = "currency_blooddrop";
    static constexpr const char* GloryFragmentsId = "currency_glory_fragments";
    static constexpr const char* PerkDraftsId = "currency_perk_draft";

    // What the page uses: the interactions' environment (the invitation report), the pages' environment
    // and, for another vampire's panel, the alliances.
    struct Parts {
        std::shared_ptr<Interactions::IRivuruvInteractionsEnvironment> interactions;
        std::shared_ptr<IProfilePagesEnvironment> pages;
        std::shared_ptr<Unions::IUnionManager> unions;
    };

    // Another vampire's page with its interaction panel. std::invalid_argument without the profile or a
    // part.
    RivuruvInfoPopupViewModel(std::shared_ptr<const Data::RivuruvProfileData> profile,
                              RivuruvInteractionsActionType action, Callback closeCallback,
                              std::string enemyStrategyName, Parts parts);
    // The own character's page; its achievements are those of rivuruvId. std::invalid_argument without the
    // player, the player's look, the interactions or the pages (the alliances are not used).
    RivuruvInfoPopupViewModel(std::shared_ptr<Player::PlayerInfo> playerInfo, std::int64_t rivuruvId,
                              Callback closeCallback, Parts parts);
    ~RivuruvInfoPopupViewModel() override;

    bool IsPlayer() const { return _isPlayer; }
    const std::shared_ptr<Customization::CustomizationInfo>& Customization() const { return _customization; }
    bool GetVipAvailable() const { return _isPlayer; }
    bool UpgradePowerAvailable() const { return _isPlayer; }
    bool AdditionalCurrenciesAvailable() const { return true; }
    // None for the own page.
    const std::shared_ptr<Interactions::RivuruvInteractionsViewModel>& Interactions() const {
        return _interactions;
    }
    // Read at each call: the own page shows the counts of now.
    std::uint32_t Blood() const { return _blood(); }
    std::uint32_t GloryFragments() const { return _gloryFragments(); }
    std::uint32_t PerkDrafts() const { return _perkDrafts(); }
    std::uint32_t PowerLevel() const { return _powerLevel(); }
    // The vampire whose leaderboard achievements the page shows, and those achievements: empty until
    // loaded (the load starts with the page and ends with its hiding or disposal).
    std::int64_t AchievementsRivuruvId() const { return _achievementsRivuruvId; }
    const std::shared_ptr<std::vector<std::shared_ptr<Leaderboards::LeaderboardAchievement>>>& Achievements()
        const {
        return _achievements;
    }
    Tasks::Task<void> LoadAchievementsAsync(std::int64_t rivuruvId, Tasks::CancellationToken token);

    // The look's clan and sect configurations (none logged by the catalogue when unknown; a look without a
    // sect has none).
    std::shared_ptr<Customization::ClanConfig> Clan() const;
    std::shared_ptr<Customization::SectConfig> Sect() const;
    // The translated subscription name of the look's VIP category with its icon; empty without one.
    std::string VipText() const;
    // The local player's power service says an upgrade can be made.
    bool IsPowerUpgradeAvailable() const;

    // The bloodline browsers, starting on the look's clan or sect (the first available one without).
    void OnShowClanInfoClicked();
    void OnShowSectInfoClicked();
    void OnPowerButtonClicked();

    // While shown: an invitation attempt hides the page; the own page redraws on the player's changes.
    void AfterShow() override;
    // Also ends the achievements' load.
    void OnHide() override;
    void Dispose() override;

private:
    void Unsubscribe();
    void StartAchievements();

    bool _isPlayer = false;
    std::int64_t _achievementsRivuruvId = 0;
    std::shared_ptr<Customization::CustomizationInfo> _customization;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    Parts _parts;
    std::shared_ptr<Interactions::RivuruvInteractionsViewModel> _interactions;
    std::function<std::uint32_t()> _blood;
    std::function<std::uint32_t()> _gloryFragments;
    std::function<std::uint32_t()> _perkDrafts;
    std::function<std::uint32_t()> _powerLevel;
    std::vector<Engine::Subscription> _subscriptions;
    std::shared_ptr<std::vector<std::shared_ptr<Leaderboards::LeaderboardAchievement>>> _achievements =
        std::make_shared<std::vector<std::shared_ptr<Leaderboards::LeaderboardAchievement>>>();
    Tasks::CancellationTokenSource _achievementsLoad;
};

class RivuruvInfoPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvInfoPopupView, RivuruvInfoPopupViewModel> {
public:
    // The character preview of the page's look.
    Engine::Ref<Customization::CharacterUIViewer> characterViewer;
    Engine::Ref<Engine::GameObject> getVipGroup;
    Engine::Ref<Engine::Text> vipLevelText;
    // Both in fixed mode: the look's level and the page's power value.
    Engine::Ref<StatsDrawers::PlayerTitleDrawer> levelTitleDrawer;
    Engine::Ref<StatsDrawers::PlayerPowerDrawer> powerDrawer;
    // The own character's name; another vampire's name is the popup's title.
    Engine::Ref<Engine::Text> nameText;
    std::vector<Engine::Ref<Engine::GameObject>> clanOnlyObjects;
    Engine::Ref<Customization::UI::ClanDrawer> clanDrawer;
    Engine::Ref<Engine::Button> clanInfoButton;
    Engine::Ref<Engine::GameObject> clanGroup;
    Engine::Ref<Customization::UI::SectDrawer> sectDrawer;
    Engine::Ref<Engine::Button> sectInfoButton;
    Engine::Ref<Engine::Text> bloodText;
    Engine::Ref<Engine::Text> gloryFragmentsText;
    Engine::Ref<Engine::Text> perkDraftsText;
    std::vector<Engine::Ref<Engine::GameObject>> additionalCurrencyObjects;
    Engine::Ref<Interactions::RivuruvInteractionsView> interactionsView;
    std::vector<Engine::Ref<Engine::Button>> powerButtons;
    std::vector<Engine::Ref<Engine::GameObject>> powerButtonObjects;
    std::vector<Engine::Ref<Engine::GameObject>> upgradeAvailableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> noUpgradeObjects;
    // Of PlayerLeaderboardAchievementDrawer cards.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> achievementsList;

protected:
    void Draw(const std::shared_ptr<RivuruvInfoPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide() override;

private:
    Engine::Action<> _clanInfo{[this] {
        if (auto model = Target()) model->OnShowClanInfoClicked();
    }};
    Engine::Action<> _sectInfo{[this] {
        if (auto model = Target()) model->OnShowSectInfoClicked();
    }};
    Engine::Action<> _power{[this] {
        if (auto model = Target()) model->OnPowerButtonClicked();
    }};
};

// A tab that keeps one view model for every showing.
template <class TView, class TViewModel>
class KeptViewModelProvider final : public Core::UI::ViewModel::BaseViewModelProvider<TView, TViewModel> {
public:
    explicit KeptViewModelProvider(std::shared_ptr<TViewModel> viewModel)
        : _viewModel(std::move(viewModel)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _viewModel; }
    std::string View() override { return TViewModel::ViewId; }
    const std::shared_ptr<TViewModel>& Page() const { return _viewModel; }

private:
    std::shared_ptr<TViewModel> _viewModel;
};

// The info tab: one page made with the provider.
using RivuruvInfoPopupViewModelProvider =
    KeptViewModelProvider<RivuruvInfoPopupView, RivuruvInfoPopupViewModel>;

}  // namespace Gameplay::Lobby::Profile
