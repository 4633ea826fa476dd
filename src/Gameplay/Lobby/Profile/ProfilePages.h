#pragma once

// The profile's other pages: a vampire's statistics ("RivuruvStatisticsPopupView", the own one with the
// way to the referral program), the own equipment page
// ("RivuruvEquipmentPopupView") and the player-progress help popup ("PlayerProgressFAQPopupView"). Main
// thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Lobby/Profile/IProfilePagesEnvironment.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Gameplay::Lobby::Profile {

class RivuruvStatisticsPopupView;
class RivuruvEquipmentPopupView;
class PlayerProgressFAQPopupView;

class RivuruvStatisticsPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvStatisticsPopupView,
                                                     RivuruvStatisticsPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvStatisticsPopupView";

    // The own character's numbers of now: the activity totals, the progress record's PvP results, the
    // alliance count given and the referred players. std::invalid_argument without the player, its look or
    // the pages.
    RivuruvStatisticsPopupViewModel(const std::shared_ptr<Player::PlayerInfo>& playerInfo,
                                    const GameShared::User::Data::PlayerProgressDto& progress,
                                    std::int32_t unions, std::shared_ptr<IProfilePagesEnvironment> pages);
    // Another vampire's numbers from the profile record.
    RivuruvStatisticsPopupViewModel(const std::shared_ptr<const Data::RivuruvProfileData>& profile,
                                    std::shared_ptr<IProfilePagesEnvironment> pages);

    const std::shared_ptr<Customization::CustomizationInfo>& Customization() const { return _customization; }
    // The look's clan configuration.
    std::shared_ptr<Customization::ClanConfig> Clan() const;
    // The own character's page, which offers the referral program.
    bool IsPlayer() const { return _isPlayer; }
    void OnReferralButtonClicked();

    std::int32_t Victims = 0;
    std::int32_t BattleWon = 0;
    std::int32_t BattleLost = 0;
    std::int32_t PvpWin = 0;
    std::int32_t PvpLose = 0;
    std::int32_t Unions = 0;
    std::int32_t ReferralPoints = 0;

private:
    bool _isPlayer = false;
    std::shared_ptr<Customization::CustomizationInfo> _customization;
    std::shared_ptr<IProfilePagesEnvironment> _pages;
};

class RivuruvStatisticsPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvStatisticsPopupView, RivuruvStatisticsPopupViewModel> {
public:
    // The character preview of the page's look, given back when the page hides.
    Engine::Ref<Customization::CharacterUIViewer> characterViewer;
    Engine::Ref<Customization::UI::ClanDrawer> clanDrawer;
    Engine::Ref<Engine::Text> victimsText;
    Engine::Ref<Engine::Text> battleWonText;
    Engine::Ref<Engine::Text> battleLostText;
    Engine::Ref<Engine::Text> pvpWinText;
    Engine::Ref<Engine::Text> pvpLoseText;
    Engine::Ref<Engine::Text> unionsText;
    Engine::Ref<Engine::Text> referralPointsText;
    // Shown on the own page only.
    Engine::Ref<Engine::Button> referralButton;

protected:
    void Draw(const std::shared_ptr<RivuruvStatisticsPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide() override;

private:
    Engine::Action<> _referral{[this] {
        if (auto model = Target()) model->OnReferralButtonClicked();
    }};
};

// The statistics tab: one page made with the provider.
using RivuruvStatisticsPopupViewModelProvider =
    KeptViewModelProvider<RivuruvStatisticsPopupView, RivuruvStatisticsPopupViewModel>;

class RivuruvEquipmentPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvEquipmentPopupView,
                                                     RivuruvEquipmentPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvEquipmentPopupView";

    // std::invalid_argument without the player, its look or the pages.
    RivuruvEquipmentPopupViewModel(const std::shared_ptr<Player::PlayerInfo>& playerInfo,
                                   std::shared_ptr<IProfilePagesEnvironment> pages, Callback closeCallback);

    const std::shared_ptr<Customization::CustomizationInfo>& Customization() const { return _customization; }
    // Opens the equipment database.
    void OnDatabaseButtonClicked();
    // Shows the player-progress help.
    void OnHelpButtonClicked();

private:
    std::shared_ptr<Customization::CustomizationInfo> _customization;
    std::shared_ptr<IProfilePagesEnvironment> _pages;
};

class RivuruvEquipmentPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvEquipmentPopupView, RivuruvEquipmentPopupViewModel> {
public:
    // The character preview of the player's look, given back when the page hides.
    Engine::Ref<Customization::CharacterUIViewer> characterViewer;
    Engine::Ref<Engine::Button> databaseButton;
    // Opens the player-progress help.
    Engine::Ref<Engine::Button> helpButton;

protected:
    void Draw(const std::shared_ptr<RivuruvEquipmentPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide() override;

private:
    Engine::Action<> _database{[this] {
        if (auto model = Target()) model->OnDatabaseButtonClicked();
    }};
    Engine::Action<> _help{[this] {
        if (auto model = Target()) model->OnHelpButtonClicked();
    }};
};

// A new equipment page for the player each time it is asked.
class DefaultRivuruvEquipmentPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<RivuruvEquipmentPopupView,
                                                        RivuruvEquipmentPopupViewModel> {
public:
    DefaultRivuruvEquipmentPopupViewModelProvider(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                  std::shared_ptr<IProfilePagesEnvironment> pages)
        : _playerInfo(std::move(playerInfo)), _pages(std::move(pages)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override {
        return std::make_shared<RivuruvEquipmentPopupViewModel>(_playerInfo, _pages, nullptr);
    }
    std::string View() override { return RivuruvEquipmentPopupViewModel::ViewId; }

private:
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IProfilePagesEnvironment> _pages;
};

class PlayerProgressFAQPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<PlayerProgressFAQPopupView,
                                                     PlayerProgressFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "PlayerProgressFAQPopupView";
    PlayerProgressFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class PlayerProgressFAQPopupView final
    : public Core::UI::ViewModel::BasePopupView<PlayerProgressFAQPopupView, PlayerProgressFAQPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<PlayerProgressFAQPopupViewModel>& /*model*/) override {}
};

}  // namespace Gameplay::Lobby::Profile
