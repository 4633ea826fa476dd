// The kinds of the built-in world: every registered kind is made from a small description as its own class,
// the fields of each kind land where they belong, and every component or authored-object class of src/ is
// registered or listed as made by code only, with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/FogZones.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/Effects/EffectActions.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/IAction.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/ActorSystem/ActorLocalChanger.h"
#include "Core/Gameplay/Conditions/ICondition.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/IEventHandlerProvider.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Gameplay/InteractionSystem/Actions/TagInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/IInteractableVisual.h"
#include "Core/Gameplay/InteractionSystem/IInteractionFilter.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/States/IStateHandler.h"
#include "Core/Media/PlayerMusicZone.h"
#include "Engine/Audio.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/LODGroup.h"
#include "Engine/Light.h"
#include "Engine/Texture.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "Engine/World/KindFields.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/ArcadeGames/InteractionActions/ArcadeGameActions.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Taggable/Taggable.h"
#include "Rendering/GlobalShadingComponents.h"
#include "Rendering/PauseAnimatorOnLOD.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"

namespace CoreTests {
namespace {

namespace fs = std::filesystem;
using Core::Gameplay::InteractionSystem::Interactable;
using Engine::GameObject;
using Engine::World::Kind;
using Engine::World::KindRegistry;

// Holds one authored object of any kind, made as its own class.
struct MadeObject final : Engine::Component {
    std::shared_ptr<void> made;
    const Kind* kind = nullptr;
};

std::string ShortName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The dynamic class of an authored object, read through the interface it is held as.
const std::type_info* DynamicType(const Kind& kind, const std::shared_ptr<void>& made) {
    using namespace Core::Gameplay;
    const std::type_info* found = nullptr;
    auto tryRole = [&]<class Role>(Role*) {
        const auto as = kind.roles.find(typeid(Role));
        if (!found && as != kind.roles.end())
            found = &typeid(*std::static_pointer_cast<Role>(as->second(made)));
    };
    tryRole(static_cast<Actions::IAction*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractionAction*>(nullptr));
    tryRole(static_cast<Conditions::ICondition*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractionFilter*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractorActiveCondition*>(nullptr));
    tryRole(static_cast<States::IStateHandler*>(nullptr));
    tryRole(static_cast<EventActionSystem::IEventHandlerProvider*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractableVisual*>(nullptr));
    return found;
}

class WorldKindsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registry = Gameplay::Location::World::MakeWorldKinds(
            Gameplay::Location::World::LocationActionEnvironments::MakeApp(
                Gameplay::GameplayFlow::CurrentSessionServices()));
        worldKinds = registry->Names();
        // The test's own holder: any authored kind, made through the loader.
        registry->Component<MadeObject>("MadeObject")
            .Setter("made", [this](MadeObject& holder, const Engine::JsonNode& value,
                                   Engine::World::LoadContext& context) {
                holder.kind = &registry->Find(value["kind"].As<std::string>());
                holder.made = context.Make(value,
                                           *holder.kind->type == typeid(Interactable::Action)
                                               ? std::type_index(typeid(Interactable::Action))
                                               : holder.kind->roles.begin()->first,
                                           holder.kind->name);
            });
        files = std::make_shared<Engine::World::WorldFiles>(registry, dir.Path());
    }

    std::vector<GameObject*> Load(const nlohmann::json& objects) {
        fs::create_directories(dir.Path() / "scenes");
        std::ofstream(dir.Path() / "scenes" / (std::to_string(++loads) + ".json"))
            << nlohmann::json{{"objects", objects}};
        return files->LoadScene(std::to_string(loads));
    }

    TestSupport::TempDir dir;
    std::shared_ptr<KindRegistry> registry;
    std::vector<std::string> worldKinds;
    std::shared_ptr<Engine::World::WorldFiles> files;
    int loads = 0;
};

