#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Online/TransformUpdate.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Tasks/Task.h"

namespace Gameplay::Online {

class RoomPlayer;

// The animator facade of a remote character as the remote player drives it.
class INetworkPlayerAnimations {
public:
    virtual ~INetworkPlayerAnimations() = default;
    virtual void InitializeAnimator() = 0;
    // Walk speed factor: 1 at the full speed.
    virtual void SetSpeed(float speedFactor) = 0;
    // Moving flag off, speed 0.
    virtual void ResetSpeed() = 0;
    virtual Tasks::Task<void> TriggerAnimation(GameShared::User::Data::CharacterAnimationType animation) = 0;
};

// The remote player's animator facade on the character's location animations view; does nothing once the
// view is gone.
class NetworkPlayerAnimations final : public INetworkPlayerAnimations {
public:
    explicit NetworkPlayerAnimations(CharacterControl::LocationCharacterAnimationsView* view) : _view(view) {}
    void InitializeAnimator() override;
    void SetSpeed(float speedFactor) override;
    void ResetSpeed() override;
    Tasks::Task<void> TriggerAnimation(GameShared::User::Data::CharacterAnimationType animation) override;

private:
    Engine::Ref<CharacterControl::LocationCharacterAnimationsView> _view;
};

// Shows one other participant of the room: queues the server's targets by client tick and moves the
// character smoothly from where it stands to the newest due target, snapping after a jump and turning
// only while nearly standing. Lives on the remote-player actor template. Main thread.
class NetworkPlayer : public Engine::Component {
public:
    // Tuning (template data).
    float movementThreshold = 0.05f;
    // Compared with the squared distance between consecutive targets.
    float teleportThreshold = 5.0f;
    float maxSpeed = 5.0f;
    // Template references; a missing creator is logged by Init, a missing animations view leaves the
    // character unanimated.
    Engine::Ref<Customization::CharacterCreator> characterCreator;
    std::shared_ptr<INetworkPlayerAnimations> characterAnimationsView;

    const std::shared_ptr<RoomPlayer>& GetRoomPlayer() const { return _roomPlayer; }
    void SetRoomPlayer(std::shared_ptr<RoomPlayer> roomPlayer) { _roomPlayer = std::move(roomPlayer); }

    // Once, right after the actor was made: places the character, builds its look and queues the first
    // target. tickRate: seconds per server tick.
    void Init(std::shared_ptr<RoomPlayer> roomPlayer, float tickRate, std::uint16_t clientTick,
              std::uint16_t interpolationTick);
    // Queues a target from the entry's current position and yaw; a target not after interpolationTick is
    // dropped.
    void UpdateState(const RoomPlayer& roomPlayer, std::uint16_t currentTick,
                     std::uint16_t interpolationTick);
    // The room updater's ticks of this frame.
    void UpdateTicks(std::uint16_t clientTick, std::uint16_t interpolationTick);
    void TriggerAnimation(GameShared::User::Data::CharacterAnimationType animationType);

    // One move step of deltaTime seconds (the frame hook runs it).
    void Step(float deltaTime);

    // Read by tests and the benchmark.
    std::size_t QueuedTargets() const { return _futureTransformUpdates.size(); }
    float Velocity() const { return _velocity; }

protected:
    void Update() override;

private:
    void Interpolate(float lerp);

    float _timeElapsed = 0.0f;
    float _timeToReachTarget = 0.05f;
    std::shared_ptr<RoomPlayer> _roomPlayer;
    float _velocity = 0.0f;
    float _tickRate = 0.0f;
    std::vector<TransformUpdate> _futureTransformUpdates;
    std::uint16_t _clientTick = 0;
    std::uint16_t _interpolationTick = 0;
    float _squareMovementThreshold = 0.0f;
    std::optional<TransformUpdate> _to;
    std::optional<TransformUpdate> _from;
    std::optional<TransformUpdate> _previous;
    Engine::Transform* _transform = nullptr;
    Engine::Vector3 _previousPosition;
};

}  // namespace Gameplay::Online
