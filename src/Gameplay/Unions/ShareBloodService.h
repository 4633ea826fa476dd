#pragma once

// Blood sharing between allies: whether the player may give blood in the current period, the allies
// chosen for the next gift, the gifts and collections sent to the game server, and the two reminder
// popups (give blood, blood waiting to be collected). Owned by the UnionManager. Main thread.

#include <cstdint>
#include <vector>

#include "Engine/Event.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Unions {

class UnionManager;
struct Union;

class ShareBloodService {
public:
    // Raised whenever IsEnabled changes value, and only then.
    Engine::Event<> OnStateChanged;
    // Raised after SelectUnion changed the selection.
    Engine::Event<> OnSelectionChanged;

    explicit ShareBloodService(UnionManager& unionManager);
    ~ShareBloodService();
    ShareBloodService(const ShareBloodService&) = delete;
    ShareBloodService& operator=(const ShareBloodService&) = delete;

    void Initialize();
    void Dispose();

    // The share period's state again: the share timer, the blood per ally and IsEnabled.
    void Refresh();
    // Opens at most one reminder popup, the receive one first; true when it started one.
    bool TryShowPopupIfAvailable();
    bool IsPopupAvailableToShow() const;
    bool IsNotificationAvailableToSchedule() const;
    Wire::DateTime CalculateResetDate() const;
    std::int32_t GetShareMaxUnionsCount() const;
    bool IsAnyUnionSelected() const { return !_selectedUnions.empty(); }
    bool IsMaxUnionsSelected() const;
    bool IsUnionSelected(std::int64_t rivuruvId) const;
    // Toggles the ally in the selection (the limit is not tested here).
    void SelectUnion(std::int64_t rivuruvId);
    void OnOpenUnionsPopup();
    // Gives blood to every selected ally.
    void Share();
    Tasks::Task<void> ShareBloodAsync(std::int64_t rivuruvId);
    Tasks::Task<void> ReceiveBloodAsync(std::int64_t rivuruvId);
    bool IsAnyBloodShared() const;
    bool IsBloodShared(const Union& union_) const;
    std::uint32_t GetAllBloodIncoming() const;
    std::uint32_t GetBloodIncoming(const Union& union_) const;
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void ShowShareBloodDialogue();
    void ShowReceiveBloodDialogue(std::uint32_t incomingBlood);

    bool IsEnabled() const { return _isEnabled; }
    std::uint32_t BloodToGivePerUnion() const { return _bloodToGivePerUnion; }
    Wire::TimeSpan RefreshUnionBloodPeriod() const { return _refreshUnionBloodPeriod; }
    Wire::TimeSpan TimeToAcceptUnionBlood() const { return _timeToAcceptUnionBlood; }
    const std::vector<std::int64_t>& SelectedUnions() const { return _selectedUnions; }
    bool IsReadyToShowSharePopup() const { return _isReadyToShowSharePopup; }
    bool IsReadyToShowReceivePopup() const { return _isReadyToShowReceivePopup; }

private:
    void SetEnabled(bool enabled);
    void StartShareTimer(Wire::DateTime lastBloodShareReset, Wire::TimeSpan period);
    void StartReceiveTimer(Wire::TimeSpan period);
    Tasks::Task<void> ShowSharePopupAsync();
    Tasks::Task<void> ShowReceivePopupAsync();
    void OnActiveUnionsUpdated(int from, int to);

    UnionManager& _unionManager;
    Wire::TimeSpan _refreshUnionBloodPeriod{};
    Wire::TimeSpan _timeToAcceptUnionBlood{};
    Wire::TimeSpan _receiveTimerPeriod{};
    bool _isEnabled = false;
    std::uint32_t _bloodToGivePerUnion = 0;
    Utils::TimerTool _sharePopupTimer;
    Utils::TimerTool _receivePopupTimer;
    std::vector<std::int64_t> _selectedUnions;
    bool _isReadyToShowSharePopup = false;
    bool _isReadyToShowReceivePopup = true;
    std::int32_t _bloodCollectionCount = 0;
    Tasks::CancellationTokenSource _serviceLifetimeToken;
    Engine::Subscription _activeUnionsUpdated;
    Engine::Subscription _bloodIncoming;
    Engine::Subscription _levelChanged;
    Engine::Subscription _questUpdated;
    bool _disposed = false;
};

}  // namespace Gameplay::Unions
