#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Union/Data/UnionEntryDto.h"
#include "Network/GameShared/Union/Data/UnionUpdateStatus.h"
#include "Network/GameShared/Union/Message/UnionBloodIncomingMessage.h"
#include "Network/GameShared/Union/Message/UnionUpdatedMessage.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Services/Analytics/AnalyticIds.h"
#include "Tasks/Task.h"

namespace Gameplay::Unions {

class IUnionManager;
enum class UnionState : std::int32_t;

// What the alliances and their blood sharing read and do outside themselves: the game server's calls and
// pushes, the server clock, the screens, the shop, the rooms, the rewards and the message bus.
// AppUnionsEnvironment is the running app's; tests give their own. Main thread.
class IUnionsEnvironment {
public:
    virtual ~IUnionsEnvironment() = default;

    // ---- the game server; a refusal fails with GameShared::ExceptionWithCode ----
    virtual Tasks::Task<void> SendUnionRequest(std::int64_t rivuruvId) = 0;
    virtual Tasks::Task<void> AcceptIncomingUnion(std::int64_t rivuruvId) = 0;
    virtual Tasks::Task<void> DeclineOrCancelUnion(std::int64_t rivuruvId) = 0;
    virtual Tasks::Task<void> DeleteUnion(std::int64_t rivuruvId) = 0;
    virtual Tasks::Task<void> AddUnionsMaxCount(std::uint32_t amount) = 0;
    virtual Tasks::Task<void> AddUnionsTimeUnlimit() = 0;
    virtual Tasks::Task<void> SendUnionBlood(std::int64_t rivuruvId) = 0;
    virtual Tasks::Task<void> CollectUnionBlood(std::int64_t rivuruvId) = 0;
    virtual Tasks::Task<bool> TryRefreshUnionGiveawayBalance() = 0;
    // The player's progress record as the server has it now.
    virtual Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgress() = 0;
    // Reloads the stored progress record, which every listener of the player model then reads again.
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
    // Learns the VIP categories of those vampires; failures are logged, never thrown.
    virtual Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) = 0;
    virtual std::optional<GameShared::User::Data::VipCategory> GetVipCategory(std::int64_t rivuruvId) = 0;
    virtual Wire::DateTime ServerNow() = 0;
    // Pushes 50 and 51 go to these receivers until they are set again or cleared.
    using UpdatedReceiver = std::function<void(const GameShared::UnionUpdatedMessage&)>;
    using BloodReceiver = std::function<void(const GameShared::UnionBloodIncomingMessage&)>;
    virtual void SetPushReceivers(UpdatedReceiver updated, BloodReceiver blood) = 0;
    // Called when the app gets its focus back or ends its pause, until cleared (empty).
    virtual void SetOnApplicationResumed(std::function<void()> onResumed) = 0;

    // ---- the message bus ----
    virtual void SendUnionAccepted() = 0;
    virtual void SendUnionOutgoing() = 0;
    virtual void SendUnionUpdated(const GameShared::Union::Data::UnionEntryDto& entry,
                                  GameShared::Union::Data::UnionUpdateStatus status) = 0;

    // ---- screens ----
    virtual std::string Translate(const std::string& key) = 0;
    // "GenericDialog": two buttons; yes calls onYes. textLocalized: the text is shown as it is.
    struct Dialog {
        std::string titleKey;
        std::string text;
        bool textLocalized = false;
        std::string noKey;
        std::string yesKey;
    };
    virtual void ShowDialog(Dialog dialog, std::function<void()> onYes) = 0;
    // "GenericPopup" with that text key and no action.
    virtual void ShowMessagePopup(const std::string& textKey) = 0;
    // "InfoPopup", width 1000, closing on a tap on the background; icon "Info" or "Blood".
    virtual void ShowInfoPopup(const std::string& titleKey, const std::string& textKey,
                               const std::string& buttonKey, const std::string& icon,
                               std::function<void()> onClose) = 0;
    // A toast of that already translated text, for that many seconds, not queued.
    virtual void ShowToast(const std::string& text, float seconds) = 0;
    // Hides every screen of the category CloseOnUnions.
    virtual void HideCloseOnUnionsScreens() = 0;
    // Shows the "loading" screen over a transparent background; the answer hides that one again.
    virtual std::function<void()> ShowLoading() = 0;
    // Shows "UnionPopupView" for the manager with that tab and vampire.
    virtual void ShowUnionsPopup(IUnionManager& manager, UnionState state,
                                 std::int64_t selectedRivuruvId) = 0;
    // "ShareBloodDialogPopupView" or "ReceiveBloodDialogPopupView" with that amount.
    virtual void ShowBloodDialog(const std::string& screenId, IUnionManager& manager,
                                 std::uint32_t amount) = 0;
    // The other player's profile with the alliance actions.
    virtual void ShowUnionProfile(std::int64_t rivuruvId) = 0;
    // The location's screen flow is in its main loop now (none outside a location).
    virtual bool IsInLocationMainLoop() = 0;
    virtual bool IsPlayingAnyTutorial() = 0;

    // ---- the shop, the rooms, the rewards and analytics ----
    virtual bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) = 0;
    virtual void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                                   const std::string& windowId) = 0;
    virtual void ShowVipOffer(GameShared::User::Data::VipCategory category, const std::string& buttonId,
                              const std::string& windowId) = 0;
    virtual Tasks::Task<bool> TryJoinSectRoom() = 0;
    // Grants the item locally without a reward notice.
    virtual Tasks::Task<void> GiveReward(const std::string& itemId, std::uint32_t count) = 0;
    // The event with its one parameter EnemyRivuruvId.
    virtual void FireUnionEvent(Services::Analytics::AnalyticEventId id, std::int64_t enemyRivuruvId) = 0;
    // The blood given to each ally at that player level.
    virtual std::uint32_t BloodGiveAmount(int level) = 0;
};

}  // namespace Gameplay::Unions
