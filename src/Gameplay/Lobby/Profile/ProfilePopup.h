#pragma once

// The lobby's profile screen ("ProfilePopupView"): a tabbed popup over the own character's vampire
// profile, the equipment page, the leaderboards and, when the wallet configuration offers it, the
// play-to-earn pages. Made fresh for each showing by the lobby navigation's provider. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "Core/UI/Generic/MultitabPopup.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"

namespace Gameplay::Lobby::Profile {

// The tabs of the profile screen (the referral program has no tab).
enum class ProfileScreenType : std::int32_t {
    CharacterTab = 0,
    EquipmentTab = 1,
    LeaderboardTab = 2,
    PlayToEarnTab = 3,
    ReferralTab = 4
};

class ProfilePopupView;

class ProfilePopupViewModel final
    : public Core::UI::Generic::BaseMultitabPopupViewModel<ProfilePopupView, ProfilePopupViewModel,
                                                           ProfileScreenType> {
public:
    static constexpr const char* ViewId = "ProfilePopupView";

    // What the screen's tabs are made from, read when a screen is made.
    struct Context {
        RivuruvProfilePopupViewModel::Context profile;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // A copy of the cached progress record.
        std::function<GameShared::User::Data::PlayerProgressDto()> progress;
        // The "wallet" configuration's IsPlayToEarnAvailable.
        std::function<bool()> isPlayToEarnAvailable;
        // The leaderboards' tab.
        std::function<std::shared_ptr<Core::UI::ViewModel::IViewModelProvider>()> leaderboardTab;
        // The play-to-earn tab; needed only while the wallet configuration offers it.
        std::function<std::shared_ptr<Core::UI::ViewModel::IViewModelProvider>()> playToEarnTab;
    };

    // Builds the tab list: character, equipment, leaderboards, play-to-earn when available.
    // std::invalid_argument without a part of the context.
    ProfilePopupViewModel(const Context& context, Callback closeCallback);
};

// Draws nothing of its own: the tab buttons and the container are its base's.
class ProfilePopupView final
    : public Core::UI::Generic::BaseMultitabPopupView<ProfilePopupView, ProfilePopupViewModel,
                                                      ProfileScreenType> {};

// The lobby's profile tab: a new profile screen without close callback each time it is asked.
class DefaultProfilePopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<ProfilePopupView, ProfilePopupViewModel> {
public:
    static constexpr const char* ViewId = "ProfilePopupView";
    explicit DefaultProfilePopupViewModelProvider(ProfilePopupViewModel::Context context)
        : _context(std::move(context)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override {
        return std::make_shared<ProfilePopupViewModel>(_context, nullptr);
    }
    std::string View() override { return ViewId; }

private:
    ProfilePopupViewModel::Context _context;
};

// Selects a page of the lobby's profile screen when the screen is up; false when it is not.
bool SelectShownProfileTab(ProfileScreenType tab);

}  // namespace Gameplay::Lobby::Profile
