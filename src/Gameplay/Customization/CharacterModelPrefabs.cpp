#include "Gameplay/Customization/CharacterModelPrefabs.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/Renderer.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/EquipmentSlotView.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Rendering/ClothesShadingComponents.h"
#include "Rendering/NearCamFadeObject.h"
#include "Utils/ValueChangers/LightColorChanger.h"
#include "Utils/ValueChangers/LightIntensityChanger.h"

namespace Gameplay::Customization {

namespace {

using Engine::AnimatorControllerParameterType;

// Emote states by emote number 1 to 12.
const char* const EmoteStates[] = {"Emote-01", "Emote-02", "Emote-03",       "Emote-04",
                                   "Emote-05", "Emote-06", "Emote-07",       "Emote-08",
                                   "Emote-09", "Emote-10", "Emote-Dance-01", "Emote-Dance-02"};

Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector3 local = {}) {
    auto* child = Engine::GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(local);
    return child;
}

void AddZoomTarget(Engine::GameObject* model, const char* name, ZoomType type, Engine::Vector3 local,
                   float distance) {
    auto* target = Child(name, model, local)->AddComponent<ZoomTarget>();
    target->zoomType = type;
    target->distance = distance;
}

}  // namespace

void ScriptedEmoteAnimator::BuildController(Engine::Animator& animator) {
    animator.AddParameter("viewUI", AnimatorControllerParameterType::Bool);
    for (const char* trigger : {"outUI", "inUI", "introUI", "profileUI"})
        animator.AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    animator.AddParameter("Emote", AnimatorControllerParameterType::Int);
    animator.AddParameter("move", AnimatorControllerParameterType::Bool);
    animator.AddParameter("MoveSpeedFactor", AnimatorControllerParameterType::Float);
    animator.AddParameter("ready", AnimatorControllerParameterType::Bool);
    animator.AddState("Base Layer.Idle");
    for (const char* state : EmoteStates) animator.AddState(std::string("Base Layer.") + state);
}

void ScriptedEmoteAnimator::Update() {
    auto* a = animator.Get();
    if (a == nullptr) return;
    const int emote = a->GetInteger("Emote");
    if (_playing == 0) {
        if (emote < 1 || emote > 12) return;
        _playing = emote;
        _frame = 0;
        Enter(EmoteStates[emote - 1]);
        return;
    }
    // A reset emote (walking off, a stop) leaves the state at once.
    if (emote != _playing || ++_frame >= emoteFrames) {
        _playing = 0;
        Enter("Idle");
    }
}

void ScriptedEmoteAnimator::Enter(const std::string& state) {
    if (auto* a = animator.Get()) a->Play(state);
    if (auto* handler = eventActionsHandler.Get())
        handler->OnAnimationStateEnter(Engine::Animator::StringToHash(state));
}