TEST_F(WorldKindsTest, EveryRegisteredKindIsMadeFromItsNameAsItsOwnClass) {
    // One inactive object per kind (no component wakes: this is about making them).
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& name : worldKinds) {
        const Kind& kind = registry->Find(name);
        nlohmann::json description{{"kind", name}};
        objects.push_back(
            {{"name", name},
             {"active", false},
             {"components",
              {kind.IsComponent() ? description
                                  : nlohmann::json{{"kind", "MadeObject"}, {"made", description}}}}});
    }
    const auto made = Load(objects);
    ASSERT_EQ(made.size(), worldKinds.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(worldKinds[i]);
        const Kind& kind = registry->Find(worldKinds[i]);
        if (kind.IsComponent()) {
            bool found = false;
            for (auto* component : made[i]->GetComponents<Engine::Component>())
                found = found || typeid(*component) == *kind.type;
            EXPECT_TRUE(found) << "no " << Engine::TypeName(*kind.type) << " on the object";
            continue;
        }
        auto* holder = made[i]->GetComponent<MadeObject>();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->made, nullptr);
        // Plain records are held as themselves: there is no interface to read their class through.
        if (*kind.type == typeid(Interactable::Action) || *kind.type == typeid(Core::Effects::FogSettings) ||
            *kind.type == typeid(Core::Gameplay::Fields::BattlePositionContainer))
            continue;
        const auto* type = DynamicType(kind, holder->made);
        ASSERT_NE(type, nullptr) << "held as none of the world's interfaces";
        EXPECT_EQ(*type, *kind.type) << Engine::TypeName(*type);
    }
}

// A kind, fields of it, and where they must land (the component of that kind on the made object, or the
// authored object).
struct FieldCase {
    const char* kind;
    nlohmann::json fields;
    std::function<void(GameObject* object, void* made)> check;
    // Components of the referenced child "Point".
    nlohmann::json pointComponents = nlohmann::json::array();
};

template <class T>
T* As(GameObject* object, void* made) {
    if constexpr (std::is_base_of_v<Engine::Component, T>)
        return object->GetComponent<T>();
    else
        return static_cast<T*>(made);
}

