/*
 * Follows one pursuer with a marker on the edge of the panel. The pursuing manager's events,
 * subscribed while the panel is shown, set and clear the current pursuer and switch the animator's
 * visible flag. Each frame Update turns the pursuer's position into a direction as the camera sees
 * it, and PlaceAttackSector turns that into an edge position and a rotation.
 */
#include "Gameplay/Location/UI/EncounterPanel.h"

#include <algorithm>
#include <cmath>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Gameplay/Location/UI/HudServices.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::Location::UI {

namespace {

constexpr float RadiansToDegrees = 57.29578f;
// Shorter directions count as zero, which keeps the normalisation from dividing by almost nothing.
constexpr float MinDirectionLength = 0.00001f;

}  // namespace

// The angle picks the edge and the other component slides the marker along it. With a root of 1000
// by 600, a marker of 100 by 100 and the direction (0.8, 0.6), the angle is about 53 degrees, so
// the right edge is used: hx is 450, hy is 250, ty is 0.8, and the result is (450, 150) turned by
// 90.
EncounterPanel::Placement EncounterPanel::PlaceAttackSector(float x, float y, Engine::Vector2 rootSize,
                                                            Engine::Vector2 markerSize) {
    // 0 straight ahead, 90 to the right, growing clockwise.
    const float angle = std::fmod(std::atan2(x, y) * RadiansToDegrees + 360.0f, 360.0f);
    // Half the marker is taken off, so that a centred marker touches the edge without crossing it.
    const float hx = rootSize.x / 2.0f - markerSize.x / 2.0f;
    const float hy = rootSize.y / 2.0f - markerSize.y / 2.0f;
    // Maps -1..1 to 0..1; the clamp catches rounding just outside that range.
    const float tx = std::clamp((x + 1.0f) / 2.0f, 0.0f, 1.0f);
    const float ty = std::clamp((y + 1.0f) / 2.0f, 0.0f, 1.0f);
    if (angle >= 45.0f && angle < 135.0f) return {{hx, 2.0f * hy * ty - hy}, 90.0f};
    if (angle >= 135.0f && angle < 225.0f) return {{2.0f * hx * tx - hx, -hy}, 0.0f};
    if (angle >= 225.0f && angle < 315.0f) return {{-hx, 2.0f * hy * ty - hy}, 270.0f};
    // The top edge is the fallback because its sector wraps around zero: from 315 up to 360 and
    // from 0 up to 45. A zero direction also lands here, in the middle of the edge.
    return {{2.0f * hx * tx - hx, hy}, 180.0f};
}

void EncounterPanel::OnShow() {
    UIElement::OnShow();
    // Showing again without a hide in between must not leave the older handlers active beside the
    // new ones.
    _started.Unsubscribe();
    _finished.Unsubscribe();
    if (auto pursuing = TryGameplayService<Pursuing::PursuingManager>()) {
        _started = pursuing->OnPursueStarted.Subscribe([this](IActor* actor) { OnPursueStarted(actor); });
        _finished = pursuing->OnPursueFinished.Subscribe([this](IActor* actor) { OnPursueFinished(actor); });
    }
}

void EncounterPanel::OnHide() {
    UIElement::OnHide();
    _started.Unsubscribe();
    _finished.Unsubscribe();
}

void EncounterPanel::SetVisibleFlag(bool visible) {
    if (auto* animator = attackSectorAnimator.Get())
        animator->SetBool(Utils::AnimatorHashes::VisibleParameterId, visible);
}

void EncounterPanel::OnPursueStarted(IActor* pursuer) {
    // The first pursuer keeps the marker; starts that come while it is shown are ignored.
    if (_currentPursuer != nullptr) return;
    SetVisibleFlag(true);
    _currentPursuer = pursuer;
}

void EncounterPanel::OnPursueFinished(IActor* /*pursuer*/) {
    SetVisibleFlag(false);
    _currentPursuer = nullptr;
}

void EncounterPanel::Update() {
    if (_currentPursuer == nullptr) return;
    auto actors = TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>();
    auto* player = actors ? actors->GetPlayerActor() : nullptr;
    auto* cameras = Core::App::CameraManager();
    auto* camera = cameras ? cameras->GameplayCamera() : nullptr;
    // The marker stays where it was until both actors are in the scene and a camera exists.
    if (player == nullptr || camera == nullptr || !player->IsExistOnScene() ||
        !_currentPursuer->IsExistOnScene())
        return;
    auto direction = _currentPursuer->SceneObject()->GetTransform()->Position() -
                     player->SceneObject()->GetTransform()->Position();
    // Height is removed, so a pursuer on another floor is shown by its ground direction alone.
    direction.y = 0.0f;
    const auto local = camera->GetGameObject()->GetTransform()->InverseTransformDirection(direction);
    // A tilted camera can give the local direction a y part again, so the length is taken from x
    // and z only. For x = 3 and z = 4 it is 5, which passes on (0.6, 0.8).
    const float length = std::sqrt(local.x * local.x + local.z * local.z);
    if (length > MinDirectionLength)
        UpdateAttackSectorRect(local.x / length, local.z / length);
    else
        UpdateAttackSectorRect(0.0f, 0.0f);
}

void EncounterPanel::UpdateAttackSectorRect(float x, float y) {
    auto* marker = attackSectorRect.Get();
    auto* root = rootRectTransform.Get();
    if (marker == nullptr || root == nullptr) return;
    const auto placement = PlaceAttackSector(x, y, root->GetRect().Size(), marker->GetRect().Size());
    marker->SetAnchoredPosition(placement.position);
    marker->SetLocalEulerAngles({0.0f, 0.0f, placement.rotation});
}

}  // namespace Gameplay::Location::UI
