/*
 * Shows another player of the room by replaying his tick-stamped transforms smoothly. Init comes
 * first: it places the object, dresses it and queues a first transform. UpdateState then queues
 * transforms in tick order and UpdateTicks sets the two ticks that Step measures against. Each
 * frame Step takes the queued transforms that are due, lets Interpolate move the object towards
 * the newest one, and feeds the speed really covered to the animations. Ticks are 16-bit, so they
 * are compared through RoomTicks and not with a plain less-than.
 */
#include "Gameplay/Online/NetworkPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomTicks.h"
#include "Gameplay/Player/ICustomizationInfo.h"

namespace Gameplay::Online {

namespace {

// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float SamePositionSquared = 1e-10f;
constexpr float TurnTolerance = 0.01f;

// The turn from `from` to `to` degrees the shorter way round, in (-180, 180].
float ShortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340, the floor step makes it 20, and the turn is 20. From
    // 10 to 350 it is 340, which becomes -20.
    float delta = to - from;
    delta = std::clamp(delta - std::floor(delta / 360.0f) * 360.0f, 0.0f, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

// A look that is no CustomizationInfo is logged with its name, zeros and an empty visual id.
std::string DescribeLook(std::int64_t rivuruvId, Player::ICustomizationInfo& look) {
    int clanId = 0, entityId = 0, sectId = 0, level = 0;
    std::string visualId;
    if (const auto* info = dynamic_cast<const Customization::CustomizationInfo*>(&look)) {
        clanId = info->ClanId();
        entityId = info->EntityId();
        sectId = info->SectId();
        level = info->Level();
        visualId = info->VisualId();
    }
    return Engine::Format("Creating NetworkPlayer [{0}].\n", rivuruvId) +
           Engine::Format("Name: {0}, Clan: {1}, ", look.Name().Value(), clanId) +
           Engine::Format("Entity : {0}, Sect: {1}, ", entityId, sectId) +
           Engine::Format("Level {0}, CharacterVisual: {1}", level, visualId);
}

}  // namespace

void NetworkPlayerAnimations::InitializeAnimator() {
    if (_view) _view->InitializeAnimator();
}

void NetworkPlayerAnimations::SetSpeed(float speedFactor) {
    if (_view) _view->SetSpeed(speedFactor);
}

void NetworkPlayerAnimations::ResetSpeed() {
    if (_view) _view->ResetSpeed();
}

Tasks::Task<void> NetworkPlayerAnimations::TriggerAnimation(
    GameShared::User::Data::CharacterAnimationType animation) {
    // A finished task lets callers await or forget the result without asking whether a view
    // exists.
    if (!_view) return Tasks::CompletedTask();
    return _view->TriggerAnimation(animation);
}

void NetworkPlayer::Init(std::shared_ptr<RoomPlayer> roomPlayer, float tickRate, std::uint16_t clientTick,
                         std::uint16_t interpolationTick) {
    // Squared once here because Interpolate compares squared lengths; a later change of
    // movementThreshold has no effect until Init runs again.
    _squareMovementThreshold = movementThreshold * movementThreshold;
    _roomPlayer = std::move(roomPlayer);
    _transform = GetTransform();
    _transform->SetPosition(_roomPlayer->Position);
    _transform->SetEulerAngles({0.0f, _roomPlayer->YRotation, 0.0f});
    _tickRate = tickRate;

    if (!_roomPlayer->CustomizationInfo) {
        Engine::Debug::LogError(
            Engine::Format("Network player {0} Customization info is null", _roomPlayer->RivuruvId));
        // This and the later early returns leave the object placed and _transform set, so Step
        // still works, but no first transform is queued.
        return;
    }
    Engine::Debug::Log(DescribeLook(_roomPlayer->RivuruvId, *_roomPlayer->CustomizationInfo));
    if (!characterCreator) {
        Engine::Debug::LogError("Character creator is null. Something is wrong with network player prefab");
        return;
    }
    // Order matters: the view is checked only after Bind has been given the look, and the animator
    // is set up after that check.
    characterCreator->Bind(_roomPlayer->CustomizationInfo);
    characterCreator->ApplyVipCustomization(_roomPlayer->VipCategory);
    if (!characterCreator->CharacterView()) {
        Engine::Debug::LogError(
            "Customizable character view of network player is null. Incorrect customization");
        return;
    }
    // The animator is the new model's.
    if (characterAnimationsView) characterAnimationsView->InitializeAnimator();
    UpdateState(*_roomPlayer, clientTick, interpolationTick);
}

void NetworkPlayer::UpdateState(const RoomPlayer& roomPlayer, std::uint16_t currentTick,
                                std::uint16_t interpolationTick) {
    // A transform at or before the interpolation tick would leave no time to move in, so it is
    // dropped: tick 10 is refused when interpolation stands at 12.
    if (!RoomTicks::IsAfter(currentTick, interpolationTick)) return;
    const TransformUpdate update(currentTick, roomPlayer.Position, roomPlayer.YRotation);
    // Keeps the queue sorted when transforms arrive out of order: 7 goes between 5 and 8. One with
    // an equal tick goes behind the queued one, so the later arrival wins in Step.
    const auto later = std::find_if(
        _futureTransformUpdates.begin(), _futureTransformUpdates.end(),
        [&](const TransformUpdate& queued) { return RoomTicks::IsAfter(queued.Tick, currentTick); });
    _futureTransformUpdates.insert(later, update);
}

void NetworkPlayer::UpdateTicks(std::uint16_t clientTick, std::uint16_t interpolationTick) {
    _clientTick = clientTick;
    _interpolationTick = interpolationTick;
}

void NetworkPlayer::TriggerAnimation(GameShared::User::Data::CharacterAnimationType animationType) {
    if (!characterAnimationsView) return;
    // Step sets the speed again on the next frame, so this reset holds only until then.
    characterAnimationsView->ResetSpeed();
    characterAnimationsView->TriggerAnimation(animationType).Forget();
}

void NetworkPlayer::Update() {
    Step(Engine::Time::DeltaTime());
}

void NetworkPlayer::Step(float deltaTime) {
    // Init sets _transform, so frames before it are skipped.
    if (!_transform) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _futureTransformUpdates.size(); ++i) {
        const TransformUpdate& update = _futureTransformUpdates[i];
        // Transforms still ahead of the client tick are moved to the front of the same vector in
        // their order; the resize after the loop drops the used ones.
        if (RoomTicks::IsAfter(update.Tick, _clientTick)) {
            _futureTransformUpdates[kept++] = update;
            continue;
        }
        // If several are due in one frame, the last becomes the target and the one before it
        // _previous, whose distance to the target tells Interpolate what kind of move this is.
        _previous = _to;
        _to = update;
        // Starts from where the object stands now and not from the old target, so a new target
        // causes no jump.
        _from = TransformUpdate(_interpolationTick, _transform->Position(), _transform->EulerAngles().y);
        _timeElapsed = 0.0f;
        // The tick rate acts as the length of a tick: at 0.05, a target 4 ticks after the start is
        // given 0.2, and after 0.1 the lerp is 0.5.
        _timeToReachTarget = _tickRate * static_cast<float>(RoomTicks::Difference(_to->Tick, _from->Tick));
    }
    _futureTransformUpdates.resize(kept);

