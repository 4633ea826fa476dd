#pragma once

// The vampire profile popup ("RivuruvProfilePopupView"): for another vampire a tabbed popup over the info
// and statistics pages with the player id (copied on a tap), the avatar, the name and the online marks,
// made for one showing by the profile opener; for the own character the first tab of the lobby's profile
// screen, with the inventory as a third tab. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/UI/Generic/MultitabPopup.h"
#include "Core/UI/ViewModel/PlaceholderViewModelProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/ICustomizationRegistry.h"
#include "Gameplay/Lobby/Profile/IProfilePagesEnvironment.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileEnvironment.h"
#include "Gameplay/Lobby/Profile/Interactions/IRivuruvInteractionsEnvironment.h"
#include "Gameplay/Lobby/Profile/OnlineStatus.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvInteractionsActionType.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::Unions {
class IUnionManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace GameShared::User::Data {
struct PlayerProgressDto;
}
namespace Gameplay::Lobby::Profile::Data {
class RivuruvProfileData;
}

namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Lobby::Profile {

// The tabs of the vampire profile.
enum class RivuruvProfileScreenType : std::int32_t { InfoTab = 0, StatisticsTab = 1, InventoryTab = 2 };

class RivuruvProfilePopupView;

// The own character's inventory tab where the pages give none (outside a play session): an empty tab.
class DefaultRivuruvInventoryPopupViewModelProvider final
    : public Core::UI::ViewModel::PlaceholderViewModelProvider {
public:
    static constexpr const char* ViewId = "RivuruvInventoryPopupView";
    DefaultRivuruvInventoryPopupViewModelProvider()
        : PlaceholderViewModelProvider(typeid(DefaultRivuruvInventoryPopupViewModelProvider), ViewId,
                                       "no inventory tab outside a play session: the tab is empty") {}
};

class RivuruvProfilePopupViewModel
    : public Core::UI::Generic::BaseMultitabPopupViewModel<
          RivuruvProfilePopupView, RivuruvProfilePopupViewModel, RivuruvProfileScreenType> {
public:
    static constexpr const char* ViewId = "RivuruvProfilePopupView";
    static constexpr const char* ProfileCharacterTitle = "tomb/rivuruv_profile_character";
    static constexpr float CopiedToastSeconds = 2.0f;

    // What the popup and its pages use.
    struct Context {
        std::shared_ptr<IRivuruvProfileEnvironment> environment;
        std::shared_ptr<Interactions::IRivuruvInteractionsEnvironment> interactions;
        std::shared_ptr<Unions::IUnionManager> unions;
        std::shared_ptr<IProfilePagesEnvironment> pages;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
        // The registry other vampires' looks are built from; empty: plain looks.
        Customization::CustomizationRegistrySource looks;
    };

    // Another vampire's popup with its info and statistics tabs. std::invalid_argument without the data or a
    // part of the context.
    RivuruvProfilePopupViewModel(Context context, std::shared_ptr<const Data::RivuruvProfileData> data,
                                 RivuruvInteractionsActionType actionType, std::string enemyStrategyName,
                                 Callback closeCallback, Profile::OnlineStatus onlineStatus);
    // The own character's profile with its info, statistics and inventory tabs, from the player, a copy of
    // the progress record and the alliance count of now. std::invalid_argument without the player or a part
    // of the context.
    RivuruvProfilePopupViewModel(Context context, std::shared_ptr<Player::PlayerInfo> playerInfo,
                                 const GameShared::User::Data::PlayerProgressDto& progress,
                                 std::int32_t unions, Callback closeCallback);

    bool IsBaseWindow() const { return _isBaseWindow; }
    std::int64_t RivuruvId() const { return _rivuruvId; }
    bool DrawPlayerAvatar() const { return _drawPlayerAvatar; }
    const std::string& CustomAvatar() const { return _customAvatar; }
    const std::string& RivuruvTitle() const { return _rivuruvTitle; }
    Profile::OnlineStatus OnlineStatus() const { return _onlineStatus; }
    const std::shared_ptr<const Data::RivuruvProfileData>& Data() const { return _data; }
    const std::shared_ptr<RivuruvInfoPopupViewModelProvider>& InfoTab() const { return _infoTab; }
    const std::shared_ptr<RivuruvStatisticsPopupViewModelProvider>& StatisticsTab() const {
        return _statisticsTab;
    }

    // Copies the decimal id to the clipboard and toasts it for 2 s.
    void OnCopyPlayerIdClicked();
    // Asks the image manager for CustomAvatar.
    void RequestAvatar(std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                       Tasks::CancellationToken token);

private:
    Context _context;
    std::shared_ptr<const Data::RivuruvProfileData> _data;
    bool _isBaseWindow = true;
    std::int64_t _rivuruvId = 0;
    bool _drawPlayerAvatar = false;
    std::string _customAvatar;
    std::string _rivuruvTitle;
    Profile::OnlineStatus _onlineStatus = Profile::OnlineStatus::None;
    std::shared_ptr<RivuruvInfoPopupViewModelProvider> _infoTab;
    std::shared_ptr<RivuruvStatisticsPopupViewModelProvider> _statisticsTab;
};

class RivuruvProfilePopupView final
    : public Core::UI::Generic::BaseMultitabPopupView<RivuruvProfilePopupView, RivuruvProfilePopupViewModel,
                                                      RivuruvProfileScreenType> {
public:
    // Shown only for another vampire's popup.
    std::vector<Engine::Ref<Engine::GameObject>> baseWindowObjects;
    // Its translation carries the id as the parameter "id".
    Engine::Ref<Engine::Localize> playerIdText;
    Engine::Ref<Engine::Button> copyIdButton;
    // The local player's own avatar.
    Engine::Ref<Engine::GameObject> playerAvatarDrawer;
    Engine::Ref<Engine::GameObject> defaultPhoto;
    Engine::Ref<Engine::Image> customPhoto;
    Engine::Ref<Engine::Text> titleText;
    std::vector<Engine::Ref<Engine::GameObject>> onlineObjects;
    std::vector<Engine::Ref<Engine::GameObject>> offlineObjects;

protected:
    void Draw(const std::shared_ptr<RivuruvProfilePopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    void ShowAvatar(const std::shared_ptr<Engine::Sprite>& sprite);

    Engine::Action<> _copyId{[this] {
        if (auto model = Target()) model->OnCopyPlayerIdClicked();
    }};
    // Lives as long as the view; a pending avatar request ends with it.
    Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Gameplay::Lobby::Profile

namespace Gameplay::Lobby::Profile {

// The lobby profile screen's character tab: one own-character profile made with the provider.
class DefaultRivuruvProfilePopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<RivuruvProfilePopupView,
                                                        RivuruvProfilePopupViewModel> {
public:
    DefaultRivuruvProfilePopupViewModelProvider(RivuruvProfilePopupViewModel::Context context,
                                                std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                const GameShared::User::Data::PlayerProgressDto& progress,
                                                std::int32_t unions);
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _viewModel; }
    std::string View() override { return RivuruvProfilePopupViewModel::ViewId; }
    const std::shared_ptr<RivuruvProfilePopupViewModel>& Profile() const { return _viewModel; }

private:
    std::shared_ptr<RivuruvProfilePopupViewModel> _viewModel;
};

}  // namespace Gameplay::Lobby::Profile
