/*
 * Turns trigger events into a list of bodies inside the volume and sends them damage through
 * IImpactable::TakeImpact. Add and Remove count colliders per body and handle the tenses that act
 * on entry or on leaving; Refresh handles the ticking one, with a timer for each body. Initialize
 * has to run first, as it supplies the damage settings and registers with the manager that drives
 * Refresh. Targets are shared pointers, and methods hold a copy while they call out, because those
 * calls may change the list.
 */
#include "Core/Gameplay/Impact/Impactor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/ConfigurationChecks.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Transform.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Core::Gameplay::Impact {

namespace {

// Pins a 64-bit result to the 32-bit range instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Whole ticks in a quotient; an infinite or undefined one (a period of 0) gives none.
std::int64_t WholeTicks(float quotient) {
    if (!std::isfinite(quotient) || quotient < 0) return 0;
    // Rounds down, so 2.9 periods give 2 ticks; the cap keeps a huge quotient within what the cast
    // can hold.
    return static_cast<std::int64_t>(std::min<double>(std::floor(quotient), 1e9));
}

}  // namespace

void Impactor::Awake() {
    for (auto* collider : GetGameObject()->GetComponents<Engine::Collider>()) {
        _triggerSubscriptions.push_back(
            collider->OnTriggerEnter.Subscribe([this](Engine::Collider* other) { OnTriggerEnter(other); }));
        _triggerSubscriptions.push_back(
            collider->OnTriggerExit.Subscribe([this](Engine::Collider* other) { OnTriggerExit(other); }));
    }
}

void Impactor::Initialize(IImpactManager& controller,
                          Properties::PlayerPropertiesController& propertiesController) {
    _controller = &controller;
    _controller->Register(this);
    _propertiesController = &propertiesController;
    // Copied once, so later ticks need no lookup; until then the settings are default-made.
    _damageConfig = _controller->GetDamageConfig(_impactId);
}

void Impactor::Dispose() {
    // Both the manager and OnDestroy may call this, so the second call has to do nothing.
    if (_disposed) return;
    _disposed = true;
    if (_controller) _controller->Unregister(this);
    _controller = nullptr;
    // The properties may go with the services that disposed this: no more notices to them.
    _propertiesController = nullptr;
}

void Impactor::OnDestroy() {
    Dispose();
}

void Impactor::OnTriggerEnter(Engine::Collider* other) {
    auto* body = other ? other->GetComponent<ImpactableCollider>() : nullptr;
    if (body && body->Impactable()) Add(body->Impactable());
}

void Impactor::OnTriggerExit(Engine::Collider* other) {
    auto* body = other ? other->GetComponent<ImpactableCollider>() : nullptr;
    if (body && body->Impactable()) Remove(body->Impactable());
}

void Impactor::OnDisable() {
    // Walks backwards because Remove erases the current entry; the bounds test covers callbacks
    // that drop further entries.
    for (auto i = _targets.size(); i-- > 0;) {
        if (i >= _targets.size()) continue;
        auto target = _targets[i];
        // Forces Remove past its collider count. With 3 entries and 1 exit, the exits become 3,
        // Remove raises them to 4, and 4 < 3 is false, so the body goes at once.
        target->ExitCount = target->EnterCount;
        Remove(target->Impactable);
    }
}

Impactor::ImpactTarget* Impactor::FindTarget(IImpactable* impactable) const {
    for (const auto& target : _targets)
        if (target->Impactable == impactable) return target.get();
    return nullptr;
}

void Impactor::Add(IImpactable* impactable) {
    if (!impactable) return;
    if (auto* target = FindTarget(impactable)) {
        ++target->EnterCount;  // another collider of the same body
        return;
    }
    auto target = std::make_shared<ImpactTarget>(impactable, TakeVfx(impactable));
    impactable->OnAdd(this);
    // Listed before the impact is sent, so a Remove triggered by that impact finds the target.
    _targets.push_back(target);
    _initialTick = true;
    switch (_tense) {
        case ImpactTense::Add:
            SendImpact(target, 1);
            break;
        // A probe that changes nothing: it raises the protection notice and keeps the effect off until
        // the first real tick lands.
        case ImpactTense::Update:
            SendImpact(target, 0);
            break;
        case ImpactTense::Remove:
            break;
    }
}

void Impactor::Remove(IImpactable* impactable) {
    auto it =
        std::ranges::find_if(_targets, [impactable](const auto& t) { return t->Impactable == impactable; });
    if (it == _targets.end()) return;
    // This copy keeps the target alive after the erase below, for the final impact and the release
    // of its effect.
    auto target = *it;
    // A body with two colliders inside stays after the first exit (1 < 2) and leaves on the second
    // (2 < 2 is false).
    if (++target->ExitCount < target->EnterCount) return;  // a collider of the body is still inside
    if (target->WasActiveLastFrame) SetVisibility(*target, false);
    impactable->OnRemove(this);
    // Erased by value, since the callbacks above may have changed the vector and invalidated the
    // iterator.
    std::erase(_targets, target);
    if (_tense == ImpactTense::Remove) SendImpact(target, 1);
    ReleaseVfx(*target, impactable);
}

bool Impactor::IsVisible(const ImpactTarget& target) const {
    // With no field of view in use, every body inside counts as seen; with one, a body lacking a
    // view point does not.
    if (!_useFieldOfView || !_fieldOfView) return true;
    auto* viewPoint = target.Impactable->ViewPoint();
    return viewPoint && _fieldOfView->IsVisible(viewPoint->Position());
}