TEST_F(WorldKindsTest, TheFieldsOfEachKindLandWhereTheyBelong) {
    using Core::Gameplay::InteractionSystem::InteractionNames;
    using Core::Gameplay::InteractionSystem::InteractionType;
    using Gameplay::Location::PointOfInterest::LocationPointOfInterest;
    using Gameplay::Location::PointOfInterest::LocationSpawnPointsContainer;
    using Gameplay::Location::World::LocationGround;
    using Gameplay::Location::World::LocationTriggers;
    using namespace Gameplay::Online::Actions;
    using Core::Gameplay::States::StateNames;
    const nlohmann::json point{{"ref", "point"}};
    const std::vector<FieldCase> cases = {
        {"BoxCollider",
         {{"center", {0, 1, 0}}, {"size", {1, 2, 3}}, {"isTrigger", true}},
         [](GameObject* o, void* m) {
             auto* box = As<Engine::BoxCollider>(o, m);
             EXPECT_FLOAT_EQ(box->Size().z, 3.0f);
             EXPECT_FLOAT_EQ(box->Center().y, 1.0f);
             EXPECT_TRUE(box->IsTrigger());
         }},
        {"SphereCollider",
         {{"radius", 2.5}, {"center", {1, 0, 0}}, {"isTrigger", true}},
         [](GameObject* o, void* m) {
             auto* sphere = As<Engine::SphereCollider>(o, m);
             EXPECT_FLOAT_EQ(sphere->Radius(), 2.5f);
             EXPECT_FLOAT_EQ(sphere->Center().x, 1.0f);
             EXPECT_TRUE(sphere->IsTrigger());
         }},
        {"Light",
         {{"intensity", 0.25}, {"color", {1, 0, 0, 1}}, {"cullingMask", 3}},
         [](GameObject* o, void* m) {
             auto* light = As<Engine::Light>(o, m);
             EXPECT_FLOAT_EQ(light->Intensity(), 0.25f);
             EXPECT_FLOAT_EQ(light->GetColor().g, 0.0f);
             EXPECT_EQ(light->CullingMask(), 3u);
         }},
        {"LODGroup",
         {{"lods", {0.3, 0.05}}, {"size", 3}, {"localReferencePoint", {0, 1, 0}}},
         [](GameObject* o, void* m) {
             auto* lods = As<Engine::LODGroup>(o, m);
             ASSERT_EQ(lods->GetLODs().size(), 2u);
             EXPECT_FLOAT_EQ(lods->GetLODs()[1].screenRelativeTransitionHeight, 0.05f);
             EXPECT_FLOAT_EQ(lods->Size(), 3.0f);
         }},
        {"AudioEventSet",
         {{"events", {"step", "splash"}}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Engine::AudioEventSet>(o, m)->events, (std::vector<std::string>{"step", "splash"}));
         }},
        {"CameraImpostorsManager",
         {{"mainCamera", nullptr}, {"directionalLight", nullptr}, {"debugMode", true}, {"enabled", false}},
         [](GameObject* o, void* m) {
             auto* impostors = As<Engine::CameraImpostorsManager>(o, m);
             EXPECT_TRUE(impostors->debugMode);
             EXPECT_FALSE(impostors->Enabled());
         }},
        {"ImpostorLODGroup",
         {{"deltaCameraAngle", 4},
          {"useUpdateByTime", false},
          {"useDeltaLightAngle", false},
          {"minTextureResolution", 64},
          {"maxTextureResolution", 512},
          {"deltaDistance", 2}},
         [](GameObject* o, void* m) {
             auto* group = As<Engine::ImpostorLODGroup>(o, m);
             EXPECT_FLOAT_EQ(group->deltaCameraAngle, 4.0f);
             EXPECT_FALSE(group->useUpdateByTime);
             EXPECT_EQ(group->maxTextureResolution, Engine::ImpostorLODGroup::TextureResolution::_512);
         }},
        {"CompleteLocationAction",
         {{"_actor", nullptr}},
         [](GameObject* o, void* m) {
             EXPECT_FALSE(As<Gameplay::Location::Dialog::CompleteLocationAction>(o, m)->_actor);
         }},
        {"PlayerMusicZone",
         {{"_musicId", static_cast<int>(Core::Media::MusicId::CityAmbient01)}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Media::PlayerMusicZone>(o, m)->_musicId, Core::Media::MusicId::CityAmbient01);
         }},
        {"Interactable",
         {{"_type", "Battle"},
          {"_interactionActions",
           {{{"kind", "InteractableAction"},
             {"_id", "Deselect"},
             {"_actions", {{{"kind", "StopArcadeActiveGameAction"}}}}}}},
          {"_visual", {{"kind", "InteractableTemplateVisual"}}}},
         [](GameObject* o, void* m) {
             auto* interactable = As<Interactable>(o, m);
             EXPECT_EQ(interactable->_type, InteractionType::Battle);
             ASSERT_EQ(interactable->_interactionActions.size(), 1u);
             EXPECT_EQ(interactable->_interactionActions[0]->_id, InteractionNames::Deselect);
             ASSERT_EQ(interactable->_interactionActions[0]->_sequence->_actions.size(), 1u);
             EXPECT_NE(dynamic_cast<Gameplay::ArcadeGames::StopArcadeActiveGameAction*>(
                           interactable->_interactionActions[0]->_sequence->_actions[0].get()),
                       nullptr);
             EXPECT_NE(dynamic_cast<Core::Gameplay::InteractionSystem::InteractableTemplateVisual*>(
                           interactable->_visual.get()),
                       nullptr);
         }},
        {"InteractableAction",
         {{"_id", 11}, {"_filters", nlohmann::json::array()}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Interactable::Action>(o, m)->_id, InteractionNames::Battle);
         }},
        {"MoveToLocationAction",
         {{"m_locationId", "location2_00"},
          {"m_enterPointActorId", "gate"},
          {"m_loadingLocalizationKey", "k"}},
         [](GameObject* o, void* m) {
             auto* trip = As<MoveToLocationAction>(o, m);
             EXPECT_EQ(trip->m_locationId, "location2_00");
             EXPECT_EQ(trip->m_enterPointActorId, "gate");
             EXPECT_EQ(trip->m_loadingLocalizationKey, "k");
         }},
        {"MoveToTargetPointAction",
         {{"m_playerPosition", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<MoveToTargetPointAction>(o, m)->m_playerPosition->GetGameObject()->Name(), "Point");
         }},
        {"SetEnterPointAction",
         {{"m_enterPointActorId", "quay"}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<SetEnterPointAction>(o, m)->m_enterPointActorId, "quay");
         }},
        {"StartArcadeGameAction",
         {{"_arcadeGameType", "FlappyBat"}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Gameplay::ArcadeGames::StartArcadeGameAction>(o, m)->_arcadeGameType,
                       GameShared::User::Data::ArcadeGameType::FlappyBat);
         }},
        {"LocationSpawnPointsContainer",
         {{"_points", {point, point}}},
         [](GameObject* o, void* m) {
             auto* container = As<LocationSpawnPointsContainer>(o, m);
             ASSERT_EQ(container->_points.size(), 2u);
             EXPECT_EQ(container->_points[1]->GetGameObject()->Name(), "Point");
         }},
        {"LocationPointOfInterest",
         {{"_category", "Trash"}, {"_target", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<LocationPointOfInterest>(o, m)->_target->GetGameObject()->Name(), "Point");
         }},
        {"LocationGround",
         {{"halfSize", 5}, {"topOffset", 0.5}},
         [](GameObject* o, void* m) {
             EXPECT_FLOAT_EQ(As<LocationGround>(o, m)->halfSize, 5.0f);
             EXPECT_FLOAT_EQ(As<LocationGround>(o, m)->topOffset, 0.5f);
         }},
        {"LocationTriggers",
         {{"locationId", "location_arena"}},
         [](GameObject* o, void* m) { EXPECT_EQ(As<LocationTriggers>(o, m)->locationId, "location_arena"); }},
        {"InteractableTemplateVisual",
         {{"m_template", 7}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::InteractionSystem::InteractableTemplateVisual>(o, m)->m_template,
                       7);
         }},
        {"UnionInteractableTemplateVisual",
         {{"m_unionAvailableTemplate", 11}, {"m_unionUnavailableTemplate", 12}, {"m_networkPlayer", point}},
         [](GameObject* o, void* m) {
             auto* visual = As<Gameplay::Online::UnionInteractableTemplateVisual>(o, m);
             EXPECT_EQ(visual->AvailableTemplate(), 11);
             EXPECT_EQ(visual->UnavailableTemplate(), 12);
             ASSERT_NE(visual->Player(), nullptr);
             EXPECT_EQ(visual->Player()->GetGameObject()->Name(), "Point");
             // No record of his yet: the request is not offered.
             EXPECT_EQ(visual->GetTemplateIndex(), 12);
         },
         {{{"kind", "NetworkPlayer"}}}},
        {"FogSettings",
         {{"fogColor", {0.1, 0.2, 0.3, 1}}, {"fogDensity", 0.07}},
         [](GameObject* o, void* m) {
             auto* fog = As<Core::Effects::FogSettings>(o, m);
             EXPECT_FLOAT_EQ(fog->fogColor.g, 0.2f);
             EXPECT_FLOAT_EQ(fog->fogDensity, 0.07f);
         }},
        {"SetFogAction",
         {{"m_fogSettings", {{"kind", "FogSettings"}, {"fogDensity", 0.04}}}},
         [](GameObject* o, void* m) {
             auto* action = As<Core::Gameplay::Actions::Effects::SetFogAction>(o, m);
             ASSERT_TRUE(action->m_fogSettings);
             EXPECT_FLOAT_EQ(action->m_fogSettings->fogDensity, 0.04f);
         }},
        {"CameraFogZone",
         {{"_fogSettings", {{"kind", "FogSettings"}, {"fogColor", {1, 0, 0, 1}}, {"fogDensity", 0.3}}},
          {"_transitionTime", 0.25},
          {"_abortOnExit", true}},
         [](GameObject* o, void* m) {
             auto* zone = As<Core::Effects::CameraFogZone>(o, m);
             EXPECT_FLOAT_EQ(zone->_fogSettings.fogColor.r, 1.0f);
             EXPECT_FLOAT_EQ(zone->_fogSettings.fogDensity, 0.3f);
             EXPECT_FLOAT_EQ(zone->_transitionTime, 0.25f);
             EXPECT_TRUE(zone->_abortOnExit);
         }},
        {"CameraFogEffect",
         {{"_fogSettings", {{"kind", "FogSettings"}, {"fogDensity", 0.5}}}, {"_camera", nullptr}},
         [](GameObject* o, void* m) {
             auto* effect = As<Core::Effects::CameraFogEffect>(o, m);
             EXPECT_FLOAT_EQ(effect->_fogSettings.fogDensity, 0.5f);
             EXPECT_FALSE(effect->_camera);
         }},
        {"FogTimeline",
         {{"_fogColor", {0, 0, 1, 1}}, {"_fogDensity", 0.2}, {"_abortOnExit", false}},
         [](GameObject* o, void* m) {
             auto* timeline = As<Core::Effects::FogTimeline>(o, m);
             EXPECT_FLOAT_EQ(timeline->_fogColor.b, 1.0f);
             EXPECT_FLOAT_EQ(timeline->_fogDensity, 0.2f);
             EXPECT_FALSE(timeline->_abortOnExit);
         }},
        {"SFXFireAction",
         {{"m_sound", static_cast<int>(Core::Media::SoundId::SenseAppear)},
          {"lockedToTransform", false},
          {"m_source", point}},
         [](GameObject* o, void* m) {
             auto* sound = As<Core::Gameplay::Actions::Effects::SFXFireAction>(o, m);
             EXPECT_EQ(sound->m_sound, Core::Media::SoundId::SenseAppear);
             EXPECT_FALSE(sound->lockedToTransform);
             EXPECT_EQ(sound->m_source->GetGameObject()->Name(), "Point");
         }},
        {"EnableGameObjectAction",
         {{"m_gameObject", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::Actions::EnableGameObjectAction>(o, m)->m_gameObject->Name(),
                       "Point");
         }},
        {"DisableGameObjectAction",
         {{"m_gameObject", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::Actions::DisableGameObjectAction>(o, m)->m_gameObject->Name(),
                       "Point");
         }},
        {"ActorLocalChanger",
         {{"_actionRate", 4}, {"_actions", {{{"kind", "LogAction"}}, {{"kind", "SFXFireAction"}}}}},
         [](GameObject* o, void* m) {
             auto* changer = As<Core::Gameplay::ActorSystem::ActorLocalChanger>(o, m);
             EXPECT_FLOAT_EQ(changer->_actionRate, 4.0f);
             ASSERT_EQ(changer->_sequence->_actions.size(), 2u);
             EXPECT_NE(dynamic_cast<Core::Gameplay::Actions::Effects::SFXFireAction*>(
                           changer->_sequence->_actions[1].get()),
                       nullptr);
         }},
        {"ActorLocalChangerOnEnable",
         {{"_actions", {{{"kind", "LogAction"}}}}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(
                 As<Core::Gameplay::ActorSystem::ActorLocalChangerOnEnable>(o, m)->_sequence->_actions.size(),
                 1u);
         }},
        {"ActorStateInteractionFilter",
         {{"_allowWithoutActor", true}, {"_states", {"Main", "Dead"}}},
         [](GameObject* o, void* m) {
             auto* filter = As<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>(o, m);
             EXPECT_TRUE(filter->_allowWithoutActor);
             EXPECT_EQ(filter->_states, (std::vector<StateNames>{StateNames::Main, StateNames::Dead}));
         }},
        {"InteractorStateInteractionFilter",
         {{"_states", {"Pursuit"}}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::InteractionSystem::InteractorStateInteractionFilter>(o, m)->_states,
                       (std::vector<StateNames>{StateNames::Pursuit}));
         }},
        {"Interactor",
         {{"_filters", {{{"kind", "InteractorStateInteractionFilter"}, {"_states", {"Main"}}}}},
          {"_activeConditions", {{{"kind", "IsPlayerAllive"}}, {{"kind", "IsGameOnMainUiFlow"}}}},
          {"_checkObstacles", true},
          {"_trigger", nullptr}},
         [](GameObject* o, void* m) {
             auto* interactor = As<Core::Gameplay::InteractionSystem::Interactor>(o, m);
             EXPECT_EQ(interactor->_filters.size(), 1u);
             ASSERT_EQ(interactor->_activeConditions.size(), 2u);
             EXPECT_NE(dynamic_cast<Core::Gameplay::InteractionSystem::IsGameOnMainUiFlow*>(
                           interactor->_activeConditions[1].get()),
                       nullptr);
             EXPECT_TRUE(interactor->_checkObstacles);
         }},
        {"GlobalTintComp",
         {{"Tint", {0.5, 0.5, 0.5, 1}}, {"Add", {0.1, 0, 0, 1}}},
         [](GameObject* o, void* m) {
             auto* tint = As<Rendering::GlobalTintComp>(o, m);
             EXPECT_FLOAT_EQ(tint->Tint.g, 0.5f);
             EXPECT_FLOAT_EQ(tint->Add.r, 0.1f);
         }},
        {"NearCamFadeSettingsComp",
         {{"minDistance", 0.3}, {"fadeSize", 1.5}},
         [](GameObject* o, void* m) {
             auto* fade = As<Rendering::NearCamFadeSettingsComp>(o, m);
             EXPECT_FLOAT_EQ(fade->minDistance, 0.3f);
             EXPECT_FLOAT_EQ(fade->fadeSize, 1.5f);
         }},
        {"DitherSettingsComp",
         {{"ditherTex", "textures/dither_bayer4.png"}},
         [](GameObject* o, void* m) {
             const auto& texture = As<Rendering::DitherSettingsComp>(o, m)->ditherTex;
             ASSERT_NE(texture, nullptr);
             EXPECT_EQ(texture->Width(), 4);
             EXPECT_EQ(texture->Height(), 4);
         }},
        {"RivuruvVisionComp",
         {{"minDistance", 1},
          {"fadeSize", 12},
          {"prePow", 2},
          {"postPow", 3},
          {"doOnAwake", false},
          {"doOnEnable", false},
          {"doOnUpdate", true},
          {"disableVisionOnDisable", true}},
         [](GameObject* o, void* m) {
             auto* vision = As<Rendering::RivuruvVisionComp>(o, m);
             EXPECT_FLOAT_EQ(vision->minDistance, 1.0f);
             EXPECT_FLOAT_EQ(vision->fadeSize, 12.0f);
             EXPECT_EQ(vision->prePow, 2);
             EXPECT_EQ(vision->postPow, 3);
             EXPECT_FALSE(vision->doOnAwake);
             EXPECT_FALSE(vision->doOnEnable);
             EXPECT_TRUE(vision->doOnUpdate);
             EXPECT_TRUE(vision->disableVisionOnDisable);
         }},
        {"BattlePositionContainer",
         {{"battleTransform", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::Fields::BattlePositionContainer>(o, m)
                           ->battleTransform->GetGameObject()
                           ->Name(),
                       "Point");
         }},
        {"LocationBattlePositionContainer",
         {{"positions", {{{"kind", "BattlePositionContainer"}, {"battleTransform", point}}}}},
         [](GameObject* o, void* m) {
             auto* container = As<Core::Gameplay::Fields::LocationBattlePositionContainer>(o, m);
             ASSERT_EQ(container->positions.size(), 1u);
             EXPECT_EQ(container->positions[0]->battleTransform->GetGameObject()->Name(), "Point");
         }},
        {"Taggable",
         {{"_tagStates", {{{"tag", static_cast<int>(Core::Gameplay::TagNames::Blood)}, {"active", false}}}},
          {"_tagActions",
           {{{"_tagName", static_cast<int>(Core::Gameplay::TagNames::Danger)},
             {"_addActions", {{{"kind", "EnableGameObjectAction"}, {"m_gameObject", point}}}},
             {"_removeActions", {{{"kind", "LogAction"}}, {{"kind", "LogAction"}}}}}}}},
         [](GameObject* o, void* m) {
             auto* taggable = As<Gameplay::Taggable::Taggable>(o, m);
             ASSERT_EQ(taggable->_tagStates.size(), 1u);
             EXPECT_EQ(taggable->_tagStates[0].tag, Core::Gameplay::TagNames::Blood);
             EXPECT_FALSE(taggable->_tagStates[0].active);
             ASSERT_EQ(taggable->_tagActions.size(), 1u);
             const auto& action = taggable->_tagActions[0];
             EXPECT_EQ(action._tagName, Core::Gameplay::TagNames::Danger);
             ASSERT_EQ(action._addActions->_actions.size(), 1u);
             EXPECT_EQ(std::static_pointer_cast<Core::Gameplay::Actions::EnableGameObjectAction>(
                           action._addActions->_actions[0])
                           ->m_gameObject->Name(),
                       "Point");
             EXPECT_EQ(action._removeActions->_actions.size(), 2u);
         }},
        {"TagAddAction",
         {{"_taggable", nullptr}, {"_tagName", static_cast<int>(Core::Gameplay::TagNames::Danger)}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::InteractionSystem::Actions::TagAddAction>(o, m)->_tagName,
                       Core::Gameplay::TagNames::Danger);
         }},
        {"TagRemoveAction",
         {{"_taggable", nullptr}, {"_tagName", static_cast<int>(Core::Gameplay::TagNames::Blood)}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::InteractionSystem::Actions::TagRemoveAction>(o, m)->_tagName,
                       Core::Gameplay::TagNames::Blood);
         }},
        {"EventHandleRepeater",
         {{"m_handler", {{"kind", "MonoEventHandlerReference"}, {"m_handler", {{"ref", "/Made"}}}}},
          {"logEvents", true}},
         [](GameObject* o, void* m) {
             // Relayed to the handler the reference names: here the repeater itself.
             auto* relay = As<Core::Gameplay::EventActionSystem::EventHandleRepeater>(o, m);
             ASSERT_TRUE(relay->m_handler);
             EXPECT_EQ(relay->m_handler->GetHandler(nullptr), relay);
             EXPECT_TRUE(relay->logEvents);
         }},
        {"MonoEventHandlerReference",
         {{"m_handler", nullptr}},
         [](GameObject* o, void* m) {
             EXPECT_FALSE(As<Core::Gameplay::EventActionSystem::MonoEventHandlerReference>(o, m)->m_handler);
         }},
        {"PauseAnimatorOnLOD",
         {{"_animator", nullptr}, {"_lodGroup", nullptr}, {"_animateMaxLodIndex", 1}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Rendering::PauseAnimatorOnLOD>(o, m)->_animateMaxLodIndex, 1);
         }},
    };
    std::set<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        covered.insert(c.kind);
        const Kind& kind = registry->Find(c.kind);
        nlohmann::json description = c.fields;
        description["kind"] = c.kind;
        if (!kind.IsComponent()) description = {{"kind", "MadeObject"}, {"made", description}};
        const auto made =
            Load({{{"name", "Made"},
                   {"active", false},
                   {"components", {description}},
                   {"children", {{{"name", "Point"}, {"id", "point"}, {"components", c.pointComponents}}}}}});
        ASSERT_EQ(made.size(), 1u);
        void* object = nullptr;
        if (!kind.IsComponent()) {
            auto* holder = made[0]->GetComponent<MadeObject>();
            object = kind.target(holder->made.get());
        }
        c.check(made[0], object);
        Engine::Object::DestroyImmediate(made[0]);
    }
    // A kind that reads fields has its case above.
    for (const auto& name : worldKinds)
        if (!registry->Find(name).fields.empty())
            EXPECT_TRUE(covered.contains(name)) << name << " has no case";
}

