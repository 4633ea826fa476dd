/*
 * Declares the app's side of the interface through which the alliances' logic reaches the network,
 * the screens and the session. MakeDependencies creates an instance and packs it with the
 * manager's settings, and calls then arrive through IUnionsEnvironment. Events flow the other way:
 * pushes and the app's focus and pause messages come in here and go on to the callbacks set with
 * SetPushReceivers and SetOnApplicationResumed. A shared_ptr must own the object, since
 * ShowUnionsPopup hands out shared ownership of it.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Core/ApplicationMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Gameplay/Unions/IUnionsEnvironment.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Meta/NetworkManager/Messages/MessageHandler.h"

namespace Gameplay::GameplayFlow {

// The alliances' surroundings in the running app: the app's game network manager with its pushes and
// server clock, the message bus, the screen manager, and the play session's location, tutorial, shop,
// rooms, rewards and profile services (asked for at each use). The products' purchase popups open through
// the purchasing manager (an error line when the session has none or the product id is empty), the VIP
// offer through the subscriptions. Main thread.
class AppUnionsEnvironment final
    : public Unions::IUnionsEnvironment,
      public Core::MessageSystem::IMessageListener<Core::ApplicationFocusMessage>,
      public Core::MessageSystem::IMessageListener<Core::ApplicationPauseMessage>,
      public std::enable_shared_from_this<AppUnionsEnvironment> {
public:
    AppUnionsEnvironment() = default;
    ~AppUnionsEnvironment() override;

    // The manager's set-up from what the play session and the app hold now.
    static Unions::UnionManager::Dependencies MakeDependencies();

    Tasks::Task<void> SendUnionRequest(std::int64_t rivuruvId) override;
    Tasks::Task<void> AcceptIncomingUnion(std::int64_t rivuruvId) override;
    Tasks::Task<void> DeclineOrCancelUnion(std::int64_t rivuruvId) override;
    Tasks::Task<void> DeleteUnion(std::int64_t rivuruvId) override;
    Tasks::Task<void> AddUnionsMaxCount(std::uint32_t amount) override;
    Tasks::Task<void> AddUnionsTimeUnlimit() override;
    Tasks::Task<void> SendUnionBlood(std::int64_t rivuruvId) override;
    Tasks::Task<void> CollectUnionBlood(std::int64_t rivuruvId) override;
    Tasks::Task<bool> TryRefreshUnionGiveawayBalance() override;
    Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgress() override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    // The answers are not returned but put into the subscriptions manager, where GetVipCategory
    // finds them; a failed request changes nothing there.
    Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) override;
    std::optional<GameShared::User::Data::VipCategory> GetVipCategory(std::int64_t rivuruvId) override;
    Wire::DateTime ServerNow() override;
    // Replaces both receivers at once; two empty ones end the subscriptions.
    void SetPushReceivers(UpdatedReceiver updated, BloodReceiver blood) override;
    // Holds one callback at a time: a new one replaces the old, an empty one leaves the message
    // bus.
    void SetOnApplicationResumed(std::function<void()> onResumed) override;
    void SendUnionAccepted() override;
    void SendUnionOutgoing() override;
    void SendUnionUpdated(const GameShared::Union::Data::UnionEntryDto& entry,
                          GameShared::Union::Data::UnionUpdateStatus status) override;
    std::string Translate(const std::string& key) override;
    void ShowDialog(Dialog dialog, std::function<void()> onYes) override;
    void ShowMessagePopup(const std::string& textKey) override;
    void ShowInfoPopup(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                       const std::string& icon, std::function<void()> onClose) override;
    void ShowToast(const std::string& text, float seconds) override;
    void HideCloseOnUnionsScreens() override;
    // The returned function hides the popup again and can be called even if none could be shown.
    std::function<void()> ShowLoading() override;
    // The popup's context holds a plain pointer to the manager, so the manager has to outlive it.
    void ShowUnionsPopup(Unions::IUnionManager& manager, Unions::UnionState state,
                         std::int64_t selectedRivuruvId) override;
    void ShowBloodDialog(const std::string& screenId, Unions::IUnionManager& manager,
                         std::uint32_t amount) override;
    void ShowUnionProfile(std::int64_t rivuruvId) override;
    bool IsInLocationMainLoop() override;
    bool IsPlayingAnyTutorial() override;
    bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) override;
    void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                           const std::string& windowId) override;
    void ShowVipOffer(GameShared::User::Data::VipCategory category, const std::string& buttonId,
                      const std::string& windowId) override;
    Tasks::Task<bool> TryJoinSectRoom() override;
    Tasks::Task<void> GiveReward(const std::string& itemId, std::uint32_t count) override;
    void FireUnionEvent(Services::Analytics::AnalyticEventId id, std::int64_t enemyRivuruvId) override;
    std::uint32_t BloodGiveAmount(int level) override;

    void OnMessage(const Core::ApplicationFocusMessage& message) override;
    void OnMessage(const Core::ApplicationPauseMessage& message) override;

private:
    // Ends the subscriptions but keeps _updated and _blood.
    void ClearPushReceivers();

    // Read by the push handler at delivery and possibly empty while the subscription is live; the
    // same goes for _blood.
    UpdatedReceiver _updated;
    BloodReceiver _blood;
    // Set while the push is subscribed and the only handle for unsubscribing; empty means there is
    // nothing to undo.
    std::optional<Meta::NetworkManager::Messages::SubscriptionId> _updatedSubscription;
    std::optional<Meta::NetworkManager::Messages::SubscriptionId> _bloodSubscription;
    // Run on focus gained and on the end of a pause; empty when nobody listens.
    std::function<void()> _onResumed;
    // True from Subscribe to Unsubscribe on the bus, so that replacing the callback does not
    // register this object twice.
    bool _busSubscribed = false;
};

}  // namespace Gameplay::GameplayFlow
