#include "Gameplay/LocationWorld/StoryEffects.h"

#include <memory>
#include <string>

#include "Core/Effects/VisualEffects.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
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
constexpr Engine::Vector3 StatueAt{-3.0f, 0.0f, 3.0f};

Engine::GameObject* Make(const char* name, Engine::Transform* parent, Engine::Vector3 at) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    object->GetTransform()->SetPosition(at);
    return object;
}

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
        skull->GetTransform()->SetLocalPosition({-0.5f + 0.5f * static_cast<float>(i), 1.2f, 2.5f});
        auto* animator = skull->AddComponent<Engine::Animator>();
        animator->AddParameter("play", Engine::AnimatorControllerParameterType::Bool);
        skulls->_vfxs.emplace_back(animator);
    }
    auto* trigger = shrine->AddComponent<Core::Effects::PlayerTrigger>();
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

}  // namespace

void StoryEffects::Build(Engine::Transform* parent) {
    BuildBloodPool(parent);
    BuildShrine(parent);
    BuildStatue(parent);
    BuildLantern(parent);
    BuildRaven(parent);
}

}  // namespace Gameplay::Location::World
