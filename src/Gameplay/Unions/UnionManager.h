#pragma once

// The alliances of the player: the list built from the progress record's UnionDataDto and kept up to
// date after each successful server call and from pushes 50 and 51, the count and time limits with the
// two boost items that lift them, the announcements of pushed changes (held back as toasts while a
// ServiceBlocker is registered), and the blood sharing of the allies, which it owns. Main thread.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/IUnionsEnvironment.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Tasks/Cancellation.h"

namespace GameShared::Static::Core {
class UnionStatic;
class PowerLevelStatic;
}  // namespace GameShared::Static::Core

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Player::Power {
class IPowerService;
}
namespace Gameplay::Progression {
class UnlockConditions;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}
namespace Gameplay::Shop {
class ISubscriptionsManager;
}

namespace Gameplay::Unions {

enum class UseBoostResult : std::int32_t { Success = 0, Fail = 1, Unavailable = 2 };

class UnionManager : public IUnionManager {
public:
    // Extra alliance slots of a Platinum or Diamond VIP player.
    static constexpr std::int32_t MaxUnionsVIP = 100;

    struct Settings {
        // Wait between requests, boost size, blood expiry and period (the UnionStatic record).
        Wire::TimeSpan durationBetweenUnions{};
        std::uint32_t increaseUnionsCount = 0;
        Wire::TimeSpan timeToAcceptUnionBlood{};
        Wire::TimeSpan refreshUnionBloodPeriod{};
        // VipStatic.ShareBloodReceiveMultiplier.
        float shareBloodReceiveMultiplier = 1.0f;
        // "unlock_online_conditions": the feature's lock (none: always locked), the two product ids and
        // the receive reminder's period in seconds.
        std::optional<GameShared::Static::Core::UnlockConditionsConfig> unlock;
        std::string noDelayBetweenUnionsProductId;
        std::string increasedUnionsLimitProductId;
        std::int32_t receiveBloodPopupPeriod = 0;
        // "vip": the VIP offer cadence of blood collections.
        GameShared::Static::Core::VIPConfig vip;
    };

    struct Dependencies {
        std::shared_ptr<IUnionsEnvironment> environment;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<Shop::ISubscriptionsManager> subscriptions;       // none: the player has no VIP
        std::shared_ptr<Player::Power::IPowerService> powerService;       // none: a limit of 0
        std::shared_ptr<Progression::Quest::IQuestService> questService;  // none: no refresh on quests
        std::shared_ptr<const UnionModuleConfig> moduleConfig;
        // The progress record stored at login; none: empty lists.
        std::optional<GameShared::User::Data::PlayerProgressDto> progress;
        Settings settings;
    };

    // std::invalid_argument without the environment.
    explicit UnionManager(Dependencies dependencies);
    ~UnionManager() override;

    std::shared_ptr<const UnionBoostItem> TryFindUnionBoostItem(const std::string& itemId) override;
    Tasks::Task<bool> TryApplyUnionBoostItemAsync(std::shared_ptr<const UnionBoostItem> item) override;
    std::int32_t TotalCount() const override { return _totalCount; }
    std::uint32_t TotalOutgoing() const override { return _totalOutgoing; }

    ShareBloodService* ShareBlood() override { return _shareBloodService.get(); }
    const UnionModuleConfig* ModuleConfig() const override { return _dependencies.moduleConfig.get(); }
    bool IsAvailable() const override;
    bool IsLockedByLevel() const override;
    std::vector<Union> Unions() const override { return _unions; }
    std::vector<Union> ActiveUnions() const override;
    std::optional<Union> GetUnion(std::int64_t rivuruvId, UnionState state) const override;
    bool IsUnionRequestAvailable(std::int64_t rivuruvId, int sectId) const override;
    std::int32_t CountIncomingUnions() const override { return Count(UnionState::Incoming); }
    std::int32_t CountOutgoingUnions() const override { return Count(UnionState::Outgoing); }
    std::int32_t CountCurrentUnions() const override { return static_cast<std::int32_t>(_activeCount); }
    std::int32_t CountMaxUnions() const override;
    bool IsTimeLimited() const override;
    bool IsUnionCountLimited() const override;
    std::chrono::milliseconds TimeForUnlock() const override;
    Wire::DateTime LastBloodToGiveReset() const override { return _lastBloodToGiveReset; }
    std::uint32_t BloodToGive() const override { return _bloodToGive; }
    void RequestUnion(std::int64_t rivuruvId, const UnionProfile& profile) override;
    void Accept(const Union& union_) override;
    void Decline(const Union& union_) override;
    void Unlink(const Union& union_) override;
    void OpenUnionsRoom() override;
    void OpenUnionsPopup(UnionState state, std::int64_t selectedRivuruvId) override;
    void OpenUnionsDelayProduct(const std::string& buttonId, const std::string& windowId) override;
    void OpenUnionsLimitProduct(const std::string& buttonId, const std::string& windowId) override;
    void Dispose() override;