// The classes of src/ that derive from a world base type, by their own name, with the file they are in.
std::multimap<std::string, std::string> WorldClassesOfSources() {
    static const std::set<std::string> roots{"Component",          "IAction",
                                             "IInteractionAction", "ICondition",
                                             "IInteractionFilter", "IInteractorActiveCondition",
                                             "IStateHandler",      "IEventHandlerProvider",
                                             "IInteractableVisual"};
    // Found by a header of its own: the build folder has a src of its own too, without headers.
    const fs::path src =
        ConfigRootJson::FindInCheckout("src/Engine/GameObject.h").parent_path().parent_path();
    std::map<std::string, std::set<std::string>> bases;
    std::multimap<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        // The text without comments, on one line.
        std::ifstream in(entry.path());
        std::string code;
        for (std::string line; std::getline(in, line);) code += line.substr(0, line.find("//")) + ' ';
        for (const std::string keyword : {"class ", "struct "}) {
            for (auto at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_'))
                    continue;
                std::istringstream rest(code.substr(at + keyword.size(), 400));
                std::string name, next;
                rest >> name >> next;
                if (next == "final") rest >> next;
                if (next != ":" && !(next.starts_with(':') && !next.starts_with("::"))) continue;
                std::string list = code.substr(at, 400);
                list = list.substr(list.find(':', keyword.size() + name.size()) + 1);
                list = list.substr(0, list.find_first_of("{;"));
                // Template arguments out, then each base's last name.
                std::string flat;
                int depth = 0;
                for (char c : list) {
                    depth += c == '<' ? 1 : c == '>' ? -1 : 0;
                    if (depth == 0 && c != '>') flat += c;
                }
                std::istringstream parts(flat);
                for (std::string base; std::getline(parts, base, ',');) {
                    std::istringstream words(base);
                    std::string word, last;
                    while (words >> word) last = word;
                    const auto colon = last.rfind("::");
                    if (!last.empty())
                        bases[name].insert(colon == std::string::npos ? last : last.substr(colon + 2));
                }
                files.emplace(name, fs::relative(entry.path(), src).generic_string());
            }
        }
    }
    std::map<std::string, bool> memo;
    std::function<bool(const std::string&, int)> reaches = [&](const std::string& name, int depth) {
        if (roots.contains(name)) return true;
        if (depth > 32 || !bases.contains(name)) return false;
        if (const auto it = memo.find(name); it != memo.end()) return it->second;
        bool found = false;
        for (const auto& base : bases[name]) found = found || reaches(base, depth + 1);
        return memo[name] = found;
    };
    std::multimap<std::string, std::string> world;
    for (const auto& [name, file] : files)
        if (!roots.contains(name) && reaches(name, 0)) world.emplace(name, file);
    return world;
}

