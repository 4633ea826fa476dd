/*
 * Presents the holder of one leaderboard place on a scene figure and, separately, opens the
 * leaderboards popup as an interaction. Each time the figure is enabled it starts ShowLeader,
 * which waits for the refreshed leaderboard and then either binds the preview and the name or
 * clears both. The figure accepts having no manager and shows its empty state, while the action
 * refuses to be constructed without one.
 */
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardView.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Lobby::Profile::Leaderboards {

void LeaderboardView::Awake() {
    if (!_leaderboardManager)
        _leaderboardManager =
            GameplayFlow::TryGameplayService<::Gameplay::Leaderboards::ILeaderboardsManager>();
}

void LeaderboardView::OnEnable() {
    // Nobody awaits the task. It is tied to the component's destruction, not to its disabling, so
    // a refresh under way continues when the figure is disabled.
    ShowLeader(DestroyCancellationToken()).Forget();
}

Tasks::Task<void> LeaderboardView::ShowLeader(Tasks::CancellationToken token) {
    std::shared_ptr<::Gameplay::Leaderboards::Leaderboard> leaderboard;
    if (_leaderboardManager)
        leaderboard = co_await _leaderboardManager->RefreshLeaderboardState(_leaderboardId);
    // The component may have been destroyed during the wait, so this test comes before its
    // references are used again.
    if (token.IsCancellationRequested()) co_return;
    auto* preview = _characterCreator.Get();
    // Place 1 reads index 0, and place 3 needs at least three entries. The lower bound matters
    // because _position is unsigned: 0 would pass the size test and then wrap to a huge index.
    if (leaderboard && _position >= 1 && leaderboard->Entries().size() >= _position) {
        const auto& entry = leaderboard->Entries()[_position - 1];
        // The profile's look rules: a missing clan or gender is 0, the sect is numbered from 1.
        const Data::RivuruvProfileData profile(entry->RivuruvId(), entry->Avatar(), entry->RivuruvProgress(),
                                               Customization::CustomizationInfo::SessionRegistry());
        // The profile is local to this block; keeping the shared look lets ShownLook return it
        // afterwards.
        _shownLook = profile.Customization;
        if (preview != nullptr) {
            preview->GetGameObject()->SetActive(true);
            preview->Bind(_shownLook);
        }
        if (auto* name = _userName.Get()) name->SetText(Utils::AccountUtils::GetLocalizedName(*_shownLook));
        co_return;
    }
    // Reached without a manager, a leaderboard or an entry at this place. Dropping the earlier
    // look keeps ShownLook in step with the hidden preview.
    _shownLook.reset();
    if (preview != nullptr) preview->GetGameObject()->SetActive(false);
    if (auto* name = _userName.Get()) name->SetText(_emptyUsername);
}

ShowLeaderboardPopupAction::ShowLeaderboardPopupAction(
    std::shared_ptr<::Gameplay::Leaderboards::ILeaderboardsManager> leaderboardsManager)
    : _leaderboardsManager(std::move(leaderboardsManager)) {
    if (!_leaderboardsManager)
        throw std::invalid_argument("ShowLeaderboardPopupAction: no leaderboards service");
}

Tasks::Task<void> ShowLeaderboardPopupAction::Execute(Core::Gameplay::InteractionSystem::InteractEventArgs,
                                                      Tasks::CancellationToken) {
    _leaderboardsManager->OpenLeaderboardsPopup();
    co_return;
}

}  // namespace Gameplay::Lobby::Profile::Leaderboards