    // Blood sharing's writes to the list.
    void SetLastBloodSentTime(std::int64_t rivuruvId, Wire::DateTime time);
    void OnBloodReceived(std::int64_t rivuruvId);
    bool IsBloodReceiveAvailable(const Union& union_) const;
    Wire::DateTime ServerNow() const { return _dependencies.environment->ServerNow(); }
    IUnionsEnvironment& Environment() const { return *_dependencies.environment; }
    const Settings& GetSettings() const { return _dependencies.settings; }
    Player::PlayerInfo& PlayerInfo() const { return *_dependencies.playerInfo; }
    std::shared_ptr<Shop::ISubscriptionsManager> Subscriptions() const { return _dependencies.subscriptions; }
    std::shared_ptr<Progression::Quest::IQuestService> QuestService() const {
        return _dependencies.questService;
    }
    // The current power level's alliance limit, 0 without one.
    std::int32_t PowerUnionLimit() const;

    // Algorithms run by the service and its tests.
    void RefreshUnionsFromPlayerProgress(const GameShared::User::Data::PlayerProgressDto& progress,
                                         bool refreshUnionsPurchases);
    Tasks::Task<void> RequestToRefreshUnionsAsync(int delayMilliseconds, bool showLoading);
    Tasks::Task<void> OpenUnionsPopupAsync(UnionState state, std::int64_t selectedRivuruvId);
    void OnUnionUpdatedMessage(const GameShared::UnionUpdatedMessage& message);
    void OnUnionBloodIncomingMessage(const GameShared::UnionBloodIncomingMessage& message);
    // The info popup in the location's main loop, else a toast; std::out_of_range for no notify key.
    void OpenUnionUpdatedInfoPopup(UnionState state);
    static const char* NotifyKey(UnionState state);

private:
    std::int32_t Count(UnionState state) const;
    bool IsVipFree() const;
    bool PlayerHasNoDelayProduct() const;
    Union* FindUnion(std::int64_t rivuruvId, UnionState state);
    // The first union of that id in state Active, Incoming or Outgoing.
    Union* GetActiveUnion(std::int64_t rivuruvId);
    Union MakeUnion(const GameShared::Union::Data::UnionEntryDto& entry, UnionState state) const;
    void SetUnionData(Union& union_, const GameShared::Union::Data::UnionEntryDto& entry) const;
    std::uint32_t MultipliedBlood(std::uint32_t value) const;
    void RebuildActiveUnions();
    void ShowLimitOffer(const char* buttonId);
    Tasks::Task<void> RequestUnionAsync(UnionProfile profile);
    Tasks::Task<void> AcceptUnionAsync(Union union_);
    Tasks::Task<void> DeclineUnionAsync(Union union_);
    Tasks::Task<void> UnlinkUnionAsync(Union union_);
    // Puts the union of that id and state in the new state after the server agreed.
    void ApplyState(const Union& union_, UnionState newState);
    Tasks::Task<void> ApplyUnionBoostItemsFromInventoryAsync();
    Tasks::Task<UseBoostResult> TryApplyUnionBoostItemAsyncInternal(UnionBoostItem boost,
                                                                    std::uint32_t amount);
    bool Disposed() const { return _cancellationTokenSource.IsCancellationRequested(); }

    Dependencies _dependencies;
    std::vector<Union> _unions;
    std::size_t _activeCount = 0;
    Wire::DateTime _lastOutgoingUnion{};
    std::vector<std::int32_t> _rivuruvLevelsWithTimeUnLimit;
    std::uint32_t _unionPurchases = 0;
    Wire::DateTime _lastBloodToGiveReset{};
    std::uint32_t _bloodToGive = 0;
    std::int32_t _totalCount = 0;
    std::uint32_t _totalOutgoing = 0;
    std::array<UnionBoostItem, 2> _boostItems;
    bool _requestingPlayerProgress = false;
    Tasks::CancellationTokenSource _cancellationTokenSource;
    std::unique_ptr<Progression::UnlockConditions> _unlockConditions;
    std::unique_ptr<ShareBloodService> _shareBloodService;
    Engine::Subscription _progressInitialized;
    bool _disposed = false;
};

}  // namespace Gameplay::Unions