// What is made by code and never from world files, and why: a class by its name, or every class of a folder.
struct CodeOnly {
    const char* match;
    const char* reason;
};

const std::vector<CodeOnly>& CodeOnlyClasses() {
    static const std::vector<CodeOnly> list = {
        {"Transform", "every object has one, made with it"},
        {"App", "the application's root object, made by the program at start"},
        {"RoomUpdater", "made by the rooms service with the joined room's actors"},
        {"ShowDialogAction", "needs the dialog environment, which the talkers' placement hands it"},
        // Abstract bases: only the classes derived from them are made.
        {"Collider", "abstract base"},
        {"Renderer", "abstract base"},
        {"ActionBase", "abstract base"},
        {"InteractionActionBase", "abstract base"},
        {"TargetInteractionActionBase", "abstract base"},
        {"LocationGameplayActionBase", "abstract base"},
        {"RewardInteractionActionBase", "abstract base"},
        {"OnlineRoomActivityAction", "abstract base"},
        {"OnlineInteractionAction", "abstract base"},
        {"PursuingTargetActionBase", "abstract base"},
        {"TagInteractionActionBase", "abstract base"},
        {"TemplateVisualBase", "abstract base"},
        {"BaseAsyncMovementStateHandler", "abstract base"},
        {"PlayerTriggerVolume", "abstract base"},
        {"MonoEventHandler", "abstract base"},
        {"CachingEventHandlerProvider", "abstract base"},
        {"ActorVisualBase", "abstract base"},
        {"SingletonCrossScene", "template base"},
        {"ValuesPresetHandler", "template base"},
        {"ColorChanger", "abstract base"},
        {"TagAction", "abstract base"},
        {"TutorialAction", "abstract base"},
        {"CameraZoomActionBase", "abstract base"},
        {"GameControlsActionBase", "abstract base"},
        {"StagingActionBase", "abstract base"},
        {"DissolvedBase", "abstract base"},
        {"ImpostorsSetupPiece", "abstract base"},
        // The scan goes by class names: these share a base's name with a scene class and are none.
        {"ObservableInt", "an observed value (its base shares the observation component's name)"},
        // Screens and their parts are built in code, one factory per screen id in the view catalogue.
        {"*/UI/", "screen parts, built by the screens that show them"},
        {"UI/", "the screen framework's parts, built by the view catalogue"},
        {"Engine/UI/", "the canvas and its widgets, built by the screens"},
        {"Meta/", "login and account screens, built by the view catalogue"},
        {"Gameplay/Lobby/", "lobby screens and their drawers, built by the view catalogue"},
        {"Gameplay/Online/Chat/", "chat screens, built by the view catalogue"},
        {"Gameplay/Battle/Chat/", "the battle chat, built by the battle screen"},
        {"Gameplay/NewBattle/", "the battle screen and its characters' views, built by the battle screen"},
        {"Gameplay/Customization/", "the customization screens and the character models, built in code"},
        {"Gameplay/Items/View/", "reward views, built by the screens that show them"},
        {"Gameplay/Lootboxes/", "lootbox screens, built by the view catalogue"},
        {"Gameplay/ShopWindow/", "shop window screens, built by the view catalogue"},
        {"Gameplay/Wallet/", "wallet screens, built by the view catalogue"},
        {"Gameplay/BloodVisuals/", "the blood-flow animation of reward screens"},
        // Developer tools, made by the developer commands.
        {"*/Dev/", "developer tools, made by the developer commands"},
        {"Gameplay/Develop/", "developer widgets, made by the developer commands"},
        {"Gameplay/TestBattle/", "the test battle program's own objects"},
        {"Core/Tools/", "the on-screen log of developer builds"},
        {"Network/", "wire records (names shared with scene classes)"},
    };
    return list;
}