void Impactor::SetVisibility(ImpactTarget& target, bool visible) {
    target.WasActiveLastFrame = visible;
    if (!_propertiesController) return;
    if (visible)
        _propertiesController->OnAdd(this);
    else
        _propertiesController->OnRemove(this);
}

void Impactor::SendImpact(const std::shared_ptr<ImpactTarget>& target, std::int32_t multiplier) {
    // Several ticks go out as one impact: 3 ticks of value -5 send -15. The result decides whether
    // the effect plays or stops.
    const bool ok = target->Impactable->TakeImpact(
        _damageConfig.Property, ClampToInt32(std::int64_t(multiplier) * _damageConfig.Value),
        _damageConfig.Type, true);
    PlayVfx(target->Vfx.Get(), ok);
}

void Impactor::Refresh(float deltaTime) {
    if (!IsActiveAndEnabled() || _tense != ImpactTense::Update) return;
    const float initial = _damageConfig.Initial;
    const float period = _damageConfig.Period;
    // Bodies added during the walk wait for the next frame; the second bound in the loop covers
    // bodies removed meanwhile.
    const auto count = _targets.size();
    for (std::size_t i = 0; i < count && i < _targets.size(); ++i) {
        auto target = _targets[i];
        const bool visible = IsVisible(*target);
        if (visible != target->WasActiveLastFrame) SetVisibility(*target, visible);
        if (!visible) {
            // Losing sight discards the accumulated time, so a body that steps out of view starts
            // its wait again.
            target->ImpactTimer = 0.0f;
            PlayVfx(target->Vfx.Get(), false);
            continue;
        }
        target->ImpactTimer += deltaTime;
        std::int64_t ticks = 0;
        // A period of 0 (or a broken negative one) never ticks.
        if (period > 0.0f) {
            // The first tick comes once the timer passes the initial delay, later ones a period
            // apart. With initial 2 and period 1, a timer of 3.5 gives floor(1.5) + 1 = 2 ticks.
            if (!_initialTick)
                ticks = WholeTicks(target->ImpactTimer / period);
            else if (target->ImpactTimer > initial)
                ticks = WholeTicks((target->ImpactTimer - initial) / period) + 1;
        }
        if (ticks < 1) continue;
        // Takes off only the time the ticks used, so the rest counts towards the next one: 3.5 -
        // (2 + 1 × 1) leaves 0.5. It reads _initialTick, so it must come before the flag is
        // cleared.
        target->ImpactTimer -= _initialTick ? initial + period * float(ticks - 1) : period * float(ticks);
        SendImpact(target, ClampToInt32(ticks));
        _initialTick = false;
    }
}

Engine::GameObject* Impactor::TakeVfx(IImpactable* impactable) {
    auto pool = App::ObjectsPool();
    auto* body = impactable->ImpactableObject();
    // A null effect is a normal outcome: PlayVfx and ReleaseVfx both accept it.
    if (!pool || !body || _vfxId.empty()) return nullptr;
    Engine::GameObject* vfx = nullptr;
    try {
        vfx = pool->Get(_vfxId);
    } catch (const std::exception& exception) {
        // The hazard works without its effect.
        Engine::Debug::LogWarning("Impactor " + _vfxId + " " + exception.what());
        return nullptr;
    }
    if (!vfx) return nullptr;
    vfx->GetTransform()->SetParent(body->GetTransform(), false);
    // A reused object may still carry an offset from an earlier body, so it is reset to this
    // body's origin.
    vfx->GetTransform()->SetLocalPosition({});
    vfx->GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
    Utils::Extensions::SceneObjectExtensions::AssignSkinedMeshToParticles(vfx, body, _vfxTargetTag);
    return vfx;
}

void Impactor::PlayVfx(Engine::GameObject* vfx, bool play) {
    if (!vfx) return;
    for (auto* particles : vfx->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (play)
            particles->Play();
        else
            particles->Stop();
    }
}

void Impactor::ReleaseVfx(ImpactTarget& target, IImpactable* impactable) {
    auto* vfx = target.Vfx.Get();
    if (!vfx) return;
    // Cleared first, so the same effect cannot be released twice.
    target.Vfx = nullptr;
    auto* body = impactable->ImpactableObject();
    // On an active body the effect stops and returns to the pool after its longest particle
    // lifetime, which lets emitted particles finish. Otherwise it is destroyed and does not go
    // back to the pool.
    if (body && body->ActiveInHierarchy()) {
        PlayVfx(vfx, false);
        auto* pooled =
            Utils::Extensions::SceneObjectExtensions::GetOrAddComponent<Pools::PooledBehaviour>(vfx);
        pooled->ReleaseDelayed(_vfxId, Utils::Extensions::SceneObjectExtensions::MaxLifetimeParticles(vfx));
        return;
    }
    if (auto assets = App::AssetsManager())
        assets->DestroyObject(vfx);
    else
        Engine::Object::Destroy(vfx);
}

void Impactor::Validate() const {
    if (!_useFieldOfView) return;
    // ReportNull returns true when the reference is present, so the call below never goes through
    // a null pointer.
    if (ConfigurationChecks::ReportNull(_fieldOfView != nullptr, "Impactor", "_fieldOfView", GetGameObject()))
        _fieldOfView->Validate(GetGameObject());
}

}  // namespace Core::Gameplay::Impact
