#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Gameplay/RivuruvSense/IRivuruvSenseEnvironment.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Taggable {
class ITagManager;
}

namespace Gameplay::RivuruvSense {

// The vampire sense of a location: activation (paid or VIP-free, confirmed, with the VIP offer now and then),
// the timed active phase on the server clock, the vision range transitions, and the marking of nearby actors
// by tag group through the tag manager. Main thread.
class RivuruvSenseManager : public IRivuruvSenseManager {
public:
    static constexpr float VisionPrePow = 3.0f;
    static constexpr float VisionPostPow = 2.0f;
    static constexpr int TransitionMilliseconds = 1000;
    static constexpr float TimeBetweenTicks = 2.0f;
    static constexpr GameShared::User::Data::VipCategory CategoryVipFree =
        GameShared::User::Data::VipCategory::Platinum;
    static constexpr const char* ButtonIdActivate = "Activate";
    static constexpr const char* WindowIdActivate = "RivuruvSense";
    static constexpr TagNames MarkActorsTag = TagNames::Sense_Activated;
    static constexpr TagNames SelectActorsTag = TagNames::Sense_Available;
    static constexpr const char* BloodItemId = "currency_blooddrop";
    // Used when the "target_framerate" setting is not a positive number.
    static constexpr float DefaultTargetFramerate = 30.0f;

    struct Dependencies {
        std::shared_ptr<IRivuruvSenseEnvironment> environment;
        // Without it no analytics event is sent.
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<Taggable::ITagManager> tagManager;
        std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> gameplayManager;
        GameShared::Static::Core::RivuruvSenseConfig config;
        GameShared::Static::Core::VIPConfig vipConfig;
        std::vector<Items::InventoryItemPair> price;
    };

    // A missing dependency leaves that part inactive (the app's: AppRivuruvSenseEnvironment).
    explicit RivuruvSenseManager(Dependencies dependencies);
    ~RivuruvSenseManager() override;

    bool IsPaused() const override { return _isPaused; }
    bool IsAvailable() override;
    bool IsVipFree() override;
    bool IsLockedByLevel();
    bool AvailableOnCurrentLocation();
    SenseState State() const override { return _state; }
    Wire::TimeSpan TimeLeft() override;
    Wire::TimeSpan TimeTotal() const override { return _timeTotal; }
    const std::vector<Items::InventoryItemPair>& Price() const override { return _price; }
    int UsedCount() const { return _usedCount; }

    void Initialize() override;
    void Activate() override;
    void SetGroupVisible(TagNames groupTag, bool visible) override;
    bool IsGroupVisible(TagNames groupTag) const override;
    void Refresh(float deltaTime) override;
    void Dispose() override;

    // The ids marked for the group now (the default group is under None); empty when none are stored.
    std::vector<std::string> MarkedActors(TagNames groupTag) const;

    // Milliseconds of one transition step for a target frame rate (a rate that is not positive counts as
    // the default).
    static int TransitionStepMilliseconds(float targetFramerate);
    // The offer shows at this use: below the maximum, and the use count divides evenly; a per-use count of
    // 0 never shows it.
    static bool ShouldShowOffer(int usedCount, int perUseCount, int shownCount, int maxCount);

private:
    Tasks::Task<void> ActivateAsync();
    Tasks::Task<bool> ConfirmAsync();
    Tasks::Task<void> DeactivateAsync();
    Tasks::Task<void> TransitionAsync(float fromMin, float fromSize, float toMin, float toSize);
    void SetState(SenseState state);
    void OnGamePaused();
    void OnGameResumed();
    void MarkActors(bool passive);
    std::vector<::Core::Gameplay::ActorSystem::IActor*> SelectGroup(
        const GameShared::Static::Core::RivuruvSenseActorsGroupConfig& config, Engine::Vector3 from,
        const std::vector<TagNames>& excluded, bool passive);
    void StoreGroup(TagNames groupTag, const std::vector<::Core::Gameplay::ActorSystem::IActor*>& actors);
    void OpenShop();
    std::int64_t BloodCount() const;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IRivuruvSenseEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
    std::shared_ptr<Taggable::ITagManager> _tagManager;
    std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> _gameplayManager;
    GameShared::Static::Core::RivuruvSenseConfig _config;
    GameShared::Static::Core::VIPConfig _vipConfig;
    std::vector<Items::InventoryItemPair> _price;
    std::vector<TagNames> _allGroupTags;
    Wire::TimeSpan _timeTotal{};

    SenseState _state = SenseState::Passive;
    bool _isPaused = false;
    int _usedCount = 0;
    Wire::DateTime _activateTime = Wire::DateTimeMinValue;
    Wire::TimeSpan _pauseTimeLeft{};
    std::map<TagNames, std::vector<std::string>> _markedActorsByGroup;
    bool _haveToTick = false;
    // Initialize and Dispose end the activation or transition under way.
    int _generation = 0;
    float _lastTickTime = 0.0f;
    // Ends the running activation or transition when the manager goes.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Engine::Subscription _paused;
    Engine::Subscription _resumed;
    Engine::Subscription _questPins;
};

}  // namespace Gameplay::RivuruvSense