// A folder entry ("A/B/") covers the files under it; "*/B/" covers the files under any folder B.
bool Matches(const std::string& match, const std::string& name, const std::string& file) {
    if (!match.ends_with('/')) return name == match;
    if (match.starts_with("*/")) return file.find(match.substr(1)) != std::string::npos;
    return file.starts_with(match);
}

TEST_F(WorldKindsTest, EveryWorldClassOfTheSourcesIsRegisteredOrMadeByCodeOnly) {
    // How many registered kinds make a class of each name (two classes may share one).
    std::map<std::string, int> registered;
    for (const auto& name : worldKinds) ++registered[ShortName(Engine::TypeName(*registry->Find(name).type))];
    std::map<std::string, int> found;
    std::vector<std::string> missing;
    for (const auto& [name, file] : WorldClassesOfSources()) {
        bool codeOnly = false;
        for (const auto& entry : CodeOnlyClasses()) {
            const std::string match = entry.match;
            codeOnly = codeOnly || Matches(match, name, file);
        }
        if (codeOnly) continue;
        if (++found[name] > registered[name]) missing.push_back(name + " (" + file + ")");
    }
    std::ostringstream list;
    for (const auto& entry : missing) list << "\n  " << entry;
    EXPECT_TRUE(missing.empty()) << "neither registered nor made by code only:" << list.str();
    // A code-only entry names a class or folder that still exists.
    const auto classes = WorldClassesOfSources();
    for (const auto& entry : CodeOnlyClasses()) {
        const std::string match = entry.match;
        const bool exists = std::any_of(classes.begin(), classes.end(),
                                        [&](const auto& c) { return Matches(match, c.first, c.second); });
        EXPECT_TRUE(exists) << match << " (" << entry.reason << ") is no class of the sources";
    }
}

}  // namespace
}  // namespace CoreTests
