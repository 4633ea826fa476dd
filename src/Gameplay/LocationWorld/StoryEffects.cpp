/*
 * Puts the story square's effect objects under one parent and wires them in code.
 * StoryEffects::Build calls one builder per object; each builder gets an inactive object from
 * Make, adds the components, fills their fields and activates the object as its last step, so
 * whatever runs on activation finds the wiring complete. From then on events drive the shrine and
 * the crypt: their triggers report the player, and the handlers subscribed here start or stop the
 * effects. The raven's builder searches the parent for the cart, so the cart has to be there
 * before Build runs.
 */
#include "Gameplay/LocationWorld/StoryEffects.h"

#include <memory>
#include <string>
#include <utility>

#include "Core/Effects/FogZones.h"
#include "Core/Effects/VisualEffects.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/Effects/EffectActions.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/Effects/StoneyFX.h"

namespace Gameplay::Location::World {

namespace {

// The player starts at (-3, 0, 1), inside the shrine's and the stone face's volumes.
constexpr Engine::Vector3 ShrineAt{-1.0f, 0.0f, 1.0f};
// With the volume sizes used below, the shrine's box covers x from -4 to 2 and z from -2 to 4, and
// the stone face's covers x from -5 to -1 and z from 0 to 6. The start point lies in both; moving
// either object or shrinking its box can end that.
constexpr Engine::Vector3 StatueAt{-3.0f, 0.0f, 3.0f};

// The place is set with SetPosition, not SetLocalPosition, so it is meant in world space, while
// the children added later are placed locally. The object comes back inactive, and the caller has
// to activate it once its components are filled in.
Engine::GameObject* Make(const char* name, Engine::Transform* parent, Engine::Vector3 at) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    object->GetTransform()->SetPosition(at);
    return object;
}

// The centre is raised by half the height so that the box stands on the object's origin: a height
// of 2 gives a centre at y = 1 and a span from 0 to 2. Being a trigger, it reports overlaps
// without blocking movement.
Engine::BoxCollider* AddVolume(Engine::GameObject* object, Engine::Vector3 size) {
    auto* volume = object->AddComponent<Engine::BoxCollider>();
    volume->SetCenter({0.0f, size.y / 2.0f, 0.0f});
    volume->SetSize(size);
    volume->SetIsTrigger(true);
    return volume;
}

void BuildBloodPool(Engine::Transform* parent) {
    auto* pool = Make(StoryEffects::BloodPoolName, parent, {2.0f, 0.01f, 3.0f});
    auto* look = pool->AddComponent<Engine::MeshRenderer>();
    look->SetSharedMaterial(std::make_shared<Engine::Material>("BloodPool"));
    look->GetMaterial().SetShaderName("Rivuruv/BloodPool");
    // Read back from the renderer only after GetMaterial has been used, so that BloodSpread gets
    // the material the renderer holds at the end of this setup.
    pool->AddComponent<Core::Effects::BloodSpread>()->_bloodMat = look->SharedMaterial();
    pool->SetActive(true);
}

// The skulls light up while the player is at the shrine and go out when he leaves.
void BuildShrine(Engine::Transform* parent) {
    auto* shrine = Make(StoryEffects::ShrineName, parent, ShrineAt);
    AddVolume(shrine, {6.0f, 2.0f, 6.0f});
    auto* skulls = shrine->AddComponent<Core::Effects::RollingSkullsFX>();
    skulls->_vfxDelay = StoryEffects::SkullDelayMs;
    for (int i = 0; i < StoryEffects::SkullCount; ++i) {
        auto* skull = Engine::GameObject::Create("Skull", shrine->GetTransform());
        // Steps of 0.5 from -0.5 give x = -0.5, 0, 0.5 and so on. The row is centred on the shrine
        // only with three skulls, so another SkullCount needs another start value.
        skull->GetTransform()->SetLocalPosition({-0.5f + 0.5f * static_cast<float>(i), 1.2f, 2.5f});
        auto* animator = skull->AddComponent<Engine::Animator>();
        animator->AddParameter("play", Engine::AnimatorControllerParameterType::Bool);
        skulls->_vfxs.emplace_back(animator);
    }
    auto* trigger = shrine->AddComponent<Core::Effects::PlayerTrigger>();
    // The handlers keep a Ref and ask it at each event, so an event that arrives after the effect
    // is gone does nothing.
    const Engine::Ref<Core::Effects::RollingSkullsFX> row(skulls);
    // Wired for the shrine's life, as an editor-wired event is.
    trigger->_onPlayerEnter
        .Subscribe([row] {
            if (auto* fx = row.Get()) fx->Activate();
        })
        .Release();
    trigger->_onPlayerExit
        .Subscribe([row] {
            if (auto* fx = row.Get()) fx->Deactivate();
        })
        .Release();
    shrine->SetActive(true);
}

void BuildStatue(Engine::Transform* parent) {
    auto* statue = Make(StoryEffects::StatueName, parent, StatueAt);
    AddVolume(statue, {4.0f, 2.0f, 6.0f});
    auto* animator = statue->AddComponent<Engine::Animator>();
    animator->AddState("Base Layer.Idle");
    // The state names are built from StoneyFX's own constants, so a state renamed there is renamed
    // here too.
    animator->AddState(std::string("Base Layer.") + Effects::StoneyFX::InState);
    animator->AddState(std::string("Base Layer.") + Effects::StoneyFX::OutState);
    auto* dust =
        Engine::GameObject::Create("Dust", statue->GetTransform())->AddComponent<Engine::ParticleSystem>();
    dust->Stop();
    auto* look = statue->AddComponent<Engine::MeshRenderer>();
    auto stone = std::make_shared<Engine::Material>("StoneFace");
    stone->SetShaderName("Rivuruv/Stoney");
    look->SetSharedMaterial(std::move(stone));
    auto* stoney = statue->AddComponent<Effects::StoneyFX>();
    stoney->_stoneyRenderer = look;
    stoney->_animator = animator;
    stoney->_particles = dust;
    // Points from the stone face to the player's start: (-3, 0, 1) minus (-3, 0, 3) is (0, 0, -2),
    // which has this direction.
    stoney->_defaultDirection = {0.0f, 0.0f, -1.0f};
    statue->SetActive(true);
}

void BuildLantern(Engine::Transform* parent) {
    auto* lantern = Make(StoryEffects::LanternName, parent, {0.0f, 2.0f, 4.0f});
    lantern->AddComponent<Core::Effects::LookAtCamera>()->rotateOnlyY = true;
    lantern->SetActive(true);
}

void BuildRaven(Engine::Transform* parent) {
    Engine::Transform* cart = nullptr;
    // The loop has no break: of several children named "Cart" the last one is taken, and with none
    // the raven's target stays null.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* child = parent->GetChild(i); child->GetGameObject()->Name() == "Cart") cart = child;
    auto* raven = Make(StoryEffects::RavenName, parent, {});
    auto* follow = raven->AddComponent<Core::Effects::TargetTransformSmoothFollow>();
    follow->_target = cart;
    follow->_targetOffset = {0.0f, 1.5f, 0.0f};
    follow->_smoothTime = 0.8f;
    follow->_rotationSpeed = 45.0f;
    raven->SetActive(true);
}

// The crypt on the way to the lair: the player stepping in opens its door, lights its lamp, stirs its dust
// and rings its bell; while he is inside the mist thickens and its candles burn.
void BuildCrypt(Engine::Transform* parent) {
    namespace Actions = Core::Gameplay::Actions;
    auto* crypt = Make(StoryEffects::CryptName, parent, StoryEffects::CryptAt);
    AddVolume(crypt, {4.0f, 3.0f, 4.0f});
    // Both doors exist from the start and differ only in being active; entering swaps them instead
    // of creating or destroying anything.
    auto* closed = Engine::GameObject::Create(StoryEffects::DoorClosedName, crypt->GetTransform());
    auto* open = Engine::GameObject::Create(StoryEffects::DoorOpenName, crypt->GetTransform());
    open->SetActive(false);
    auto* lamp = Engine::GameObject::Create("Lamp", crypt->GetTransform())->AddComponent<Engine::Light>();
    lamp->GetTransform()->SetLocalPosition({0.0f, 2.5f, 0.0f});
    // Only the light component is switched off, not its object, because the entry action below
    // enables a behaviour and would not activate an object.
    lamp->SetEnabled(false);
    auto* dust =
        Engine::GameObject::Create("Dust", crypt->GetTransform())->AddComponent<Engine::ParticleSystem>();
    dust->Stop();

    auto shut = std::make_shared<Actions::DisableGameObjectAction>();
    shut->m_gameObject = closed;
    auto opened = std::make_shared<Actions::EnableGameObjectAction>();
    opened->m_gameObject = open;
    auto light = std::make_shared<Actions::EnableBehaviourAction>();
    light->m_behaviour = lamp;
    auto stir = std::make_shared<Actions::Effects::SetParticlesEmissionAction>();
    stir->m_particles = dust;
    stir->m_emission = true;
    auto bell = std::make_shared<Actions::Effects::SFXFireAction>();
    bell->m_sound = Core::Media::SoundId::CutsceneStart;
    bell->m_source = crypt->GetTransform();
    // The handler captures this shared pointer, which keeps the sequence alive after BuildCrypt
    // returns. No exit handler is subscribed here, so nothing in this wiring shuts the door or
    // puts out the lamp again, and a second entry runs the same sequence once more.
    const auto entering = std::make_shared<Actions::ActionsSequence>(
        Actions::ActionsSequence::ActionList{shut, opened, light, stir, bell});
    auto* trigger = crypt->AddComponent<Core::Effects::PlayerTrigger>();
    const Engine::Ref<Engine::GameObject> self(crypt);
    // Wired for the crypt's life, as an editor-wired event is.
    trigger->_onPlayerEnter
        .Subscribe([entering, self] {
            // The token belongs to the crypt's PlayerTrigger, so a sequence still running when the
            // trigger is destroyed is told to cancel. The handler cannot await the task, hence
            // Forget.
            if (auto* object = self.Get())
                entering
                    ->Execute(
                        object, {},
                        object->GetComponent<Core::Effects::PlayerTrigger>()->DestroyCancellationToken())
                    .Forget();
        })
        .Release();

    auto* mist = crypt->AddComponent<Core::Effects::CameraFogZone>();
    mist->_fogSettings = {Engine::Color{0.20f, 0.22f, 0.28f, 1.0f}, 0.08f};
    mist->_transitionTime = 0.5f;
    mist->_abortOnExit = true;

    // The candles: lit while the player's reach is at the crypt (its Select), put out when it leaves.
    auto* candles = crypt->AddComponent<Core::Effects::RollingSkullsFX>();
    for (int i = 0; i < 2; ++i) {
        auto* candle = Engine::GameObject::Create("Candle", crypt->GetTransform());
        // Gives x = -0.6 for the first candle and 0.6 for the second, one on each side of the
        // crypt's middle.
        candle->GetTransform()->SetLocalPosition({-0.6f + 1.2f * static_cast<float>(i), 1.0f, 1.5f});
        auto* animator = candle->AddComponent<Engine::Animator>();
        animator->AddParameter("play", Engine::AnimatorControllerParameterType::Bool);
        candles->_vfxs.emplace_back(animator);
    }
    auto* point = crypt->AddComponent<Core::Gameplay::InteractionSystem::Interactable>();
    // Select and Deselect each get their own ActivateFXAction, because the on/off flag is stored
    // in the action; both actions point at the same row of candles.
    for (const auto& [id, on] :
         {std::pair{Core::Gameplay::InteractionSystem::InteractionNames::Select, true},
          std::pair{Core::Gameplay::InteractionSystem::InteractionNames::Deselect, false}}) {
        auto fx = std::make_shared<Core::Effects::ActivateFXAction>();
        fx->_fx = candles;
        fx->_activate = on;
        auto entry = std::make_shared<Core::Gameplay::InteractionSystem::Interactable::Action>();
        entry->_id = id;
        // A new entry already carries a sequence, so only its action list is filled here.
        entry->_sequence->_actions = {fx};
        point->_interactionActions.push_back(entry);
    }
    crypt->SetActive(true);
}

}  // namespace

// Each call creates a complete new set, as no builder looks for objects made earlier.
void StoryEffects::Build(Engine::Transform* parent) {
    BuildBloodPool(parent);
    BuildShrine(parent);
    BuildStatue(parent);
    BuildLantern(parent);
    BuildRaven(parent);
    BuildCrypt(parent);
}

}  // namespace Gameplay::Location::World