Engine::GameObject* CharacterModelPrefabs::MakeModel(const std::string& id, Engine::Transform* parent) {
    auto* model = Engine::GameObject::Create(id, parent);
    model->SetActive(false);
    auto* animator = model->AddComponent<Engine::Animator>();
    ScriptedEmoteAnimator::BuildController(*animator);
    auto* handler = model->AddComponent<::Core::Gameplay::EventActionSystem::EventActionsHandler>();
    handler->_animator = animator;
    auto* scripted = model->AddComponent<ScriptedEmoteAnimator>();
    scripted->animator = animator;
    scripted->eventActionsHandler = handler;

    auto* body = Child("Body", model);
    body->AddComponent<Engine::SkinnedMeshRenderer>();
    auto equipmentManager = GameplayFlow::TryGameplayService<Equipment::IEquipmentManager>();
    auto* equipment =
        model->AddComponent<CustomizableEquipmentView>(equipmentManager, Core::App::AssetsManager());
    // The legs' meshes, where the trails of a fast run come from: bare-body skins whose meshes come from
    // the model's library (its sources hidden, their names apart from the bones').
    auto library = std::make_shared<Rendering::FBXMeshesStorage>(id + "_body");
    auto* sources = Child("BodyMeshes", model);
    sources->SetActive(false);
    for (const char* leg : {"LegL", "LegR"}) {
        auto* source =
            Child((std::string(leg) + "Mesh").c_str(), sources)->AddComponent<Engine::SkinnedMeshRenderer>();
        source->SetSharedMesh(std::make_shared<Engine::Mesh>(leg));
        library->AddSkin(std::string("Body/") + leg, source);
        auto* skin = Child(leg, body)->AddComponent<Engine::SkinnedMeshRenderer>();
        (leg[3] == 'L' ? equipment->skins.LegLSkins : equipment->skins.LegRSkins)
            .push_back({std::string("Body/") + leg, skin, {}});
    }
    equipment->library = std::move(library);
    equipment->_entityGender = id == FemaleModel ? 1 : 0;
    auto* weaponSlot = Child("WeaponSlot", model);
    auto* weapon = weaponSlot->AddComponent<EquipmentView>();
    weapon->_id = "weapon";
    weapon->_type = EquipmentViewType::Container;
    weapon->_containers = {weaponSlot->GetTransform()};
    equipment->equipmentViews.push_back(weapon);
    // The empty scabbard on the belt shows once the weapon category is unlocked.
    auto* holster = Child("WeaponHolster", model);
    auto* holsterSlot = holster->AddComponent<EquipmentSlotView>(equipmentManager);
    holsterSlot->skinnedMeshRenderer = holster->AddComponent<Engine::SkinnedMeshRenderer>();
    holsterSlot->equipmentCategory = "weapon";
    auto* view = AddLookHooks(model);
    view->equipmentView = equipment;
    CustomizableCharacterView::CustomizationGroups weaponGroup;
    weaponGroup._id = "weapon";
    weaponGroup._type = CustomizationGroupType::EquipmentSlot;
    weaponGroup._equipmentCategory = "weapon";
    view->_groups.push_back(weaponGroup);
    view->nearCamFadeObject = model->AddComponent<Rendering::NearCamFadeObject>();
    // Where the game hears from when this model is the player's avatar.
    model->AddComponent<Meta::CameraManager::AudioListenerTarget>();

    AddZoomTarget(model, "ZoomHead", ZoomType::head, {0.0f, 1.7f, 0.0f}, 0.8f);
    AddZoomTarget(model, "ZoomWallet", ZoomType::wallet, {0.0f, 1.2f, 0.0f}, 2.0f);
    AddZoomTarget(model, "ZoomCrypt", ZoomType::crypt, {0.0f, 1.3f, 0.0f}, 2.4f);
    AddZoomTarget(model, "ZoomFull", ZoomType::full, {0.0f, 1.0f, 0.0f}, 3.5f);
    // The cloak's and the weapon's editors frame these.
    AddZoomTarget(model, "ZoomTorso", ZoomType::torso, {0.0f, 1.3f, 0.0f}, 1.8f);
    AddZoomTarget(model, "ZoomWeapon", ZoomType::weapon, {0.4f, 1.0f, 0.0f}, 1.5f);
    model->SetActive(true);
    return model;
}

CustomizableCharacterView* CharacterModelPrefabs::AddLookHooks(Engine::GameObject* model) {
    auto* view = model->AddComponent<CustomizableCharacterView>();
    // The bare body: its shape blends and its skin material.
    auto* bodyTransform = model->GetTransform()->Find("Body");
    auto* body = bodyTransform ? bodyTransform->GetGameObject() : Child("Body", model);
    auto* bodyRenderer = body->GetComponent<Engine::SkinnedMeshRenderer>();
    if (bodyRenderer == nullptr) bodyRenderer = body->AddComponent<Engine::SkinnedMeshRenderer>();
    bodyRenderer->SetSharedMesh(std::make_shared<Engine::Mesh>("body"));
    bodyRenderer->SetSharedMaterial(std::make_shared<Engine::Material>("vampire_skin"));
    view->_blendRenderers = {bodyRenderer};
    view->_namedBlends = {{"slim", 0.1f, 0.0f}, {"strong", 0.8f, 0.2f}};
    CustomizableCharacterView::CustomizationGroups skin;
    skin._id = "skin";
    skin._materials = {CustomizableCharacterView::MeshMaterialsGroup(bodyRenderer)};
    view->_groups.push_back(skin);
    view->sectSignBeltRenderer = Child("SectSignBelt", model)->AddComponent<Engine::MeshRenderer>();
    const std::pair<AttachmentType, const char*> attachments[] = {{AttachmentType::Glasses, "Glasses"},
                                                                  {AttachmentType::Belt, "Belt"},
                                                                  {AttachmentType::Сloak, "Cloak"}};
    for (const auto& [type, name] : attachments) {
        auto* object = Child(name, model);
        object->SetActive(false);
        view->attachmentGroups.push_back({type, {object}});
        if (type == AttachmentType::Сloak) {
            auto* cloth = object->AddComponent<Engine::MeshRenderer>();
            cloth->SetSharedMaterial(std::make_shared<Engine::Material>("vampire_cloak"));
            // The cloth's colour and fabric set from the object itself (idle until a scene or tester sets
            // them).
            object->AddComponent<Rendering::SetClothesColorComp>();
            object->AddComponent<Rendering::SetClothesFabricComp>();
            CustomizableCharacterView::CustomizationGroups cloak;
            cloak._id = "cloak";
            cloak._materials = {CustomizableCharacterView::MeshMaterialsGroup(cloth)};
            view->_groups.push_back(cloak);
        }
    }
    // The look's switchable parts: each variant a placed object that its model modifier shows.
    const std::pair<const char*, std::vector<const char*>> variants[] = {
        {"hair", {"hair_short", "hair_long"}}, {"weapon", {"weapon_a", "weapon_b"}}};
    for (const auto& [slotId, models] : variants) {
        std::vector<Core::AssetsContainer::ModelAsset> assets;
        for (const char* modelId : models) {
            auto* part = Child(modelId, model);
            part->SetActive(false);
            part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Engine::Material>(std::string("vampire_") + modelId));
            assets.emplace_back(modelId, Core::AssetsContainer::ModelAssetType::Link,
                                std::vector<Core::AssetsContainer::AssetContainer>{},
                                std::vector<Engine::GameObject*>{part});
        }
        view->modelSlots.push_back(std::make_shared<Core::AssetsContainer::ModelAssetSlot>(slotId, assets));
    }
    std::vector<Core::AssetsContainer::ModelAsset> vipModels;
    for (const char* vipModel : VipModels) {
        auto* crown = Child(vipModel, model);
        crown->SetActive(false);
        crown->AddComponent<Engine::MeshRenderer>();
        vipModels.emplace_back(vipModel, Core::AssetsContainer::ModelAssetType::Link,
                               std::vector<Core::AssetsContainer::AssetContainer>{},
                               std::vector<Engine::GameObject*>{crown});
    }
    view->modelSlots.push_back(
        std::make_shared<Core::AssetsContainer::ModelAssetSlot>(VipSlot, std::move(vipModels)));
    return view;
}

