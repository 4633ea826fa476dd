#pragma once

// The shared bookkeeping of the location characters that chase the player: targets by pursuer, the
// pursuers running now, whether pursuit is allowed, the pursuit music and the start and finish events the
// HUD shows. Made by the gameplay services and held for their life. Main thread.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/IDisposable.h"
#include "Core/Media/MusicMessages.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Core::Data::GlobalConfig {
class GlobalConfig;
}

namespace Gameplay::Pursuing {

class PursuingManager : public ::Core::IDisposable, public ::Core::Gameplay::Fields::IPursuitTargets {
public:
    using IActor = ::Core::Gameplay::ActorSystem::IActor;

    static constexpr ::Core::Media::MusicId PursuingMusicId = ::Core::Media::MusicId::Pursuit;

    // Pursuit is allowed while the player's current health is strictly above the battle configuration's
    // minHealthForPursue. Without a battle configuration the record's defaults hold.
    PursuingManager(std::shared_ptr<Player::PlayerInfo> playerInfo,
                    std::shared_ptr<const Battle::BattleModuleConfig> battleConfig);
    // A battle configuration that holds only that limit (tools and tests).
    PursuingManager(std::shared_ptr<Player::PlayerInfo> playerInfo, std::int32_t minHealthForPursue);

    // The battle module of the global configuration, or none.
    static std::shared_ptr<const Battle::BattleModuleConfig> BattleConfigOf(
        const std::shared_ptr<const Core::Data::GlobalConfig::GlobalConfig>& global);

    Engine::Event<IActor*> OnPursueStarted;
    Engine::Event<IActor*> OnPursueFinished;

    // A target whose object has been destroyed since it was set counts as none; it is never touched.
    bool TryGetTarget(const std::string& actorId, IActor*& target) const;
    // nullptr when the pursuer has no target.
    IActor* TryGetTarget(const std::string& pursuerId) override;
    // Targets are actors on the scene. An actor without a scene object (a hidden, virtual one) leaves the
    // pursuer without a target: nothing would tell when the actor manager frees it.
    void SetTarget(const std::string& actorId, IActor* target);
    void ResetTarget(const std::string& actorId);
    // False without a target, while the target is busy in an interaction or the UI blocks gameplay
    // input; otherwise whether the player's health is above the limit.
    virtual bool CanPursue(const std::string& actorId) const;
    // The first pursuer starts the pursuit music.
    void OnPursuingStarted(IActor* actor);
    // The last pursuer to stop stops the music and finishes the pursuit.
    void OnPursuingStop(IActor* actor);
    // Forgets targets and pursuers, silently.
    void Dispose() override;

    std::size_t ActivePursuersCount() const { return _activePursuers.size(); }
    std::int32_t MinHealthForPursue() const;

private:
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<const Battle::BattleModuleConfig> _battleConfig;
    struct Target {
        IActor* actor = nullptr;
        // Ends with the target's object.
        Tasks::CancellationToken lifetime;
    };

    std::unordered_map<std::string, Target> _targets;
    std::list<IActor*> _activePursuers;
};

}  // namespace Gameplay::Pursuing
