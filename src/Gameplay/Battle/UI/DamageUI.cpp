/*
 * Shows floating numbers and fighters' stats drawers by carrying world points through the gameplay
 * and UI cameras into local canvas positions. A number is taken from its pool, placed, raised by a
 * tween and handed back by a delayed release. Drawers are instead created as assets and kept in a
 * map keyed by fighter, which the per-frame update, the lookup and the teardown share. The battle
 * view has to be set before drawers are created, or they find no model to stand over or follow.
 */
#include "Gameplay/Battle/UI/DamageUI.h"

#include <array>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Camera.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Meta/CameraManager/CameraManager.h"

namespace Gameplay::Battle::UI {

namespace {

// Indexed by the numeric value of DamageTextType, so the order here must match the enum: Heal is 1
// and picks "VFX_DamageText_Heal". A new kind needs its entry at the same position.
const std::array<std::string, 4> PoolIds{"VFX_DamageText", "VFX_DamageText_Heal",
                                         "VFX_DamageText_BreakShield", "VFX_DamageText_RestoreShield"};

// The inverse of the headless projection (a screen point is the offset from the camera).
Engine::Vector3 ScreenToWorldPoint(const Engine::Camera& camera, Engine::Vector3 screen) {
    // With the camera at (10, 0, -5), the screen point (3, 2, 5) becomes (13, 2, 0). Camera
    // rotation plays no part.
    const auto eye = camera.GetTransform()->Position();
    return {screen.x + eye.x, screen.y + eye.y, screen.z + eye.z};
}

}  // namespace

void DamageText::Initialize(int damageAmount, bool isPlayerDamage) {
    // The label and the icon are independent: a part that is not set is skipped and the other is
    // still filled.
    if (auto* label = text.Get()) label->SetText(std::to_string(damageAmount));
    if (auto* icon = backIcon.Get()) icon->SetSprite(isPlayerDamage ? playerIcon : enemyIcon);
}

const std::string& DamageUI::PoolId(DamageTextType damageType) {
    // An enum value cast from an integer may lie outside the named kinds. Comparing as signed
    // numbers rejects -1 as well as 4 before the value becomes an unsigned index.
    const auto index = static_cast<std::int32_t>(damageType);
    if (index < 0 || index >= static_cast<std::int32_t>(PoolIds.size()))
        throw std::out_of_range(Engine::Format("damageType {0}", index));
    return PoolIds[static_cast<std::size_t>(index)];
}

// For example, with the gameplay camera at (10, 0, -10), the world point (12, 1, 0) is at (2, 1,
// 10) on screen. A yOffset of 5 makes it (2, 6, 10), and a UI camera at (100, 0, 0) turns that
// into (102, 6, 10), which the parent then converts to its local space.
Engine::Vector3 DamageUI::SpawnPosition(Engine::Vector3 worldPosition) const {
    auto* cameras = Core::App::CameraManager();
    Engine::Vector3 point = worldPosition;
    if (auto* gameplay = cameras ? cameras->GameplayCamera() : nullptr)
        point = gameplay->WorldToScreenPoint(worldPosition);
    point.y += yOffset;
    if (auto* ui = cameras ? cameras->UICamera() : nullptr) point = ScreenToWorldPoint(*ui, point);
    if (auto* parent = GetTransform()->Parent()) point = parent->InverseTransformPoint(point);
    return point;
}

void DamageUI::Spawn(int damageAmount, Engine::Vector3 worldPosition, DamageTextType damageType,
                     bool isPlayerDamage) {
    // Resolved before the pool is touched, so an invalid kind throws while no object has been
    // taken out. The reference points into the static table and stays valid for the release below.
    const std::string& poolId = PoolId(damageType);
    const Engine::Vector3 start = SpawnPosition(worldPosition);
    auto pool = Core::App::ObjectsPool();
    auto* object = pool ? pool->Get(poolId) : nullptr;
    if (object == nullptr) return;

    auto* transform = object->GetTransform();
    transform->SetParent(battleCanvasRoot.Get() ? battleCanvasRoot.Get() : GetTransform(), false);
    // A reused object may still stand where its last rise ended, so position, rotation and scale
    // are all set again, after the new parent is in place because they are local to it.
    transform->SetLocalPosition(start);
    transform->SetLocalRotation(Engine::Quaternion::Identity());
    transform->SetLocalScale(Engine::Vector3::One());
    if (auto* number = object->GetComponent<DamageText>()) number->Initialize(damageAmount, isPlayerDamage);

    // Only the height changes: a start of 40 with upMovement 25 ends at 65, while x and z stay at
    // their start values. The tween carries this element as its tag, which is how OnDestroy finds
    // it.
    Engine::Tweens::To(start.y, start.y + upMovement, showDuration,
                       [moved = Engine::Ref<Engine::Transform>(transform), start](float y) {
                           // Released early (whole milliseconds) it waits in its pool: leave it there.
                           auto* target = moved.Get();
                           if (target == nullptr || !target->GetGameObject()->ActiveSelf()) return;
                           target->SetLocalPosition({start.x, y, start.z});
                       },
                       nullptr, {0.0f, false, "", this});

    // The component is added the first time an object lacks it and found again on later uses. The
    // release is timed apart from the tween but with the same showDuration, so the number leaves
    // as its rise ends.
    auto* pooled = object->GetComponent<Core::Pools::PooledBehaviour>();
    if (pooled == nullptr) pooled = object->AddComponent<Core::Pools::PooledBehaviour>();
    pooled->ReleaseDelayed(poolId, showDuration);
}

// Differs from SpawnPosition in two ways: no yOffset is added, and the result is local to this
// element, not to its parent.
Engine::Vector3 DamageUI::GetStatsDrawerPosition(Engine::Vector3 worldPosition) const {
    auto* cameras = Core::App::CameraManager();
    Engine::Vector3 point = worldPosition;
    if (auto* gameplay = cameras ? cameras->GameplayCamera() : nullptr)
        point = gameplay->WorldToScreenPoint(worldPosition);
    if (auto* ui = cameras ? cameras->UICamera() : nullptr) point = ScreenToWorldPoint(*ui, point);
    return GetTransform()->InverseTransformPoint(point);
}

NewBattle::View::UI::Drawers::CharacterStatsDrawer* DamageUI::CreateCharacterStatsDrawer(
    NewBattle::Core::IBattleActor& battleActor, const std::string& statsDrawerId) {
    auto assets = Core::App::AssetsManager();
    auto* parent = battleCanvasRoot.Get() ? battleCanvasRoot.Get() : GetTransform();
    auto* object = assets ? assets->CreateObject(statsDrawerId, parent) : nullptr;
    auto* drawer =
        object ? object->GetComponent<NewBattle::View::UI::Drawers::CharacterStatsDrawer>() : nullptr;
    if (drawer == nullptr) return nullptr;
    // The drawer gets its fighter before it is placed or registered, so GetStatsDrawer hands out
    // initialized drawers.
    drawer->Initialize(battleActor);

    CharacterView entry;
    entry.drawer = drawer;
    auto* visuals = _battleView ? _battleView->battleVisuals.Get() : nullptr;
    auto* characterView = visuals ? visuals->TryGetCharacterViewByActor(&battleActor) : nullptr;
    auto* wrapper = characterView ? characterView->ModelWrapper.Get() : nullptr;
    if (wrapper != nullptr) {
        entry.followTarget = wrapper->StatsFollowTarget();
        // The damage text point serves just for the first placement, which sets both x and y. The
        // separate follow target is what LateUpdate reads afterwards, and it moves x alone.
        if (auto* point = wrapper->DamageTextPoint()) {
            const auto position = GetStatsDrawerPosition(point->Position());
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(drawer->GetTransform()))
                rect->SetAnchoredPosition({position.x, position.y});
        }
    }
    // Registered even when no model was found: the drawer can still be looked up and is destroyed
    // on teardown, while LateUpdate passes over it for want of a follow target. The fighter's
    // address is used purely as a key.
    _characterViews[&battleActor] = entry;
    return drawer;
}