void CharacterModelPrefabs::RegisterBattleVisuals() {
    for (auto [id, battleModel] :
         {std::pair{MaleModel, MaleBattleModel}, std::pair{FemaleModel, FemaleBattleModel}}) {
        const std::string model = battleModel;
        Engine::Addressables::AddressableAssets::RegisterAsset(
            std::string("CharacterVisualConfig/") + id,
            [model] {
                auto visual = std::make_shared<Battle::CharacterVisualConfig>();
                visual->_battlePrefabReference = model;
                return visual;
            },
            "CharacterVisualConfig");
    }
}

Engine::GameObject* CharacterModelPrefabs::MakeCharacterPreview(const std::string& id,
                                                                Engine::Transform* parent) {
    auto* rig = Engine::GameObject::Create(id, parent);
    rig->SetActive(false);
    auto* preview = rig->AddComponent<CharacterPreview>();
    auto* rotation = Child("Rotation", rig);
    preview->_rotationContainer = rotation->GetTransform();
    auto* animations =
        rotation->AddComponent<CharacterControl::LocationCharacterAnimationsView>(Core::App::MessageBus());
    auto* creator = rotation->AddComponent<CharacterCreator>(Core::App::AssetsManager());
    creator->_container = rotation->GetTransform();
    creator->_locationCharacterAnimationsView = animations;
    creator->_deactivateFade = true;
    preview->_characterCreator = creator;
    preview->_previewCamera =
        Child("PreviewCamera", rig, {0.0f, 1.2f, -2.0f})->AddComponent<Engine::Camera>();
    preview->_shadowRenderer = Child("Shadow", rig)->AddComponent<Engine::SpriteRenderer>();
    auto* vfx = Child("Vfx", rig);
    preview->_vfxs.push_back(vfx);
    // The key light, which the look's background settings colour and dim.
    auto* lightObject = Child("KeyLight", rig, {0.5f, 2.0f, -1.0f});
    auto* light = lightObject->AddComponent<Engine::Light>();
    preview->_lights.push_back(light);
    auto* background = lightObject->AddComponent<BackgroundGraphicsChanger>();
    auto* color = lightObject->AddComponent<Utils::ValueChangers::LightColorChanger>();
    color->SetId("light");
    color->OnValidate();
    auto* intensity = lightObject->AddComponent<Utils::ValueChangers::LightIntensityChanger>();
    intensity->SetId("intensity");
    intensity->OnValidate();
    background->colorChangers.push_back(color);
    background->floatChangers.push_back(intensity);
    preview->_backgroundGraphicsChangers.push_back(background);
    rig->SetActive(true);
    return rig;
}

}  // namespace Gameplay::Customization
