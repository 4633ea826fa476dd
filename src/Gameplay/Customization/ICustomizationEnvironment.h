#pragma once

// What the customization controller asks of the rest of the client: the server calls of creation, the
// account's stored progress, location progress, the loading overlay and the screens, music, analytics and
// the equipment handed out with a clan. The gameplay services make the app's one
// (GameplayFlow/AppCustomizationEnvironment); tests give doubles. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Config/IdLevel.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Gameplay::Customization {

struct SectConfig;

class ICustomizationEnvironment {
public:
    virtual ~ICustomizationEnvironment() = default;

    // ---- server ----
    // SetCustomizationCommand with the player's look and level.
    virtual Tasks::Task<void> SetCustomizationAsync() = 0;
    // A new portrait, captured and uploaded.
    virtual Tasks::Task<void> SetAvatarAsync() = 0;
    // A new NFT card image, captured and uploaded.
    virtual Tasks::Task<void> SetNftCardAsync() = 0;
    virtual bool HaveToUpdateNftCard() = 0;
    // The progress the server last sent (none before the first).
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> StoredProgress() = 0;
    // Asks the server for the progress and puts its inventory back into the player model.
    virtual Tasks::Task<void> RefreshInventoryFromServer() = 0;
    virtual void SetTransferStatusNotTransferred() = 0;

    // ---- progress ----
    virtual bool IsLocationCompleted(const std::string& locationId) = 0;

    // ---- screens ----
    // The loading overlay with a localization key; imageBackground: the picture, else transparent. The
    // handle hides it again.
    virtual std::shared_ptr<void> ShowLoading(const std::string& key, bool imageBackground) = 0;
    virtual void HideLoading(const std::shared_ptr<void>& loading) = 0;
    virtual void ForceHideLoading() = 0;
    // The error popup with that message.
    virtual void ShowError(const std::string& message) = 0;
    // Whether the view catalogue holds a creation window of that id.
    virtual bool HasCreationWindow(const std::string& windowId) = 0;
    // Shows the creation window of that id; false when the screen manager has none.
    virtual bool ShowCreationWindow(const std::string& windowId) = 0;
    virtual bool IsCreationWindowVisible() = 0;
    virtual void HideCreationWindow() = 0;
    // Complete when the popup is closed.
    virtual Tasks::Task<void> ShowClanSelectionComplete() = 0;
    virtual Tasks::Task<void> ShowSectSelectionComplete(const SectConfig* sect) = 0;
    // The downloadable bundles with the clans' (analytics key "customization_clan").
    virtual Tasks::Task<void> PreloadClanBundles(Tasks::CancellationToken token) = 0;

    // ---- app ----
    virtual Tasks::CancellationToken AppToken() = 0;
    // "customization_started" / "customization_completed" with "customisation_step".
    virtual void FireCustomizationEvent(bool started, int step) = 0;
    // The customization music on its channel: play, or stop.
    virtual void SetCustomizationMusic(bool play) = 0;
    virtual void RemovePlayerAvatar() = 0;
    virtual void SendCustomizationComplete() = 0;

    // ---- equipment ----
    virtual Tasks::Task<void> SynchronizeEquipment() = 0;
    // The equipment pieces that the clan-specific reward records of those ids give the clan, in order.
    virtual std::vector<GameShared::Config::IdLevel> ClanRewardEquipment(
        const std::vector<std::string>& rewardIds, int clanId) = 0;
    // Puts on, one after another, every piece of the inventory that is not worn and whose static id is one
    // of the pieces'.
    virtual Tasks::Task<void> PutOnEquipment(const std::vector<GameShared::Config::IdLevel>& pieces) = 0;
};

}  // namespace Gameplay::Customization