NewBattle::View::UI::Drawers::CharacterStatsDrawer* DamageUI::GetStatsDrawer(
    const NewBattle::Core::IBattleActor& actor) const {
    const auto found = _characterViews.find(&actor);
    return found == _characterViews.end() ? nullptr : found->second.drawer.Get();
}

void DamageUI::Deinitialize() {
    auto assets = Core::App::AssetsManager();
    for (auto& [actor, view] : _characterViews) {
        auto* drawer = view.drawer.Get();
        if (drawer == nullptr) continue;
        // The drawer is deinitialized while its object still exists; destruction comes after.
        // Without an asset manager the object is destroyed directly through the engine.
        drawer->Deinitialize();
        if (assets) {
            assets->DestroyObject(drawer->GetGameObject());
        } else {
            Engine::Object::Destroy(drawer->GetGameObject());
        }
    }
    _characterViews.clear();
    _battleView = nullptr;
}

void DamageUI::LateUpdate() {
    for (auto& [actor, view] : _characterViews) {
        auto* drawer = view.drawer.Get();
        auto* target = view.followTarget.Get();
        if (drawer == nullptr || target == nullptr) continue;
        auto* rect = dynamic_cast<Engine::RectTransform*>(drawer->GetTransform());
        if (rect == nullptr) continue;
        const auto position = GetStatsDrawerPosition(target->Position());
        // The height set at creation is kept, so a model's vertical movement does not shake the
        // drawer: one at (30, 80) whose target is now at x 45 goes to (45, 80).
        rect->SetAnchoredPosition({position.x, rect->AnchoredPosition().y});
    }
}

void DamageUI::OnDestroy() {
    Engine::Tweens::KillByTag(this);
    UIElement::OnDestroy();
}

}  // namespace Gameplay::Battle::UI