    _timeElapsed += deltaTime;
    // A target that is not after the start (after a forward resynchronisation) is reached at once.
    Interpolate(_timeToReachTarget > 0.0f ? _timeElapsed / _timeToReachTarget : 1.0f);

    const Engine::Vector3 position = _transform->Position();
    // Measured from the distance really covered: 0.1 in a frame of 0.02 gives 5. A frame of zero
    // length gives 0 instead of a division by zero.
    _velocity = deltaTime > 0.0f ? Engine::Vector3::Distance(_previousPosition, position) / deltaTime : 0.0f;
    _previousPosition = position;
    if (characterAnimationsView && maxSpeed > 0.0f) characterAnimationsView->SetSpeed(_velocity / maxSpeed);
}

void NetworkPlayer::Interpolate(float lerp) {
    if (!_to || !_previous || !_from) return;
    const float moved = (_to->Position - _previous->Position).SqrMagnitude();
    // The squared distance is compared with teleportThreshold as it stands, so a threshold of 25
    // means jumps longer than 5.
    if (moved > teleportThreshold) {
        _from = _to;
        _transform->SetPosition(_to->Position);
        return;
    }
    const Engine::Vector3 path = _to->Position - _from->Position;
    // With a path of 2 and a lerp of 1.25 the object stands 2.5 from its start, which hides a late
    // transform.
    if (moved >= _squareMovementThreshold) {
        // Keeps going past the target until the next one arrives.
        _transform->SetPosition(_from->Position + path * lerp);
        return;
    }
    // Small moves stop at the target, so a character that is nearly still does not drift past it.
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    if (path.SqrMagnitude() >= SamePositionSquared) _transform->SetPosition(_from->Position + path * t);
    if (std::fabs(_to->YAngle - _from->YAngle) > TurnTolerance) {
        // The turn ends halfway through the move.
        const float yaw =
            _from->YAngle + std::clamp(2.0f * t, 0.0f, 1.0f) * ShortestTurn(_from->YAngle, _to->YAngle);
        _transform->SetEulerAngles({0.0f, yaw, 0.0f});
    }
}

}  // namespace Gameplay::Online
