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

#include "Core/Animation/Ragdoll.h"
#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/EffectsController.h"
#include "Core/Effects/FogZones.h"
#include "Core/Effects/VisualEffects.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/Actions/CharacterActions.h"
#include "Core/Gameplay/Actions/Effects/EffectActions.h"
#include "Core/Gameplay/Actions/Effects/SFXFireAction.h"
#include "Core/Gameplay/Actions/IAction.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/ActorChangers/RandomIdleAnimationBehaviour.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorLocalChanger.h"
#include "Core/Gameplay/Conditions/ICondition.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/IEventHandlerProvider.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/Impact/Impactor.h"
#include "Core/Gameplay/Impact/RaycastPositioner.h"
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Gameplay/InteractionSystem/Actions/TagInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/IInteractableVisual.h"
#include "Core/Gameplay/InteractionSystem/IInteractionFilter.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Core/Gameplay/States/IStateHandler.h"
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StateHandlers.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Core/Media/PlayerMusicZone.h"
#include "Engine/Animator.h"
#include "Engine/AssetData.h"
#include "Engine/Audio.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Impostors.h"
#include "Engine/LODGroup.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Renderer.h"
#include "Engine/Rigidbody.h"
#include "Engine/Texture.h"
#include "Engine/Timeline.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "Engine/VirtualCamera.h"
#include "Engine/World/KindFields.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/ArcadeGames/InteractionActions/ArcadeGameActions.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/EquipmentSlotView.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Facilities/Interaction/FacilityInteractableTemplateVisual.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/InteractionActions/Analitics/AnaliticsActions.h"
#include "Gameplay/InteractionActions/CameraZoomActions.h"
#include "Gameplay/InteractionActions/Dialogs/CinematicActions.h"
#include "Gameplay/InteractionActions/Dialogs/TutorialStepActions.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"
#include "Gameplay/Location/Dialog/Interaction/ShowDialogAction.h"
#include "Gameplay/Location/Effects/StoneyFX.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Taggable/Taggable.h"
#include "Rendering/ClothesShadingComponents.h"
#include "Rendering/GlobalShadingComponents.h"
#include "Rendering/ImpostorComponents.h"
#include "Rendering/PauseAnimatorOnLOD.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "Utils/ValueChangers/LightColorChanger.h"
#include "Utils/ValueChangers/LightIntensityChanger.h"

namespace CoreTests {
namespace {

namespace fs = std::filesystem;
using Core::Gameplay::InteractionSystem::Interactable;
using Engine::GameObject;
using Engine::World::Kind;
using Engine::World::KindRegistry;

// Holds one authored object of any kind, made as its own class.
struct MadeObject final : Engine::Component {
    // Holds the object without its type, so nothing can be called on it directly. The tests reach
    // it through the kind beside it, whose role casts and target function know how to read this
    // pointer.
    std::shared_ptr<void> made;
    // Points into the test's registry, not to a copy, and is set before the object is made because
    // the setter reads the kind's type and roles from it.
    const Kind* kind = nullptr;
};

// Gives the part after the last dot, so "A.B.C" becomes "C", and a name without a dot is returned
// whole. The scan of the headers knows classes by this short name only, which is why the
// registered types are cut down to it before the two are compared.
std::string ShortName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The dynamic class of an authored object, read through the interface it is held as.
const std::type_info* DynamicType(const Kind& kind, const std::shared_ptr<void>& made) {
    using namespace Core::Gameplay;
    // Stays null until a role fits, and null is also the answer when none does. A new interface
    // that authored objects are held as has to be added to the calls below, or its kinds fail in
    // the test as held by none of the world's interfaces.
    const std::type_info* found = nullptr;
    // The argument is a null pointer that is never read; it only tells the template which
    // interface to try.
    auto tryRole = [&]<class Role>(Role*) {
        // The roles map an interface to a cast from the untyped pointer. The cast stored there has
        // to run before the static_pointer_cast, since the interface may lie at another address
        // within the object. Reading typeid through the resulting reference then gives the class
        // the object was made as, not the interface.
        const auto as = kind.roles.find(typeid(Role));
        if (!found && as != kind.roles.end())
            found = &typeid(*std::static_pointer_cast<Role>(as->second(made)));
    };
    // The order of these calls doesn't change the answer: for an object with several roles, typeid
    // gives the same most derived class through each of them. The first one that fits is kept and
    // the later ones do nothing.
    tryRole(static_cast<Actions::IAction*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractionAction*>(nullptr));
    tryRole(static_cast<Conditions::ICondition*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractionFilter*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractorActiveCondition*>(nullptr));
    tryRole(static_cast<States::IStateHandler*>(nullptr));
    tryRole(static_cast<EventActionSystem::IEventHandlerProvider*>(nullptr));
    tryRole(static_cast<InteractionSystem::IInteractableVisual*>(nullptr));
    tryRole(static_cast<States::IStatesController*>(nullptr));
    tryRole(static_cast<States::IState*>(nullptr));
    tryRole(static_cast<ObservationSystem::IViewPoint*>(nullptr));
    tryRole(static_cast<ObservationSystem::IFieldOfView*>(nullptr));
    tryRole(static_cast<ObservationSystem::IRaycastField*>(nullptr));
    tryRole(static_cast<Fields::ITargetPoint*>(nullptr));
    tryRole(static_cast<Fields::IItemsValue*>(nullptr));
    tryRole(static_cast<Fields::ICharacterStatsValue*>(nullptr));
    tryRole(static_cast<Fields::IBattlePositionValue*>(nullptr));
    tryRole(static_cast<Core::Effects::IEffectsController*>(nullptr));
    return found;
}

class WorldKindsTest : public EngineFixture {
protected:
    // The base fixture comes first, as the kinds are built over the current session services. The
    // registry is made anew for each test, so the extra kind registered below doesn't carry over
    // from one test to the next.
    void SetUp() override {
        EngineFixture::SetUp();
        registry = Gameplay::Location::World::MakeWorldKinds(
            Gameplay::Location::World::LocationActionEnvironments::MakeApp(
                Gameplay::GameplayFlow::CurrentSessionServices()));
        // Taken before the test's own holder is registered. The tests walk this list, so the
        // holder is neither made as a kind of the world nor asked for a case of its fields.
        worldKinds = registry->Names();
        // The test's own holder: any authored kind, made through the loader.
        registry->Component<MadeObject>("MadeObject")
            .Setter("made", [this](MadeObject& holder, const Engine::JsonNode& value,
                                   Engine::World::LoadContext& context) {
                // The description names its own kind, and that name decides how it is made. The
                // kind is stored in the holder first because the call below reads it from there.
                holder.kind = &registry->Find(value["kind"].As<std::string>());
                // The loader has to be told as what the object is wanted. An interaction's action
                // is asked for as its own class; other kinds are asked for by the first of their
                // roles, so a kind that is no component needs at least one role to be made through
                // this holder.
                holder.made = context.Make(value,
                                           *holder.kind->type == typeid(Interactable::Action)
                                               ? std::type_index(typeid(Interactable::Action))
                                               : holder.kind->roles.begin()->first,
                                           holder.kind->name);
            });
        // Built last, over the registry that already knows the holder and over the temporary
        // directory, so scenes may use both the world's kinds and the test's own.
        files = std::make_shared<Engine::World::WorldFiles>(registry, dir.Path());
    }

    // Writes the objects as a scene file and loads it by the file's name, so the tests go through
    // the same reading of JSON text as a world file. The number in the name rises with each call:
    // the first scene is "1", the next "2", and no call meets the file of an earlier one.
    std::vector<GameObject*> Load(const nlohmann::json& objects) {
        fs::create_directories(dir.Path() / "scenes");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadScene opens the file. A named stream would still be open at that point and
        // might hold back part of the text.
        std::ofstream(dir.Path() / "scenes" / (std::to_string(++loads) + ".json"))
            << nlohmann::json{{"objects", objects}};
        return files->LoadScene(std::to_string(loads));
    }

    // Declared first and therefore destroyed last: the world files and the registry go before the
    // directory they were set up with.
    TestSupport::TempDir dir;
    std::shared_ptr<KindRegistry> registry;
    std::vector<std::string> worldKinds;
    std::shared_ptr<Engine::World::WorldFiles> files;
    // Counted up before use, so after the file is written it still holds the number of that file,
    // and the load below asks for the same name.
    int loads = 0;
};

TEST_F(WorldKindsTest, EveryRegisteredKindIsMadeFromItsNameAsItsOwnClass) {
    // One inactive object per kind (no component wakes: this is about making them).
    nlohmann::json objects = nlohmann::json::array();
    // Builds one object per kind, in the order of the list. A component stands on the object
    // directly; an authored object can't, so its description is wrapped as the made field of the
    // holder component.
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
    // Everything is loaded as one scene, so a single kind that can't be made fails the whole load.
    // The trace that names the kind starts only in the loop below.
    const auto made = Load(objects);
    // The loop below pairs names and objects by index, which holds only if each description gave
    // exactly one object. A differing count ends the test before the names could slip against the
    // objects.
    ASSERT_EQ(made.size(), worldKinds.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(worldKinds[i]);
        const Kind& kind = registry->Find(worldKinds[i]);
        if (kind.IsComponent()) {
            bool found = false;
            // The components are compared by their exact dynamic class. Asking GetComponent for
            // the type would also accept a class derived from it, and that would hide a kind that
            // makes the wrong one.
            for (auto* component : made[i]->GetComponents<Engine::Component>())
                found = found || typeid(*component) == *kind.type;
            EXPECT_TRUE(found) << "no " << Engine::TypeName(*kind.type) << " on the object";
            continue;
        }
        // From here on the kind is an authored object, so it sits in the holder. Both the holder
        // and what it holds are checked, as the reads below dereference them.
        auto* holder = made[i]->GetComponent<MadeObject>();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->made, nullptr);
        // Plain records are held as themselves: there is no interface to read their class through.
        if (*kind.type == typeid(Interactable::Action) || *kind.type == typeid(Core::Effects::FogSettings) ||
            *kind.type == typeid(Core::Gameplay::Fields::BattlePositionContainer))
            continue;
        // Null means that the object has none of the interfaces DynamicType tries, which is a
        // different failure from having the wrong class. The two are told apart here, the first
        // ending the test.
        const auto* type = DynamicType(kind, holder->made);
        ASSERT_NE(type, nullptr) << "held as none of the world's interfaces";
        EXPECT_EQ(*type, *kind.type) << Engine::TypeName(*type);
    }
}

// A kind, fields of it, and where they must land (the component of that kind on the made object, or the
// authored object).
struct FieldCase {
    // The registered name. It may occur in more than one case, as it does for the kinds whose
    // fields can be written in two forms, such as an Animator with its parameters in place or with
    // a controller file.
    const char* kind;
    // Written without the kind, which the loop adds, so a row shows only the fields under test.
    nlohmann::json fields;
    // Gets the loaded root object and, for an authored object, the pointer to it. For a component
    // the second argument is null, and the check finds the component on the object instead; As
    // hides this difference from the rows.
    std::function<void(GameObject* object, void* made)> check;
    // Components of the referenced child "Point".
    nlohmann::json pointComponents = nlohmann::json::array();
};

// The Actor and the virtual camera of the child "Point".
Core::Gameplay::ActorSystem::Actor* PointActor(GameObject* object) {
    // Walks from the root by the child's name, independently of the loader's references, so that
    // comparing a field with this result proves which object the reference led to and not merely
    // that it was set.
    return object->GetTransform()
        ->Find("Point")
        ->GetGameObject()
        ->GetComponent<Core::Gameplay::ActorSystem::Actor>();
}
Engine::VirtualCamera* PointCamera(GameObject* object) {
    // The same walk for cases whose field is a virtual camera; the case has to put one on the
    // child.
    return object->GetTransform()->Find("Point")->GetGameObject()->GetComponent<Engine::VirtualCamera>();
}

// Gives a check its object as the class it expects, from whichever of the two arguments applies.
// The choice is made at compile time by whether the class is a component, so no check has to know
// how its kind was loaded.
template <class T>
T* As(GameObject* object, void* made) {
    // The cast in the second branch can't be verified at run time: it is right only if the pointer
    // is to exactly this class. The loop sees to that by passing the pointer through the kind's
    // target function, and the row by naming the class that its kind makes.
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
    // References go by the id, "point" in small letters, while the checks read the object's name,
    // "Point". A check that finds the name has therefore seen the reference resolved and not just
    // the text copied.
    const nlohmann::json point{{"ref", "point"}};
    // A row is the kind, its fields, the check and, if needed, the components of the child. The
    // values within a row mostly differ from one another, so a value that landed in a neighbouring
    // field shows up.
    const std::vector<FieldCase> cases = {
        {"BoxCollider",
         {{"center", {0, 1, 0}}, {"size", {1, 2, 3}}, {"isTrigger", true}},
         [](GameObject* o, void* m) {
             // The size is {1, 2, 3} and the check reads z, so 3 comes out only if the three
             // numbers are taken in the order x, y, z.
             auto* box = As<Engine::BoxCollider>(o, m);
             EXPECT_FLOAT_EQ(box->Size().z, 3.0f);
             EXPECT_FLOAT_EQ(box->Center().y, 1.0f);
             EXPECT_TRUE(box->IsTrigger());
         }},
        {"SphereCollider",
         {{"radius", 2.5}, {"center", {1, 0, 0}}, {"isTrigger", true}},
         [](GameObject* o, void* m) {
             // A radius with a fraction, and a centre with a value on x alone, where the box above
             // has its own on y.
             auto* sphere = As<Engine::SphereCollider>(o, m);
             EXPECT_FLOAT_EQ(sphere->Radius(), 2.5f);
             EXPECT_FLOAT_EQ(sphere->Center().x, 1.0f);
             EXPECT_TRUE(sphere->IsTrigger());
         }},
        {"Light",
         {{"intensity", 0.25}, {"color", {1, 0, 0, 1}}, {"cullingMask", 3}, {"enabled", false}},
         [](GameObject* o, void* m) {
             auto* light = As<Engine::Light>(o, m);
             // The enabled flag is a field like the others in the description, so a component can
             // be loaded switched off.
             EXPECT_FALSE(light->Enabled());
             EXPECT_FLOAT_EQ(light->Intensity(), 0.25f);
             EXPECT_FLOAT_EQ(light->GetColor().g, 0.0f);
             EXPECT_EQ(light->CullingMask(), 3u);
         }},
        {"LODGroup",
         {{"lods", {0.3, 0.05}}, {"size", 3}, {"localReferencePoint", {0, 1, 0}}},
         [](GameObject* o, void* m) {
             auto* lods = As<Engine::LODGroup>(o, m);
             // The list is written as bare heights, one for each level. The count is asserted
             // first because the next line reads the second level, which takes the second height,
             // 0.05.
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
             // The two references are null in the description and must be accepted as such. The
             // flags are set to opposite values, so the one can't be mistaken for the other.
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
             // The file gives the resolution as the number 512 and the field is an enum, so this
             // checks that the number is turned into the enumerator of that size.
             EXPECT_EQ(group->maxTextureResolution, Engine::ImpostorLODGroup::TextureResolution::_512);
         }},
        {"CompleteLocationAction",
         {{"_actor", nullptr}, {"_stayOnLocation", true}},
         [](GameObject* o, void* m) {
             // A reference written as null loads and leaves the field empty, and the field after
             // it is still read.
             EXPECT_FALSE(As<Gameplay::Location::Dialog::CompleteLocationAction>(o, m)->_actor);
             EXPECT_TRUE(As<Gameplay::Location::Dialog::CompleteLocationAction>(o, m)->_stayOnLocation);
         }},
        {"PlayerMusicZone",
         {{"_musicId", static_cast<int>(Core::Media::MusicId::CityAmbient01)}},
         [](GameObject* o, void* m) {
             // The id is written as the number of the enumerator, taken from the enum by a cast.
             // The case thus keeps working if the enum's values are changed.
             EXPECT_EQ(As<Core::Media::PlayerMusicZone>(o, m)->_musicId, Core::Media::MusicId::CityAmbient01);
         }},
        {"Interactable",
         {{"_type", "Battle"},
          {"_interactionActions",
           {{{"kind", "InteractableAction"},
             {"_id", "Deselect"},
             {"_actions", {{{"kind", "StopArcadeActiveGameAction"}}}}}}},
          {"_visual", {{"kind", "InteractableTemplateVisual"}}},
          {"_actor", point}},
         [](GameObject* o, void* m) {
             // The case goes several levels deep: the interactable holds an action, the action
             // holds a sequence, and the sequence holds an action of a kind of its own. Each size
             // is asserted before the element is read, so a failure stops at the level where the
             // list went wrong.
             auto* interactable = As<Interactable>(o, m);
             EXPECT_EQ(interactable->_type, InteractionType::Battle);
             EXPECT_NE(interactable->Actor(), nullptr);
             ASSERT_EQ(interactable->_interactionActions.size(), 1u);
             EXPECT_EQ(interactable->_interactionActions[0]->_id, InteractionNames::Deselect);
             // The file has no word for the sequence: the list is written as _actions on the
             // interaction's action and lands inside the sequence object that the action owns.
             ASSERT_EQ(interactable->_interactionActions[0]->_sequence->_actions.size(), 1u);
             // The cast asks for the concrete class behind the interface, so it fails both for an
             // empty entry and for one made as another kind.
             EXPECT_NE(dynamic_cast<Gameplay::ArcadeGames::StopArcadeActiveGameAction*>(
                           interactable->_interactionActions[0]->_sequence->_actions[0].get()),
                       nullptr);
             EXPECT_NE(dynamic_cast<Core::Gameplay::InteractionSystem::InteractableTemplateVisual*>(
                           interactable->_visual.get()),
                       nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"InteractableAction",
         {{"_id", 11}, {"_filters", nlohmann::json::array()}},
         [](GameObject* o, void* m) {
             // Here the id is the number 11 and has to come out as Battle, while the Interactable
             // case above writes the name "Deselect". Together they cover both forms in which an
             // enum may stand in a file.
             EXPECT_EQ(As<Interactable::Action>(o, m)->_id, InteractionNames::Battle);
         }},
        {"MoveToLocationAction",
         {{"m_locationId", "location2_00"},
          {"m_enterPointActorId", "gate"},
          {"m_loadingLocalizationKey", "k"}},
         [](GameObject* o, void* m) {
             // All three fields are texts, so each has its own value to show a mix-up between
             // them.
             auto* trip = As<MoveToLocationAction>(o, m);
             EXPECT_EQ(trip->m_locationId, "location2_00");
             EXPECT_EQ(trip->m_enterPointActorId, "gate");
             EXPECT_EQ(trip->m_loadingLocalizationKey, "k");
         }},
        {"MoveToTargetPointAction",
         {{"m_playerPosition", point}},
         [](GameObject* o, void* m) {
             // The reference names an object, yet the field holds its transform; the check goes
             // back from there to the object to read the name.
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
             // The game is written by its enumerator's name and read back as the enum value.
             EXPECT_EQ(As<Gameplay::ArcadeGames::StartArcadeGameAction>(o, m)->_arcadeGameType,
                       GameShared::User::Data::ArcadeGameType::FlappyBat);
         }},
        {"LocationSpawnPointsContainer",
         {{"_points", {point, point}}},
         [](GameObject* o, void* m) {
             auto* container = As<LocationSpawnPointsContainer>(o, m);
             // The same object is referenced twice and has to appear twice: the list keeps its
             // length and drops no repeated entry.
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
             // The description has the whole number 5 where the field is a float, so this also
             // shows that integers are accepted for such fields.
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
             // The two templates are next to each other in number, 11 and 12, and are told apart
             // by their accessors. The last check of this case depends on both being in the right
             // place, as it expects the second of them.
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
             // Green is the second number of the colour, 0.2, and differs from red and blue, so a
             // shifted or reversed reading would show.
             auto* fog = As<Core::Effects::FogSettings>(o, m);
             EXPECT_FLOAT_EQ(fog->fogColor.g, 0.2f);
             EXPECT_FLOAT_EQ(fog->fogDensity, 0.07f);
         }},
        {"SetFogAction",
         {{"m_fogSettings", {{"kind", "FogSettings"}, {"fogDensity", 0.04}}}},
         [](GameObject* o, void* m) {
             auto* action = As<Core::Gameplay::Actions::Effects::SetFogAction>(o, m);
             // The action holds its settings through something that can be empty, so they are
             // asserted before they are read. The fog zone in the next case has the same kind of
             // record as a direct member.
             ASSERT_TRUE(action->m_fogSettings);
             EXPECT_FLOAT_EQ(action->m_fogSettings->fogDensity, 0.04f);
         }},
        {"CameraFogZone",
         {{"_fogSettings", {{"kind", "FogSettings"}, {"fogColor", {1, 0, 0, 1}}, {"fogDensity", 0.3}}},
          {"_transitionTime", 0.25},
          {"_abortOnExit", true}},
         [](GameObject* o, void* m) {
             auto* zone = As<Core::Effects::CameraFogZone>(o, m);
             // The nested description has to fill a record that is part of the zone itself,
             // without a pointer to it. The outer fields that follow show that reading goes on
             // after the nested record.
             EXPECT_FLOAT_EQ(zone->_fogSettings.fogColor.r, 1.0f);
             EXPECT_FLOAT_EQ(zone->_fogSettings.fogDensity, 0.3f);
             EXPECT_FLOAT_EQ(zone->_transitionTime, 0.25f);
             EXPECT_TRUE(zone->_abortOnExit);
         }},
        {"CameraFogEffect",
         {{"_fogSettings", {{"kind", "FogSettings"}, {"fogDensity", 0.5}}}, {"_camera", nullptr}},
         [](GameObject* o, void* m) {
             auto* effect = As<Core::Effects::CameraFogEffect>(o, m);
             // The settings are filled and the camera left empty by its null, in the same
             // description.
             EXPECT_FLOAT_EQ(effect->_fogSettings.fogDensity, 0.5f);
             EXPECT_FALSE(effect->_camera);
         }},
        {"FogTimeline",
         {{"_fogColor", {0, 0, 1, 1}}, {"_fogDensity", 0.2}, {"_abortOnExit", false}},
         [](GameObject* o, void* m) {
             auto* timeline = As<Core::Effects::FogTimeline>(o, m);
             // Blue is the third number and the only one of the three colour parts that isn't 0.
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
             // The sound is written as its enum number and the source as a reference to a
             // transform; the flag between them is set to false.
             EXPECT_EQ(sound->m_sound, Core::Media::SoundId::SenseAppear);
             EXPECT_FALSE(sound->lockedToTransform);
             EXPECT_EQ(sound->m_source->GetGameObject()->Name(), "Point");
         }},
        {"EnableGameObjectAction",
         {{"m_gameObject", point}},
         [](GameObject* o, void* m) {
             // Unlike the transform fields elsewhere in this table, this field holds the game
             // object itself, so its name is read directly.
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
             // The bare list under _actions goes into the changer's sequence. The second entry is
             // the one whose class is checked, which shows that the order of the file is kept and
             // that each entry is made by its own kind.
             ASSERT_EQ(changer->_sequence->_actions.size(), 2u);
             EXPECT_NE(dynamic_cast<Core::Gameplay::Actions::Effects::SFXFireAction*>(
                           changer->_sequence->_actions[1].get()),
                       nullptr);
         }},
        {"ActorLocalChangerOnEnable",
         {{"_actions", {{{"kind", "LogAction"}}}}},
         [](GameObject* o, void* m) {
             // The field is read here under the same name as on the changer above, and fills this
             // class's sequence too.
             EXPECT_EQ(
                 As<Core::Gameplay::ActorSystem::ActorLocalChangerOnEnable>(o, m)->_sequence->_actions.size(),
                 1u);
         }},
        {"ActorStateInteractionFilter",
         {{"_allowWithoutActor", true}, {"_states", {"Main", "Dead"}}},
         [](GameObject* o, void* m) {
             auto* filter = As<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>(o, m);
             EXPECT_TRUE(filter->_allowWithoutActor);
             // The states are written as names, and the comparison covers the whole list, so their
             // order and number count as well as the values.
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
          {"_trigger", nullptr},
          {"_actor", point}},
         [](GameObject* o, void* m) {
             // Filters and conditions are two lists with different interfaces, one entry in the
             // first and two in the second, so a list read into the wrong field would show in the
             // counts.
             auto* interactor = As<Core::Gameplay::InteractionSystem::Interactor>(o, m);
             EXPECT_EQ(interactor->_filters.size(), 1u);
             ASSERT_EQ(interactor->_activeConditions.size(), 2u);
             EXPECT_NE(dynamic_cast<Core::Gameplay::InteractionSystem::IsGameOnMainUiFlow*>(
                           interactor->_activeConditions[1].get()),
                       nullptr);
             EXPECT_TRUE(interactor->_checkObstacles);
             // The reference is to the child object, and the interactor takes the Actor component
             // from it. That is why this case puts an Actor on the child.
             EXPECT_NE(interactor->Actor(), nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"GlobalTintComp",
         {{"Tint", {0.5, 0.5, 0.5, 1}}, {"Add", {0.1, 0, 0, 1}}},
         [](GameObject* o, void* m) {
             // The second colour has 0.1 on red only, so it can't be taken for the first, which is
             // an even 0.5.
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
             // The field is written as the path of an image and has to come back as a loaded
             // texture. The size is read to show that there is a picture behind it: 4 by 4.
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
             // The flags are a mix of true and false, two of each, so a flag that landed in a
             // neighbour's place is likely to be noticed. The powers are whole numbers and differ
             // from each other for the same reason.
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
             // This record is held as itself and not by an interface, yet it comes through the
             // same holder, and the pointer is cast to the record's own class.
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
             // The container's list is made of descriptions with a kind of their own, and the
             // reference inside such an entry is resolved as it is at the top level.
             EXPECT_EQ(container->positions[0]->battleTransform->GetGameObject()->Name(), "Point");
         }},
        {"Taggable",
         {{"_tagStates", {{{"tag", static_cast<int>(Core::Gameplay::TagNames::Blood)}, {"active", false}}}},
          {"_tagActions",
           {{{"_tagName", static_cast<int>(Core::Gameplay::TagNames::Danger)},
             {"_addActions", {{{"kind", "EnableGameObjectAction"}, {"m_gameObject", point}}}},
             {"_removeActions", {{{"kind", "LogAction"}}, {{"kind", "LogAction"}}}}}}}},
         [](GameObject* o, void* m) {
             // The rows of both lists have no kind: they are plain parts of the component and are
             // read by it. Only the actions inside them name a kind.
             auto* taggable = As<Gameplay::Taggable::Taggable>(o, m);
             ASSERT_EQ(taggable->_tagStates.size(), 1u);
             EXPECT_EQ(taggable->_tagStates[0].tag, Core::Gameplay::TagNames::Blood);
             EXPECT_FALSE(taggable->_tagStates[0].active);
             ASSERT_EQ(taggable->_tagActions.size(), 1u);
             const auto& action = taggable->_tagActions[0];
             EXPECT_EQ(action._tagName, Core::Gameplay::TagNames::Danger);
             ASSERT_EQ(action._addActions->_actions.size(), 1u);
             // A static cast from the action interface doesn't check the class. It holds because
             // the description puts an EnableGameObjectAction first in this list; if that entry is
             // changed, the cast has to follow.
             EXPECT_EQ(std::static_pointer_cast<Core::Gameplay::Actions::EnableGameObjectAction>(
                           action._addActions->_actions[0])
                           ->m_gameObject->Name(),
                       "Point");
             // One action is added and two are removed in the description, so the two sequences
             // can't be exchanged without a count failing.
             EXPECT_EQ(action._removeActions->_actions.size(), 2u);
         }},
        {"TagAddAction",
         {{"_taggable", nullptr}, {"_tagName", static_cast<int>(Core::Gameplay::TagNames::Danger)}},
         [](GameObject* o, void* m) {
             // The taggable is null here and the tag is still read. The removing action in the
             // next case has the other tag, Blood.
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
             // The handler is made inside the repeater's description and refers to "/Made", the
             // root object that the loop below creates. The check depends on that name: a root
             // called otherwise would leave the path leading nowhere.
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
             // The references are null, so only the number is under test.
             EXPECT_EQ(As<Rendering::PauseAnimatorOnLOD>(o, m)->_animateMaxLodIndex, 1);
         }},
        {"ItemsValue",
         {{"m_items", {{{"id", "gold"}, {"count", 10}}, {{"id", "coffin_common"}, {"count", 1}}}}},
         [](GameObject* o, void* m) {
             // The items are read through the accessor that users of the value call. Their order
             // is that of the file, gold with 10 first and the coffin second.
             const auto items = As<Core::Gameplay::Fields::ItemsValue>(o, m)->Items();
             ASSERT_EQ(items.size(), 2u);
             EXPECT_EQ(items[0].Id(), "gold");
             EXPECT_EQ(items[0].Count(), 10);
             EXPECT_EQ(items[1].Id(), "coffin_common");
         }},
        {"InteractionPriceTemplateVisual",
         {{"m_defaultTemplate", 1}, {"m_skillPriceTemplate", 6}, {"m_bloodPriceTemplate", 5}, {"m_actor", point}},
         [](GameObject* o, void* m) {
             // The three templates have the distinct numbers 1, 6 and 5 and are written in another
             // order than they are checked in, so each has to be matched by its name.
             auto* visual = As<Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual>(o, m);
             EXPECT_EQ(visual->m_defaultTemplate, 1);
             EXPECT_EQ(visual->m_skillPriceTemplate, 6);
             EXPECT_EQ(visual->m_bloodPriceTemplate, 5);
             EXPECT_EQ(visual->m_actor, PointActor(o));
         },
         {{{"kind", "Actor"}}}},
        {"SendInteractionCommandAction",
         {{"_actor", point}, {"_changeState", true}, {"_state", "Dead"}},
         [](GameObject* o, void* m) {
             auto* report = As<Core::Gameplay::GameplaySystem::Actions::SendInteractionCommandAction>(o, m);
             // The field is compared with the very Actor found on the child, which says more than
             // a check for null: an actor from elsewhere would fail.
             EXPECT_EQ(report->_actor.Get(), PointActor(o));
             EXPECT_TRUE(report->_changeState);
             EXPECT_EQ(report->_state, StateNames::Dead);
         },
         {{{"kind", "Actor"}}}},
        {"ConfirmActionActivationAction",
         {{"m_actor", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::GameplaySystem::Actions::ConfirmActionActivationAction>(o, m)
                           ->m_actor.Get(),
                       PointActor(o));
         },
         {{{"kind", "Actor"}}}},
        {"UseSkillAction",
         {{"_skillId", "fang"}, {"_actor", point}},
         [](GameObject* o, void* m) {
             // The skill is kept as the text of the file, and the actor is taken from the
             // referenced object.
             auto* skill = As<Core::Gameplay::GameplaySystem::Actions::UseSkillAction>(o, m);
             EXPECT_EQ(skill->_skillId, "fang");
             EXPECT_EQ(skill->_actor.Get(), PointActor(o));
         },
         {{{"kind", "Actor"}}}},
        {"ShowRewardAction",
         {{"m_items", {{"kind", "ItemsValue"}, {"m_items", {{{"id", "blood"}, {"count", 4}}}}}}},
         [](GameObject* o, void* m) {
             auto* show = As<Core::Gameplay::GameplaySystem::Actions::ShowRewardAction>(o, m);
             // The value is made from a nested description and held by its interface, so the
             // reading goes through Items. The two assertions guard the access to the first item.
             ASSERT_TRUE(show->m_items);
             ASSERT_EQ(show->m_items->Items().size(), 1u);
             EXPECT_EQ(show->m_items->Items()[0].Count(), 4);
         }},
        {"TakeRewardAction",
         {{"m_items", {{"kind", "ActorConfigRewardProvider"}, {"actor", point}}}, {"m_notify", true}},
         [](GameObject* o, void* m) {
             auto* take = As<Core::Gameplay::GameplaySystem::Actions::TakeRewardAction>(o, m);
             // The field takes any value that yields items; here it is a provider that reads an
             // actor. The cast shows that the nested kind decided the class, where the case above
             // has a plain list in the same place.
             auto* reward = dynamic_cast<Core::Gameplay::Fields::ActorConfigRewardProvider*>(take->m_items.get());
             ASSERT_NE(reward, nullptr);
             EXPECT_EQ(reward->actor, PointActor(o));
             EXPECT_TRUE(take->m_notify);
         },
         {{{"kind", "Actor"}}}},
        {"ShowLootboxPurchaseAction",
         {{"m_items", {{"kind", "ItemsValue"}, {"m_items", {{{"id", "coffin_common"}, {"count", 1}}}}}},
          {"m_openForPurchase", true}},
         [](GameObject* o, void* m) {
             auto* offer = As<Core::Gameplay::GameplaySystem::Actions::ShowLootboxPurchaseAction>(o, m);
             ASSERT_TRUE(offer->m_items);
             // The element is read with at, which throws on an empty list, so no separate check of
             // the size is needed before it.
             EXPECT_EQ(offer->m_items->Items().at(0).Id(), "coffin_common");
             EXPECT_TRUE(offer->m_openForPurchase);
         }},
        {"AnaliticsActorAction",
         {{"_eventId", "ItemCollected"}, {"_actor", point}},
         [](GameObject* o, void* m) {
             auto* report = As<Gameplay::InteractionActions::Analitics::AnaliticsActorAction>(o, m);
             // The event is written by its name, and the comparison is with the enumerator.
             EXPECT_EQ(report->_eventId, Services::Analytics::AnalyticEventId::ItemCollected);
             EXPECT_EQ(report->_actor.Get(), PointActor(o));
         },
         {{{"kind", "Actor"}}}},
        {"ShowCameraZoomAction",
         {{"m_virtualCamera", point}},
         [](GameObject* o, void* m) {
             // The field has to hold the camera component that sits on the child, not the child's
             // transform or object.
             EXPECT_EQ(As<Gameplay::InteractionActions::ShowCameraZoomAction>(o, m)->m_virtualCamera.Get(),
                       PointCamera(o));
         },
         {{{"kind", "VirtualCamera"}}}},
        {"HideCameraZoomAction",
         {{"m_virtualCamera", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Gameplay::InteractionActions::HideCameraZoomAction>(o, m)->m_virtualCamera.Get(),
                       PointCamera(o));
         },
         {{{"kind", "VirtualCamera"}}}},
        {"ShowCinematicAction",
         {{"m_cinematicContainer", point},
          {"m_useContainerPosition", true},
          {"m_assetReference", "6a0f3c9e2b7d4e18a5c1f0d9b8e7a6c5"}},
         [](GameObject* o, void* m) {
             auto* cinematic = As<Gameplay::InteractionActions::Dialogs::ShowCinematicAction>(o, m);
             // The container is a transform found by reference, the asset only a text: the case
             // checks that the reference keeps that text and doesn't ask for the asset to be
             // loaded.
             EXPECT_EQ(cinematic->m_cinematicContainer->GetGameObject()->Name(), "Point");
             EXPECT_TRUE(cinematic->m_useContainerPosition);
             EXPECT_EQ(cinematic->m_assetReference.AssetGUID(), "6a0f3c9e2b7d4e18a5c1f0d9b8e7a6c5");
         }},
        {"ShowControlsHelperAction",
         {{"m_tutorialId", "tutor_harbour_controls"}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Gameplay::InteractionActions::Dialogs::ShowControlsHelperAction>(o, m)->m_tutorialId,
                       "tutor_harbour_controls");
         }},
        {"PlayableDirector",
         {{"playableAsset", {{"name", "harbour_bay"}, {"length", 2.5}}}},
         [](GameObject* o, void* m) {
             auto* director = As<Engine::PlayableDirector>(o, m);
             // The asset is described in place by a name and a length, and the director answers
             // with both: its duration is the asset's 2.5.
             EXPECT_EQ(director->PlayableAssetName(), "harbour_bay");
             EXPECT_DOUBLE_EQ(director->Duration(), 2.5);
         }},
        // The story location's effects, triggers and actors.
        {"EffectsController",
         {{"_fogSettings", {{"kind", "FogSettings"}, {"fogDensity", 0.02}}}},
         [](GameObject* o, void* m) {
             EXPECT_FLOAT_EQ(As<Core::Effects::EffectsController>(o, m)->_fogSettings.fogDensity, 0.02f);
         }},
        {"LocationController",
         {{"m_effectsController", {{"kind", "EffectsController"}}}},
         [](GameObject* o, void* m) {
             // The controller holds its effects by the interface, and the nested description
             // supplies the object behind it.
             EXPECT_NE(As<Gameplay::Location::LocationController>(o, m)->m_effectsController, nullptr);
         }},
        {"Impactor",
         {{"_impactId", "sun"}, {"_tense", "Add"}, {"_vfxId", ""}, {"_vfxTargetTag", "Player"}},
         [](GameObject* o, void* m) {
             auto* impactor = As<Core::Gameplay::Impact::Impactor>(o, m);
             EXPECT_EQ(impactor->_impactId, "sun");
             // The tense is an enum written by name, next to texts that are kept as they are.
             EXPECT_EQ(impactor->_tense, Core::Gameplay::Impact::ImpactTense::Add);
             EXPECT_TRUE(impactor->_vfxId.empty());
             EXPECT_EQ(impactor->_vfxTargetTag, "Player");
         }},
        {"RaycastPositioner",
         {{"_targetTransform", point}, {"_maxRayDistance", 7}, {"_alignObjectToSurface", false}, {"_drawDebugRay", false}},
         [](GameObject* o, void* m) {
             auto* drop = As<Core::Gameplay::Impact::RaycastPositioner>(o, m);
             EXPECT_EQ(drop->_targetTransform->GetGameObject()->Name(), "Point");
             // The distance is a whole number in the file and a float in the field. The two flags
             // are both set to false.
             EXPECT_FLOAT_EQ(drop->_maxRayDistance, 7.0f);
             EXPECT_FALSE(drop->_alignObjectToSurface);
             EXPECT_FALSE(drop->_drawDebugRay);
         }},
        {"SetImpostorsCameraManager",
         {{"val", point}},
         [](GameObject* o, void* m) {
             // The expected component is looked up by type on the child, so the field must hold
             // that one and not just something that isn't null.
             EXPECT_EQ(As<Rendering::SetImpostorsCameraManager>(o, m)->val.Get(),
                       o->GetTransform()->Find("Point")->GetGameObject()->GetComponent<Engine::CameraImpostorsManager>());
         },
         {{{"kind", "CameraImpostorsManager"}}}},
        {"Animator",
         {{"parameters", {{{"name", "play"}, {"type", "Bool"}}, {{"name", "idleRandom"}, {"type", "Int"}}}},
          {"states", {"Base Layer.Idle", "Base Layer.Walk"}}},
         [](GameObject* o, void* m) {
             auto* animator = As<Engine::Animator>(o, m);
             // Parameters are asked for by the hash of their name, the same hash that StringToHash
             // gives for the text in the file.
             EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash("play")));
             EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash("idleRandom")));
             // Both states are written with their layer in front, and it is the same layer, so the
             // two of them have to count as one.
             EXPECT_EQ(animator->LayerCount(), 1);
         }},
        {"NavMeshAgent",
         {{"agentTypeID", 4}, {"speed", 2.5}, {"stoppingDistance", 1.2}},
         [](GameObject* o, void* m) {
             auto* agent = As<Engine::NavMeshAgent>(o, m);
             // Each of the three numbers is different, and the fractional ones show that the
             // speeds and distances aren't cut to whole numbers.
             EXPECT_EQ(agent->AgentTypeID(), 4);
             EXPECT_FLOAT_EQ(agent->Speed(), 2.5f);
             EXPECT_FLOAT_EQ(agent->StoppingDistance(), 1.2f);
         }},
        {"ParticleSystem",
         {{"playing", false}},
         [](GameObject* o, void* m) { EXPECT_FALSE(As<Engine::ParticleSystem>(o, m)->IsPlaying()); }},
        {"MeshRenderer",
         {{"material", {{"name", "StoneFace"}, {"shader", "Rivuruv/Stoney"}}},
          {"localBounds", {{"center", {0, 0.9, 0}}, {"size", {0.6, 1.8, 0.6}}}}},
         [](GameObject* o, void* m) {
             auto* look = As<Engine::MeshRenderer>(o, m);
             ASSERT_NE(look->SharedMaterial(), nullptr);
             // The material is described in place by name and shader. A later case of the same
             // kind writes only a name, which is the other form the field accepts.
             EXPECT_EQ(look->SharedMaterial()->Name(), "StoneFace");
             EXPECT_EQ(look->SharedMaterial()->ShaderName(), "Rivuruv/Stoney");
             EXPECT_FLOAT_EQ(look->LocalBounds().center.y, 0.9f);
             // The file gives the full size and the bounds keep half of it: 1.8 along y becomes an
             // extent of 0.9. With the centre also at 0.9 the box reaches from 0 to 1.8.
             EXPECT_FLOAT_EQ(look->LocalBounds().extents.y, 0.9f);
         }},
        {"SkinnedMeshRenderer",
         {{"mesh", {{"name", "townsman_body"}, {"blendShapes", 3}}}, {"material", {{"name", "TownsmanSkin"}}}},
         [](GameObject* o, void* m) {
             auto* skin = As<Engine::SkinnedMeshRenderer>(o, m);
             ASSERT_NE(skin->SharedMesh(), nullptr);
             // The mesh is described in place, and the number of its blend shapes comes from the
             // description, without a mesh file.
             EXPECT_EQ(skin->SharedMesh()->BlendShapeCount(), 3);
             EXPECT_EQ(skin->SharedMaterial()->Name(), "TownsmanSkin");
         }},
        {"Rigidbody",
         {{"isKinematic", true}, {"useGravity", false}},
         [](GameObject* o, void* m) {
             // The two flags are opposite, so an exchange of the two would fail both lines.
             EXPECT_TRUE(As<Engine::Rigidbody>(o, m)->IsKinematic());
             EXPECT_FALSE(As<Engine::Rigidbody>(o, m)->UseGravity());
         }},
        {"VirtualCamera",
         {{"povAim", true}},
         [](GameObject* o, void* m) { EXPECT_NE(As<Engine::VirtualCamera>(o, m)->GetPovAim(), nullptr); }},
        {"ActivateFXAction",
         {{"_fx", point}, {"_activate", false}},
         [](GameObject* o, void* m) {
             auto* fx = As<Core::Effects::ActivateFXAction>(o, m);
             // The effect is found by its component on the child, which is why the case puts a
             // RollingSkullsFX there.
             EXPECT_NE(fx->_fx.Get(), nullptr);
             EXPECT_FALSE(fx->_activate);
         },
         {{{"kind", "RollingSkullsFX"}}}},
        {"BloodSpread",
         {{"_bloodMat", point}},
         [](GameObject* o, void* m) {
             auto* pool = As<Core::Effects::BloodSpread>(o, m);
             // The reference names an object while the field is a material: it is taken from the
             // MeshRenderer on that object. The material's name proves that it is the renderer's
             // own.
             ASSERT_NE(pool->_bloodMat, nullptr);
             EXPECT_EQ(pool->_bloodMat->Name(), "BloodPool");
         },
         {{{"kind", "MeshRenderer"}, {"material", {{"name", "BloodPool"}}}}}},
        {"LookAtCamera",
         {{"rotateOnlyY", true}},
         [](GameObject* o, void* m) { EXPECT_TRUE(As<Core::Effects::LookAtCamera>(o, m)->rotateOnlyY); }},
        {"PlayerTrigger",
         {{"_onPlayerEnter",
           {{{"target", point}, {"method", "GameObject.SetActive"}, {"argument", false}},
            {{"target", point}, {"method", "RollingSkullsFX.Activate"}}}},
          {"_onPlayerExit", {{{"target", point}, {"method", "RollingSkullsFX.Deactivate"}}}}},
         [](GameObject* o, void* m) {
             auto* trigger = As<Core::Effects::PlayerTrigger>(o, m);
             auto* target = o->GetTransform()->Find("Point")->GetGameObject();
             auto* row = target->GetComponent<Core::Effects::RollingSkullsFX>();
             // The listeners are run here, not just counted, because a target and a method name
             // are worth something only if they are bound to a real call. Entering first hides the
             // child and then activates its row of effects.
             trigger->_onPlayerEnter.Invoke();
             EXPECT_FALSE(target->ActiveSelf());
             // The row is activated although its object was hidden by the listener before it, so
             // this holds only if both listeners of the list ran.
             EXPECT_TRUE(row->IsActive());
             trigger->_onPlayerExit.Invoke();
             // Leaving has a single listener, which ends the row. The child stays hidden, as
             // nothing in this list shows it again.
             EXPECT_FALSE(row->IsActive());
         },
         {{{"kind", "RollingSkullsFX"}}}},
        {"RollingSkullsFX",
         {{"_vfxs", {point, point}}, {"_vfxDelay", 250}, {"_playOnAwake", true}},
         [](GameObject* o, void* m) {
             auto* row = As<Core::Effects::RollingSkullsFX>(o, m);
             // One object is referenced twice, and both entries have to be there, each with the
             // component the field asks for.
             ASSERT_EQ(row->_vfxs.size(), 2u);
             EXPECT_NE(row->_vfxs[1].Get(), nullptr);
             EXPECT_EQ(row->_vfxDelay, 250);
             EXPECT_TRUE(row->_playOnAwake);
         },
         {{{"kind", "Animator"}}}},
        {"TargetTransformSmoothFollow",
         {{"_target", point}, {"_targetOffset", {0, 1.5, 0}}, {"_smoothTime", 0.8}, {"_rotationSpeed", 45}, {"_freezeRotation", true}},
         [](GameObject* o, void* m) {
             auto* follow = As<Core::Effects::TargetTransformSmoothFollow>(o, m);
             EXPECT_EQ(follow->_target->GetGameObject()->Name(), "Point");
             // Only the y part of the offset is set, and the numbers of the fields that follow are
             // all different from it.
             EXPECT_FLOAT_EQ(follow->_targetOffset.y, 1.5f);
             EXPECT_FLOAT_EQ(follow->_smoothTime, 0.8f);
             EXPECT_FLOAT_EQ(follow->_rotationSpeed, 45.0f);
             EXPECT_TRUE(follow->_freezeRotation);
         }},
        {"SetParticlesEmissionAction",
         {{"m_particles", point}, {"m_emission", true}},
         [](GameObject* o, void* m) {
             auto* stir = As<Core::Gameplay::Actions::Effects::SetParticlesEmissionAction>(o, m);
             // The particle system is taken from the child by its type.
             EXPECT_NE(stir->m_particles.Get(), nullptr);
             EXPECT_TRUE(stir->m_emission);
         },
         {{{"kind", "ParticleSystem"}}}},
        // The behaviour of the kind named, not merely the object's first component.
        {"EnableBehaviourAction",
         {{"m_behaviour", {{"ref", "point"}, {"component", "Light"}}}},
         [](GameObject* o, void* m) {
             // The child has the ParticleSystem first and the Light second. A loader that took the
             // first behaviour it met would give the wrong one here, so the component named in the
             // reference has to be followed.
             EXPECT_EQ(As<Core::Gameplay::Actions::EnableBehaviourAction>(o, m)->m_behaviour.Get(),
                       o->GetTransform()->Find("Point")->GetGameObject()->GetComponent<Engine::Light>());
         },
         {{{"kind", "ParticleSystem"}}, {{"kind", "Light"}}}},
        {"DisableBehaviourAction",
         {{"m_behaviour", {{"ref", "point"}, {"component", "ParticleSystem"}}}},
         [](GameObject* o, void* m) {
             // The order on the child is the reverse of the case before, with the Light first. The
             // two cases together rule out a loader that simply takes the first or the last
             // component.
             EXPECT_EQ(As<Core::Gameplay::Actions::DisableBehaviourAction>(o, m)->m_behaviour.Get(),
                       o->GetTransform()->Find("Point")->GetGameObject()->GetComponent<Engine::ParticleSystem>());
         },
         {{{"kind", "Light"}}, {{"kind", "ParticleSystem"}}}},
        {"StoneyFX",
         {{"_stoneyRenderer", point}, {"_animator", point}, {"_particles", point}, {"_defaultDirection", {0, 0, -1}}},
         [](GameObject* o, void* m) {
             auto* stoney = As<Gameplay::Location::Effects::StoneyFX>(o, m);
             // Three fields share one reference, and each gets the component that suits its own
             // type: renderer, animator and particles all stand on the same child.
             EXPECT_NE(stoney->_stoneyRenderer.Get(), nullptr);
             EXPECT_NE(stoney->_animator.Get(), nullptr);
             EXPECT_NE(stoney->_particles.Get(), nullptr);
             EXPECT_FLOAT_EQ(stoney->_defaultDirection.z, -1.0f);
         },
         {{{"kind", "MeshRenderer"}}, {{"kind", "Animator"}}, {{"kind", "ParticleSystem"}}}},
        {"Actor",
         {{"_states", {{"kind", "StatesController"}, {"_default", "Alert"}, {"_states", {{{"kind", "State"}, {"_name", "Alert"}}}}}},
          {"_viewPoint", {{"kind", "TransformViewPoint"}, {"m_transform", point}}}},
         [](GameObject* o, void* m) {
             auto* actor = As<Core::Gameplay::ActorSystem::Actor>(o, m);
             // The actor holds its states by an interface, so the cast is needed to read the
             // default. It is null for another kind of controller, hence the assertion.
             auto* states = dynamic_cast<Core::Gameplay::States::StatesController*>(actor->_states.get());
             ASSERT_NE(states, nullptr);
             EXPECT_EQ(states->_default, StateNames::Alert);
             EXPECT_NE(actor->_viewPoint, nullptr);
         }},
        {"StatesController",
         {{"_default", "Pursuit"}, {"_states", {{{"kind", "State"}, {"_name", "Main"}}, {{"kind", "State"}, {"_name", "Pursuit"}}}}},
         [](GameObject* o, void* m) {
             auto* states = As<Core::Gameplay::States::StatesController>(o, m);
             // The default is the second state of the list, so taking the first one by position
             // would not pass.
             EXPECT_EQ(states->_default, StateNames::Pursuit);
             ASSERT_EQ(states->_states.size(), 2u);
             EXPECT_EQ(states->_states[1]->Id(), StateNames::Pursuit);
         }},
        {"State",
         {{"_name", "Dead"}, {"_lockTransitions", {"Main"}}, {"_handlers", {{{"kind", "StateChangeEventActionHandler"}}}}},
         [](GameObject* o, void* m) {
             auto* state = As<Core::Gameplay::States::State>(o, m);
             EXPECT_EQ(state->_name, StateNames::Dead);
             // One state is locked and one handler given, each in its own list; the locked state
             // is read by name like the state's own.
             EXPECT_EQ(state->_lockTransitions, std::vector<StateNames>{StateNames::Main});
             EXPECT_EQ(state->_handlers.size(), 1u);
         }},
        {"StateChangeEventActionHandler",
         {{"_enterSequence", {{{"kind", "PlayRagdollAction"}}}}, {"_exitSequence", {{{"kind", "LogAction"}}, {{"kind", "LogAction"}}}}},
         [](GameObject* o, void* m) {
             auto* handler = As<Core::Gameplay::States::StateChangeEventActionHandler>(o, m);
             // One action on entering and two on leaving, so sequences that were exchanged would
             // show in the counts.
             EXPECT_EQ(handler->_enterSequence->_actions.size(), 1u);
             EXPECT_EQ(handler->_exitSequence->_actions.size(), 2u);
         }},
        {"NavMeshMovementStateHandler",
         {{"_interactable", point}, {"_pauseOnGamePause", true}, {"_animator", nullptr},
          {"m_navMeshAgent", point}, {"m_targetPoint", {{"kind", "RandomTargetPointProvider"}}}},
         [](GameObject* o, void* m) {
             auto* patrol = As<Core::Gameplay::States::Movement::NavMeshMovementStateHandler>(o, m);
             // The interactable and the agent come from the same child by their types, and the
             // target point is made from a nested description. The animator is null and is
             // accepted.
             EXPECT_NE(patrol->_interactable, nullptr);
             EXPECT_TRUE(patrol->_pauseOnGamePause);
             EXPECT_NE(patrol->m_navMeshAgent.Get(), nullptr);
             EXPECT_NE(patrol->m_targetPoint, nullptr);
         },
         {{{"kind", "Interactable"}}, {{"kind", "NavMeshAgent"}}}},
        {"LookAtPlayerControllerStateHandler",
         {{"_interactable", point}, {"m_rotationSpeed", 2}, {"m_lookTransform", point}},
         [](GameObject* o, void* m) {
             auto* look = As<Core::Gameplay::States::Movement::LookAtPlayerControllerStateHandler>(o, m);
             // The same reference serves two fields here, one that wants the Interactable of the
             // child and one that wants its transform.
             EXPECT_NE(look->_interactable, nullptr);
             EXPECT_FLOAT_EQ(look->m_rotationSpeed, 2.0f);
             EXPECT_EQ(look->m_lookTransform->GetGameObject()->Name(), "Point");
         },
         {{{"kind", "Interactable"}}}},
        {"NavMeshPursueStateHandler",
         {{"_actor", point}, {"_navMeshAgent", point}, {"_selectTargetDelay", 0.5},
          {"_targetPoint", {{"kind", "PursuitTargetPointProvider"}, {"_actor", point}}}},
         [](GameObject* o, void* m) {
             auto* chase = As<Core::Gameplay::States::Movement::NavMeshPursueStateHandler>(o, m);
             // The nested target point has a reference of its own to the same actor, so references
             // work at both levels of the description.
             EXPECT_NE(chase->_actor, nullptr);
             EXPECT_NE(chase->_navMeshAgent.Get(), nullptr);
             EXPECT_FLOAT_EQ(chase->_selectTargetDelay, 0.5f);
             EXPECT_NE(chase->_targetPoint, nullptr);
         },
         {{{"kind", "Actor"}}, {{"kind", "NavMeshAgent"}}}},
        {"RandomTargetPointProvider",
         {{"m_minDistance", 1}, {"m_maxDistance", 3}},
         [](GameObject* o, void* m) {
             auto* around = As<Core::Gameplay::Fields::RandomTargetPointProvider>(o, m);
             // Both limits are whole numbers in the class as well as in the file, so they are
             // compared exactly and not as floats.
             EXPECT_EQ(around->m_minDistance, 1);
             EXPECT_EQ(around->m_maxDistance, 3);
         }},
        {"PursuitTargetPointProvider",
         {{"_actor", point}},
         [](GameObject* o, void* m) {
             EXPECT_NE(As<Core::Gameplay::Fields::PursuitTargetPointProvider>(o, m)->_actor, nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"ActorConfigRewardProvider",
         {{"actor", point}},
         [](GameObject* o, void* m) {
             EXPECT_NE(As<Core::Gameplay::Fields::ActorConfigRewardProvider>(o, m)->actor, nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"ActorConfigCharacterStatsProvider",
         {{"m_actor", point}},
         [](GameObject* o, void* m) {
             EXPECT_NE(As<Core::Gameplay::Fields::ActorConfigCharacterStatsProvider>(o, m)->m_actor, nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"PredefinedBattlePositionValue",
         {{"_positionContainer", {{"kind", "BattlePositionContainer"}, {"battleTransform", point}}}},
         [](GameObject* o, void* m) {
             auto* at = As<Core::Gameplay::Fields::PredefinedBattlePositionValue>(o, m);
             // The container is read through an accessor and may be null, so it is checked before
             // the transform inside it.
             ASSERT_NE(at->positionContainer(), nullptr);
             EXPECT_EQ(at->positionContainer()->battleTransform->GetGameObject()->Name(), "Point");
         }},
        {"BattleAction",
         {{"_expandSkills", true},
          {"_rewards", {{"kind", "ActorConfigRewardProvider"}}},
          {"_characterStats", {{"kind", "ActorConfigCharacterStatsProvider"}}},
          {"_battlePosition", {{"kind", "PredefinedBattlePositionValue"}}}},
         [](GameObject* o, void* m) {
             auto* battle = As<Core::Gameplay::GameplaySystem::Actions::BattleAction>(o, m);
             EXPECT_TRUE(battle->_expandSkills);
             // Each provider is written with nothing but its kind. A nested object with all its
             // fields left out is therefore still made, and the action holds it.
             EXPECT_NE(battle->_rewards, nullptr);
             EXPECT_NE(battle->_characterStats, nullptr);
             EXPECT_NE(battle->_battlePosition, nullptr);
         }},
        {"Observer",
         {{"m_interactable", point},
          {"m_fieldOfView", {{"kind", "FieldOfView"}, {"m_distance", 8}}}},
         [](GameObject* o, void* m) {
             auto* observer = As<Core::Gameplay::ObservationSystem::Observer>(o, m);
             EXPECT_NE(observer->m_interactable, nullptr);
             // The observer keeps its field of view by the interface; the concrete class is needed
             // to ask for the distance.
             auto* sight = dynamic_cast<Core::Gameplay::ObservationSystem::FieldOfView*>(observer->m_fieldOfView.get());
             ASSERT_NE(sight, nullptr);
             EXPECT_FLOAT_EQ(sight->Distance(), 8.0f);
         },
         {{{"kind", "Interactable"}}}},
        {"FieldOfView",
         {{"m_viewPoint", {{"kind", "TransformViewPoint"}}}, {"m_distance", 8}, {"m_angle", 120},
          {"m_raycast", {{"kind", "RaycastField"}}}},
         [](GameObject* o, void* m) {
             auto* sight = As<Core::Gameplay::ObservationSystem::FieldOfView>(o, m);
             // The distance and the angle are read by accessors, while the view point and the
             // raycast are nested objects for which only their presence is checked.
             EXPECT_FLOAT_EQ(sight->Distance(), 8.0f);
             EXPECT_FLOAT_EQ(sight->Angle(), 120.0f);
             EXPECT_NE(sight->m_viewPoint, nullptr);
             EXPECT_NE(sight->m_raycast, nullptr);
         }},
        {"TransformViewPoint",
         {{"m_transform", point}, {"_offset", {0, 1.6, 0}}},
         [](GameObject* o, void* m) {
             auto* eyes = As<Core::Gameplay::ObservationSystem::TransformViewPoint>(o, m);
             EXPECT_EQ(eyes->m_transform->GetGameObject()->Name(), "Point");
             // The offset is along y only, 1.6, beside a transform that is found by reference.
             EXPECT_FLOAT_EQ(eyes->_offset.y, 1.6f);
         }},
        {"SetActorStateAction",
         {{"_state", "Dead"}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::InteractionSystem::Actions::SetActorStateAction>(o, m)->_state,
                       StateNames::Dead);
         }},
        // The squared distance follows.
        {"PursueOrAlertByDistanceAction",
         {{"_distance", 6}},
         [](GameObject* o, void* m) {
             auto* notice = As<Core::Gameplay::InteractionSystem::Actions::PursueOrAlertByDistanceAction>(o, m);
             EXPECT_FLOAT_EQ(notice->_distance, 6.0f);
             // The file gives the distance alone, 6, and the square has to be 6 × 6 = 36 after
             // loading. If only the distance were stored, a comparison with the square would still
             // work with an older value.
             EXPECT_FLOAT_EQ(notice->_sqrDistance, 36.0f);
         }},
        {"SetPursuingTargetAction",
         {{"_actor", point}},
         [](GameObject* o, void* m) {
             // The actor stands on the child, and the action has to find it by its type.
             EXPECT_NE(As<Core::Gameplay::InteractionSystem::Actions::SetPursuingTargetAction>(o, m)->_actor.Get(),
                       nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"ResetPursuingTargetAction",
         {{"_actor", point}},
         [](GameObject* o, void* m) {
             EXPECT_NE(As<Core::Gameplay::InteractionSystem::Actions::ResetPursuingTargetAction>(o, m)->_actor.Get(),
                       nullptr);
         },
         {{{"kind", "Actor"}}}},
        {"Ragdoll",
         {{"_rigidbodies", {point}}, {"_colliders", {point}}, {"_animator", nullptr}},
         [](GameObject* o, void* m) {
             auto* ragdoll = As<Core::Animation::Ragdoll>(o, m);
             // Bodies and colliders are two lists of references to one child, which carries a
             // Rigidbody and a SphereCollider. The collider list asks for the base class and
             // accepts the sphere.
             ASSERT_EQ(ragdoll->_rigidbodies.size(), 1u);
             EXPECT_NE(ragdoll->_rigidbodies[0].Get(), nullptr);
             ASSERT_EQ(ragdoll->_colliders.size(), 1u);
             EXPECT_NE(ragdoll->_colliders[0].Get(), nullptr);
         },
         {{{"kind", "Rigidbody"}}, {{"kind", "SphereCollider"}}}},
        {"PlayRagdollAction",
         {{"m_ragdoll", point}, {"m_lifetime", 3}, {"m_awaitCompletion", true}},
         [](GameObject* o, void* m) {
             auto* fall = As<Core::Gameplay::Actions::PlayRagdollAction>(o, m);
             // The case puts a Ragdoll with no fields on the child, which is enough for the
             // reference to find it.
             EXPECT_NE(fall->m_ragdoll.Get(), nullptr);
             EXPECT_FLOAT_EQ(fall->m_lifetime, 3.0f);
             EXPECT_TRUE(fall->m_awaitCompletion);
         },
         {{{"kind", "Ragdoll"}}}},
        {"RandomIdleAnimationBehaviour",
         {{"animator", point}, {"randomIdleAnimsCount", 3}, {"minIdleSwitchTime", 1}, {"maxIdleSwitchTime", 2}},
         [](GameObject* o, void* m) {
             auto* idles = As<Core::Gameplay::ActorChangers::RandomIdleAnimationBehaviour>(o, m);
             EXPECT_NE(idles->animator.Get(), nullptr);
             EXPECT_EQ(idles->randomIdleAnimsCount, 3);
             // The shortest and the longest time differ, so an exchange of the two would fail.
             EXPECT_FLOAT_EQ(idles->minIdleSwitchTime, 1.0f);
             EXPECT_FLOAT_EQ(idles->maxIdleSwitchTime, 2.0f);
         },
         {{{"kind", "Animator"}}}},
        {"Impactable",
         {{"_actor", point}},
         [](GameObject* o, void* m) { EXPECT_NE(As<Core::Gameplay::Impact::Impactable>(o, m)->_actor, nullptr); },
         {{{"kind", "Actor"}}}},
        {"ImpactableCollider",
         {{"impactable", point}},
         [](GameObject* o, void* m) {
             // The collider points at an Impactable, and that one is made on the child without an
             // actor of its own.
             EXPECT_NE(As<Core::Gameplay::Impact::ImpactableCollider>(o, m)->Impactable(), nullptr);
         },
         {{{"kind", "Impactable"}}}},
        {"NavmeshTeleportBehaviour",
         {{"transformToTeleport", point}},
         [](GameObject* o, void* m) {
             EXPECT_EQ(As<Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour>(o, m)
                           ->transformToTeleport->GetGameObject()
                           ->Name(),
                       "Point");
         }},
        {"ThirdPersonController",
         {{"_actor", point}, {"_cameraTarget", point}, {"_virtualCamera", point}},
         [](GameObject* o, void* m) {
             auto* movement = As<Gameplay::CharacterControl::ThirdPersonController>(o, m);
             // The actor, the camera target and the virtual camera are all taken from the one
             // child: two by component, and the target as a transform.
             EXPECT_NE(movement->_actor, nullptr);
             EXPECT_EQ(movement->CameraTarget()->GetGameObject()->Name(), "Point");
             EXPECT_NE(movement->VirtualCamera(), nullptr);
         },
         {{{"kind", "Actor"}}, {{"kind", "VirtualCamera"}}}},
        {"SetBodyTypeComp",
         {{"muscle", 0.9}, {"fat", 0.1}, {"skinnedRenderers", {point}}},
         [](GameObject* o, void* m) {
             auto* shape = As<Rendering::SetBodyTypeComp>(o, m);
             EXPECT_FLOAT_EQ(shape->muscle, 0.9f);
             EXPECT_FLOAT_EQ(shape->fat, 0.1f);
             // The list holds renderers with a skin, so the child carries one; the count is
             // asserted before the first is read.
             ASSERT_EQ(shape->skinnedRenderers.size(), 1u);
             EXPECT_NE(shape->skinnedRenderers[0].Get(), nullptr);
         },
         {{{"kind", "SkinnedMeshRenderer"}}}},
        {"FacilityView",
         {{"_id", "fac_coffin"}, {"_viewMode", "Local"}, {"_localViews", {point, point}}},
         [](GameObject* o, void* m) {
             auto* view = As<Gameplay::Facilities::Interaction::FacilityView>(o, m);
             EXPECT_EQ(view->_id, "fac_coffin");
             // The view mode is written by name and belongs to an enum inside the class.
             EXPECT_EQ(view->_viewMode, Gameplay::Facilities::Interaction::FacilityView::ViewMode::Local);
             EXPECT_EQ(view->_localViews.size(), 2u);
         }},
        {"FacilityInteractableTemplateVisual",
         {{"m_template", 7}, {"_facilityView", point}},
         [](GameObject* o, void* m) {
             auto* button = As<Gameplay::Facilities::Interaction::FacilityInteractableTemplateVisual>(o, m);
             EXPECT_EQ(button->m_template, 7);
             // The template and the view are fields of one description: a plain number and a
             // component found on the child.
             EXPECT_NE(button->_facilityView.Get(), nullptr);
         },
         {{{"kind", "FacilityView"}}}},
        {"OpenBuildingUpgradeAction",
         {{"_facilityView", point}},
         [](GameObject* o, void* m) {
             EXPECT_NE(As<Core::Gameplay::GameplaySystem::Actions::OpenBuildingUpgradeAction>(o, m)->_facilityView.Get(),
                       nullptr);
         },
         {{{"kind", "FacilityView"}}}},
        {"FacilityViewInteractionFilter",
         {{"_facilityView", point}},
         [](GameObject* o, void* m) {
             EXPECT_NE(As<Core::Gameplay::InteractionSystem::FacilityViewInteractionFilter>(o, m)->_facilityView.Get(),
                       nullptr);
         },
         {{{"kind", "FacilityView"}}}},
        {"ShowDialogAction",
         {{"m_dialogGroup", "loc1"}, {"m_dialog", "elder"}},
         [](GameObject* o, void* m) {
             auto* talk = As<Gameplay::Location::Dialog::ShowDialogAction>(o, m);
             EXPECT_EQ(talk->DialogGroup(), "loc1");
             EXPECT_EQ(talk->Dialog(), "elder");
         }},
        {"ActorTagInteractionFilter",
         {{"_reverseCondition", true}, {"_taggable", point}, {"_tag", static_cast<int>(Core::Gameplay::TagNames::Danger)}},
         [](GameObject* o, void* m) {
             // The taggable is found on the referenced object by the interface it implements.
             auto* filter = As<Core::Gameplay::InteractionSystem::ActorTagInteractionFilter>(o, m);
             EXPECT_TRUE(filter->_reverseCondition);
             EXPECT_EQ(filter->_tag, Core::Gameplay::TagNames::Danger);
             // The field is a pointer to the interface, which can have another address than the
             // component itself. The component is therefore converted to the interface before the
             // two are compared.
             EXPECT_EQ(filter->_taggable, static_cast<Gameplay::Taggable::ITaggable*>(
                                              o->GetTransform()->Find("Point")->GetComponent<Gameplay::Taggable::Taggable>()));
             // The child's Taggable is made without any tag, so the plain answer would be no, and
             // the reversed condition turns it into yes. Both arguments are null: this filter
             // answers from its own taggable.
             EXPECT_TRUE(filter->Filter(nullptr, nullptr)) << "the tag is not on it: reversed, the filter passes";
         },
         {{{"kind", "Taggable"}}}},
        // The character models' kinds.
        {"Animator",
         {{"controller", "config/character_animator.json"}},
         [](GameObject* o, void* m) {
             auto* animator = As<Engine::Animator>(o, m);
             // The parameters come from the controller file, not from the description. Two that it
             // has and one that it hasn't are asked for, so an animator that said yes to any name
             // would fail.
             EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash("Emote")));
             EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash("profileUI")));
             EXPECT_FALSE(animator->HasParameter(Engine::Animator::StringToHash("Action")));
         }},
        {"MeshRenderer",
         {{"material", "vampire_cloak"}},
         [](GameObject* o, void* m) {
             // The material is written as a bare name, the short form beside the description in
             // place that the earlier case uses.
             EXPECT_EQ(As<Engine::MeshRenderer>(o, m)->SharedMaterial()->Name(), "vampire_cloak");
         }},
        {"SkinnedMeshRenderer",
         {{"mesh", "body"}, {"material", "vampire_skin"}},
         [](GameObject* o, void* m) {
             auto* skin = As<Engine::SkinnedMeshRenderer>(o, m);
             // Mesh and material can both be given by name, and each is found under its own.
             EXPECT_EQ(skin->SharedMesh()->Name(), "body");
             EXPECT_EQ(skin->SharedMaterial()->Name(), "vampire_skin");
         }},
        {"LightColorChanger",
         {{"_id", "light"}, {"_light", point}},
         [](GameObject* o, void* m) {
             auto* changer = As<Utils::ValueChangers::LightColorChanger>(o, m);
             EXPECT_EQ(changer->Id(), "light");
             // The light's own colour is the changer's default, and the changer drives it.
             EXPECT_FLOAT_EQ(changer->Default().g, 0.5f);
             // The default has been read from the light before this call, as grey with 0.5 on
             // green. After it the light itself has to show 0 there, which proves that the changer
             // writes to the light it refers to.
             changer->SetColor({1, 0, 0, 1});
             EXPECT_FLOAT_EQ(o->GetTransform()->Find("Point")->GetComponent<Engine::Light>()->GetColor().g, 0.0f);
         },
         {{{"kind", "Light"}, {"color", {0.5, 0.5, 0.5, 1}}}}},
        {"LightIntensityChanger",
         {{"_id", "intensity"}, {"_light", point}},
         [](GameObject* o, void* m) {
             auto* changer = As<Utils::ValueChangers::LightIntensityChanger>(o, m);
             EXPECT_EQ(changer->Id(), "intensity");
             // The changer has no default in its description, so 0.25 can only have come from the
             // light on the child.
             EXPECT_FLOAT_EQ(changer->Default(), 0.25f);
         },
         {{{"kind", "Light"}, {"intensity", 0.25}}}},
        {"EventActionsHandler",
         nlohmann::json::parse(R"({"_animator": {"ref": "point"}, "_logEvents": true,
             "_actions": [{"_id": "Blood", "_single": true, "_actions": [{"kind": "SFXFireAction"}]}],
             "_vfxs": [{"_id": "Hit"}],
             "_sfxs": [{"_id": "TakeHit", "_action": {"kind": "SFXFireAction", "lockedToTransform": false}}],
             "_animations": [{"_id": "Wave"}]})"),
         [](GameObject* o, void* m) {
             using Handler = Core::Gameplay::EventActionSystem::EventActionsHandler;
             auto* handler = As<Handler>(o, m);
             EXPECT_EQ(handler->_animator->GetGameObject()->Name(), "Point");
             EXPECT_TRUE(handler->_logEvents);
             ASSERT_EQ(handler->_actions.size(), 1u);
             // The id is stored as the hash of the name in the file, so it is compared with the
             // hash of the same text.
             EXPECT_EQ(handler->_actions[0]->id(), Engine::Animator::StringToHash("Blood"));
             EXPECT_TRUE(handler->_actions[0]->single());
             ASSERT_EQ(handler->_vfxs.size(), 1u);
             EXPECT_EQ(handler->_vfxs[0]->name(), "Hit");
             ASSERT_EQ(handler->_sfxs.size(), 1u);
             // The description of this sound leaves _single out, where the action above sets it,
             // so the value for a field that isn't written is false.
             EXPECT_FALSE(handler->_sfxs[0]->single());
             EXPECT_FALSE(handler->_sfxs[0]->action()->lockedToTransform);
             ASSERT_EQ(handler->_animations.size(), 1u);
         },
         {{{"kind", "Animator"}}}},
        {"CustomizableCharacterView",
         nlohmann::json::parse(R"({"_namedBlends": [{"_name": "strong", "_muscle": 0.8, "_fat": 0.2}],
             "_blendRenderers": [{"ref": "point"}],
             "_groups": [{"_id": "skin", "_materials": [{"_mesh": {"ref": "point"}}]},
                         {"_id": "weapon", "_type": "EquipmentSlot", "_equipmentCategory": "weapon"}],
             "modelSlots": [{"_id": "hair", "_assets": [{"_id": "hair_long", "_links": [{"ref": "point"}]}]}],
             "attachmentGroups": [{"attachmentType": "Cloak", "attachmentObjects": [{"ref": "point"}]}],
             "sectSignBeltRenderer": {"ref": "point"}, "nearCamFadeObject": null, "equipmentView": null})"),
         [](GameObject* o, void* m) {
             using View = Gameplay::Customization::CustomizableCharacterView;
             auto* view = As<View>(o, m);
             ASSERT_EQ(view->_namedBlends.size(), 1u);
             // The named blend is read through its accessor, from a row without a kind.
             EXPECT_FLOAT_EQ(view->_namedBlends[0].Fat(), 0.2f);
             ASSERT_EQ(view->_blendRenderers.size(), 1u);
             EXPECT_EQ(view->_blendRenderers[0]->GetGameObject()->Name(), "Point");
             ASSERT_EQ(view->_groups.size(), 2u);
             ASSERT_EQ(view->_groups[0]._materials.size(), 1u);
             EXPECT_EQ(view->_groups[0]._materials[0].Mesh()->GetGameObject()->Name(), "Point");
             // The row gives only the mesh, so this is the value that the field has when the file
             // says nothing about it.
             EXPECT_TRUE(view->_groups[0]._materials[0].RuntimeMaterials());
             // The first group leaves its type out, the second names it together with the category
             // it stands for.
             EXPECT_EQ(view->_groups[1]._type, Gameplay::Customization::CustomizationGroupType::EquipmentSlot);
             EXPECT_EQ(view->_groups[1]._equipmentCategory, "weapon");
             // The slot is looked up by its id, as its users do, and a null result ends the check
             // before its assets are read.
             auto* hair = view->GetSlotById("hair");
             ASSERT_NE(hair, nullptr);
             ASSERT_EQ(hair->Assets().size(), 1u);
             EXPECT_EQ(hair->Assets()[0].Id(), "hair_long");
             ASSERT_EQ(view->attachmentGroups.size(), 1u);
             EXPECT_EQ(view->attachmentGroups[0].attachmentType, Gameplay::Customization::AttachmentType::Сloak);
             EXPECT_EQ(view->attachmentGroups[0].attachmentObjects[0]->Name(), "Point");
             EXPECT_EQ(view->sectSignBeltRenderer->GetGameObject()->Name(), "Point");
         },
         {{{"kind", "SkinnedMeshRenderer"}}}},
        {"CustomizableEquipmentView",
         nlohmann::json::parse(R"({"_entityGender": 1, "equipmentViews": [{"ref": "point"}],
             "skins": {"LegLSkins": [{"Name": "Body/LegL", "Skin": {"ref": "point"}}]},
             "library": {"name": "vampire_female_body", "skins": [{"path": "Body/LegL", "skin": {"ref": "point"}}]}})"),
         [](GameObject* o, void* m) {
             auto* equipment = As<Gameplay::Customization::CustomizableEquipmentView>(o, m);
             EXPECT_EQ(equipment->_entityGender, 1);
             // The list refers to the child, which carries an EquipmentView with an id beside its
             // renderer. The id read below shows that the view was picked and not the other
             // component.
             ASSERT_EQ(equipment->equipmentViews.size(), 1u);
             EXPECT_EQ(equipment->equipmentViews[0]->Id(), "weapon");
             ASSERT_EQ(equipment->skins.LegLSkins.size(), 1u);
             EXPECT_EQ(equipment->skins.LegLSkins[0].Name, "Body/LegL");
             EXPECT_EQ(equipment->skins.LegLSkins[0].Skin->GetGameObject()->Name(), "Point");
             ASSERT_TRUE(equipment->library);
             EXPECT_EQ(equipment->library->Name(), "vampire_female_body");
             // The library is described in place and asked by path. The skins above have the same
             // path but are a list of their own, so both ways to a skin are checked.
             EXPECT_NE(equipment->library->TryGetSkin("Body/LegL"), nullptr);
         },
         {{{"kind", "SkinnedMeshRenderer"}}, {{"kind", "EquipmentView"}, {"_id", "weapon"}}}},
        {"EquipmentView",
         {{"_id", "weapon"}, {"_type", "Mesh"}, {"_containers", {point}}, {"_meshes", nlohmann::json::array()},
          {"_boundOffsets", {0, 1, 0}}},
         [](GameObject* o, void* m) {
             auto* view = As<Gameplay::Customization::EquipmentView>(o, m);
             EXPECT_EQ(view->_id, "weapon");
             // The type is an enum by name; the empty list of meshes in the same description has
             // to be accepted.
             EXPECT_EQ(view->_type, Gameplay::Customization::EquipmentViewType::Mesh);
             ASSERT_EQ(view->_containers.size(), 1u);
             EXPECT_EQ(view->_containers[0]->GetGameObject()->Name(), "Point");
             EXPECT_FLOAT_EQ(view->_boundOffsets.y, 1.0f);
         }},
        {"EquipmentSlotView",
         {{"skinnedMeshRenderer", point}, {"equipmentCategory", "weapon"}},
         [](GameObject* o, void* m) {
             auto* slot = As<Gameplay::Customization::EquipmentSlotView>(o, m);
             // The slot has the renderer from the child and the category as plain text.
             EXPECT_EQ(slot->skinnedMeshRenderer->GetGameObject()->Name(), "Point");
             EXPECT_EQ(slot->equipmentCategory, "weapon");
         },
         {{{"kind", "SkinnedMeshRenderer"}}}},
        {"ScriptedEmoteAnimator",
         {{"animator", point}, {"eventActionsHandler", point}, {"emoteFrames", 5}},
         [](GameObject* o, void* m) {
             auto* emotes = As<Gameplay::Customization::ScriptedEmoteAnimator>(o, m);
             // Two different components are taken from the one child; the checks go back to the
             // object's name through each of them.
             EXPECT_EQ(emotes->animator->GetGameObject()->Name(), "Point");
             EXPECT_EQ(emotes->eventActionsHandler->GetGameObject()->Name(), "Point");
             EXPECT_EQ(emotes->emoteFrames, 5);
         },
         {{{"kind", "Animator"}}, {{"kind", "EventActionsHandler"}}}},
        {"ZoomTarget",
         {{"zoomType", "wallet"}, {"distance", 2}},
         [](GameObject* o, void* m) {
             auto* zoom = As<Gameplay::Customization::ZoomTarget>(o, m);
             // The enumerator is written in small letters, as the enum itself has it.
             EXPECT_EQ(zoom->zoomType, Gameplay::Customization::ZoomType::wallet);
             EXPECT_FLOAT_EQ(zoom->distance, 2.0f);
         }},
        {"CharacterPreview",
         {{"_rotationContainer", point},
          {"_previewCamera", point},
          {"_shadowRenderer", point},
          {"_vfxs", {point}},
          {"_lights", {point}},
          {"_backgroundGraphicsChangers", {point}}},
         [](GameObject* o, void* m) {
             auto* preview = As<Gameplay::Customization::CharacterPreview>(o, m);
             // One child serves six fields: a transform, a camera, a sprite renderer, effects, a
             // light and a changer. The loader has to choose by the type of each field, as the
             // reference is the same everywhere.
             EXPECT_EQ(preview->_rotationContainer->GetGameObject()->Name(), "Point");
             EXPECT_EQ(preview->_previewCamera->GetGameObject()->Name(), "Point");
             EXPECT_EQ(preview->_shadowRenderer->GetGameObject()->Name(), "Point");
             ASSERT_EQ(preview->_vfxs.size(), 1u);
             ASSERT_EQ(preview->_lights.size(), 1u);
             ASSERT_EQ(preview->_backgroundGraphicsChangers.size(), 1u);
             EXPECT_EQ(preview->_backgroundGraphicsChangers[0]->GetGameObject()->Name(), "Point");
         },
         {{{"kind", "Camera"}},
          {{"kind", "SpriteRenderer"}},
          {{"kind", "Light"}},
          {{"kind", "BackgroundGraphicsChanger"}}}},
        {"BackgroundGraphicsChanger",
         {{"colorChangers", {point}}, {"floatChangers", {point}}},
         [](GameObject* o, void* m) {
             auto* background = As<Gameplay::Customization::BackgroundGraphicsChanger>(o, m);
             // Colour changers and float changers stand together on the child, and each list has
             // to get only the one that fits: a count of 1 in both says that neither took the
             // other's.
             ASSERT_EQ(background->colorChangers.size(), 1u);
             EXPECT_EQ(background->colorChangers[0]->GetGameObject()->Name(), "Point");
             ASSERT_EQ(background->floatChangers.size(), 1u);
         },
         {{{"kind", "Light"}}, {{"kind", "LightColorChanger"}}, {{"kind", "LightIntensityChanger"}}}},
        {"BattleCharacterAnimationsView",
         {{"animator", point}, {"customizableEquipmentView", nullptr}, {"eventActionsHandler", point}, {"layer", 2}},
         [](GameObject* o, void* m) {
             auto* animations = As<Gameplay::NewBattle::View::BattleCharacterAnimationsView>(o, m);
             EXPECT_EQ(animations->animator->GetGameObject()->Name(), "Point");
             EXPECT_EQ(animations->eventActionsHandler->GetGameObject()->Name(), "Point");
             // The layer is a plain number after two references and one null.
             EXPECT_EQ(animations->layer, 2);
         },
         {{{"kind", "Animator"}}, {{"kind", "EventActionsHandler"}}}},
        {"ScriptedBattleAnimator",
         {{"animator", point}, {"eventActionsHandler", point}},
         [](GameObject* o, void* m) {
             auto* scripted = As<Gameplay::NewBattle::View::ScriptedBattleAnimator>(o, m);
             // The same two fields as in the case before, on a class of its own.
             EXPECT_EQ(scripted->animator->GetGameObject()->Name(), "Point");
             EXPECT_EQ(scripted->eventActionsHandler->GetGameObject()->Name(), "Point");
         },
         {{{"kind", "Animator"}}, {{"kind", "EventActionsHandler"}}}},
        {"ModelWrapper",
         nlohmann::json::parse(R"({"damageTextPoint": {"ref": "point"}, "statsFollowTarget": {"ref": "point"},
             "vfxSlotPairs": [{"SlotType": "Soul", "SlotPoint": {"ref": "point"}}]})"),
         [](GameObject* o, void* m) {
             using Gameplay::NewBattle::View::BattleVFXSlotType;
             auto* wrapper = As<Gameplay::NewBattle::View::ModelWrapper>(o, m);
             EXPECT_EQ(wrapper->DamageTextPoint()->GetGameObject()->Name(), "Point");
             EXPECT_EQ(wrapper->StatsFollowTarget()->GetGameObject()->Name(), "Point");
             ASSERT_NE(wrapper->GetVfxSlotByType(BattleVFXSlotType::Soul), nullptr);
             // A slot type that the file doesn't list has no point, and the wrapper answers with
             // null instead of the nearest one.
             EXPECT_EQ(wrapper->GetVfxSlotByType(BattleVFXSlotType::Shield), nullptr);
         }},
    };
    // Collects the kinds that have a case. As it is a set, a kind with two cases counts once.
    std::set<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        covered.insert(c.kind);
        const Kind& kind = registry->Find(c.kind);
        // A copy of the fields, so that adding the kind below doesn't touch the table.
        nlohmann::json description = c.fields;
        description["kind"] = c.kind;
        // The right side is built from the description first and only then assigned, so the old
        // description ends up inside the new one as the field of the holder.
        if (!kind.IsComponent()) description = {{"kind", "MadeObject"}, {"made", description}};
        const auto made =
            Load({{{"name", "Made"},
                   {"active", false},
                   {"components", {description}},
                   {"children", {{{"name", "Point"}, {"id", "point"}, {"components", c.pointComponents}}}}}});
        // The object is inactive, so the components are loaded and filled but the checks see them
        // before they start to work. The child is referred to by its id and follows its parent.
        ASSERT_EQ(made.size(), 1u);
        void* object = nullptr;
        if (!kind.IsComponent()) {
            auto* holder = made[0]->GetComponent<MadeObject>();
            // Turns the held pointer into the one that the row's check may cast to the class of
            // the kind. Passing the held pointer on as it is would rest on both having the same
            // address.
            object = kind.target(holder->made.get());
        }
        // A failed ASSERT inside a check leaves only that check, as it returns from the lambda.
        // The loop goes on, and one run reports the failures of several kinds.
        c.check(made[0], object);
        // Removed at once, before the next case loads an object with the same name and a child
        // with the same id. The path "/Made" has to lead to one object only.
        Engine::Object::DestroyImmediate(made[0]);
    }
    // A kind that reads fields has its case above.
    for (const auto& name : worldKinds) {
        // Kinds without fields need no case. The check goes by kind and not by field: a field
        // added to a kind that already has a case isn't reported here and has to be added to the
        // row by hand.
        if (!registry->Find(name).fields.empty()) {
            EXPECT_TRUE(covered.contains(name)) << name << " has no case";
        }
    }
}

// The opposite of the cases above: descriptions that must not load. In the first two the child has
// no components, so the actor can't be found; in the others a state name is unknown. Names are
// compared with regard to case, so "main" is refused although Main exists.
TEST_F(WorldKindsTest, AnActorFieldOnAnObjectWithoutAnActorOrAnUnknownStateNameFailsTheFile) {
    const nlohmann::json point{{"ref", "point"}};
    const struct {
        nlohmann::json made;
        // A part of the expected message, not the whole of it, so the text around it may change.
        const char* says;
    } cases[] = {
        {{{"kind", "ActorConfigRewardProvider"}, {"actor", point}}, "has no component"},
        {{{"kind", "InteractionPriceTemplateVisual"}, {"m_actor", point}}, "has no component"},
        {{{"kind", "SetActorStateAction"}, {"_state", "Asleep"}}, "unknown value 'Asleep'"},
        {{{"kind", "StatesController"}, {"_default", "main"}}, "unknown value 'main'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made.dump());
        try {
            // The load is expected to throw, so the line after it is reached only when the file
            // was accepted. Only the data file error is caught; another kind of exception leaves
            // the test and fails it.
            Load({{{"name", "Made"},
                   {"components", {{{"kind", "MadeObject"}, {"made", c.made}}}},
                   {"children", {{{"name", "Point"}, {"id", "point"}}}}}});
            ADD_FAILURE() << "the file loaded";
        } catch (const Engine::DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
        // The object is looked for among the inactive ones too. A load that fails halfway must
        // take back what it had already made, or the next row would find it here.
        EXPECT_TRUE(Engine::Object::FindObjectsOfType<MadeObject>(true).empty()) << "nothing is left behind";
    }
}

// The classes of src/ that derive from a world base type, by their own name, with the file they are in.
std::multimap<std::string, std::string> WorldClassesOfSources() {
    // The names are without namespaces, as the scan works on text and compares last names only. A
    // class that shares its name with one of these counts as a base of the world, and needs an
    // entry among those made by code only.
    static const std::set<std::string> roots{"Component",          "IAction",
                                             "IInteractionAction", "ICondition",
                                             "IInteractionFilter", "IInteractorActiveCondition",
                                             "IStateHandler",      "IEventHandlerProvider",
                                             "IInteractableVisual"};
    // Found by a header of its own: the build folder has a src of its own too, without headers.
    const fs::path src =
        ConfigRootJson::FindInCheckout("src/Engine/GameObject.h").parent_path().parent_path();
    // Keyed by the short name, so two classes with one name pool their bases, and both count as
    // world classes as soon as one of them does.
    std::map<std::string, std::set<std::string>> bases;
    // A multimap, as one name may be defined in several headers. Each definition keeps its own
    // entry, which the last test needs to count them against the registered kinds.
    std::multimap<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        // Only headers are read: a class declared in a source file isn't found and not asked for.
        if (entry.path().extension() != ".h") continue;
        // The text without comments, on one line.
        std::ifstream in(entry.path());
        std::string code;
        // Lines are joined with a blank, so that the last word of one and the first of the next
        // stay apart and a base list over several lines reads as one. A line without a comment is
        // taken whole, as substr accepts the "not found" position as its length.
        for (std::string line; std::getline(in, line);) code += line.substr(0, line.find("//")) + ' ';
        for (const std::string keyword : {"class ", "struct "}) {
            for (auto at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
                // The keyword has to begin a word. Without this test the end of a longer
                // identifier, as in "subclass ", would be taken for a declaration.
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_'))
                    continue;
                // Only the next 400 characters are looked at, which keeps the copy small and
                // bounds how far a base list can be followed.
                std::istringstream rest(code.substr(at + keyword.size(), 400));
                std::string name, next;
                rest >> name >> next;
                if (next == "final") rest >> next;
                // Keeps only declarations with a base list: the word after the name, or after
                // final, has to be a colon or start with a single one. Forward declarations and
                // template parameters such as "class T>" fall out here. The name and the colon
                // have to be apart by a blank to be recognised.
                if (next != ":" && !(next.starts_with(':') && !next.starts_with("::"))) continue;
                std::string list = code.substr(at, 400);
                // The search starts behind the keyword and the name, then the text is cut at the
                // first brace or semicolon. For "class A final : public B, public C {" this leaves
                // " public B, public C ".
                list = list.substr(list.find(':', keyword.size() + name.size()) + 1);
                list = list.substr(0, list.find_first_of("{;"));
                // Template arguments out, then each base's last name.
                std::string flat;
                int depth = 0;
                // A bracket changes the depth before the character is tested, so "<" itself is
                // already inside and dropped, while ">" is back at depth 0 and needs the extra
                // condition. "Base<A, B>, public C" becomes "Base, public C", and the comma within
                // the brackets can't split a base in two.
                for (char c : list) {
                    depth += c == '<' ? 1 : c == '>' ? -1 : 0;
                    if (depth == 0 && c != '>') flat += c;
                }
                std::istringstream parts(flat);
                for (std::string base; std::getline(parts, base, ',');) {
                    // Reading word by word and keeping the last drops access words such as public
                    // and virtual. From "public Core::Effects::LookAtCamera" this leaves the full
                    // name, and the lines below cut it to "LookAtCamera".
                    std::istringstream words(base);
                    std::string word, last;
                    while (words >> word) last = word;
                    const auto colon = last.rfind("::");
                    if (!last.empty())
                        bases[name].insert(colon == std::string::npos ? last : last.substr(colon + 2));
                }
                // Stored relative to src and with forward slashes on each platform, because
                // Matches compares it with folder names written that way.
                files.emplace(name, fs::relative(entry.path(), src).generic_string());
            }
        }
    }
    // Remembers the answer for each class already followed, as many classes share the same bases.
    std::map<std::string, bool> memo;
    // Says whether a class leads to one of the roots through its bases. Roots are tested first,
    // then a class without known bases ends the search. With "A : B" and "B : Component", the
    // question for A goes to B and from there to the root, and the answer is yes.
    std::function<bool(const std::string&, int)> reaches = [&](const std::string& name, int depth) {
        if (roots.contains(name)) return true;
        // The limit ends cycles. They can arise because namespaces are dropped: a class X that
        // derives from Other::X is its own base here, and nothing is remembered for it until the
        // question is answered.
        if (depth > 32 || !bases.contains(name)) return false;
        if (const auto it = memo.find(name); it != memo.end()) return it->second;
        bool found = false;
        for (const auto& base : bases[name]) found = found || reaches(base, depth + 1);
        return memo[name] = found;
    };
    // The roots themselves stay out, but classes between a root and a made class are included.
    // Abstract bases therefore appear in the result and have to be listed as made by code only.
    std::multimap<std::string, std::string> world;
    for (const auto& [name, file] : files)
        if (!roots.contains(name) && reaches(name, 0)) world.emplace(name, file);
    return world;
}

// What is made by code and never from world files, and why: a class by its name, or every class of a folder.
struct CodeOnly {
    // Either a class name without its namespace or a folder ending in a slash; Matches tells them
    // apart by that slash.
    const char* match;
    // Shown in the failure when the entry no longer matches a class.
    const char* reason;
};

// The list is built on the first call and handed out by reference afterwards. It is checked from
// both sides by the last test: a world class that is neither registered nor covered here fails,
// and so does an entry here that covers no world class any more. Removing or renaming a class may
// thus call for an edit of this list.
const std::vector<CodeOnly>& CodeOnlyClasses() {
    static const std::vector<CodeOnly> list = {
        {"Transform", "every object has one, made with it"},
        {"App", "the application's root object, made by the program at start"},
        {"RoomUpdater", "made by the rooms service with the joined room's actors"},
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
        {"Gameplay/Customization/", "the customization screens and their parts, built in code"},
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
    // Without a slash at the end the entry is a class name and has to be equal to it; the file
    // plays no part, so it covers each class of that name.
    if (!match.ends_with('/')) return name == match;
    // The star is cut off and "/UI/" is searched for in the path. "Gameplay/Shop/UI/Panel.h" fits,
    // but "UI/Panel.h" doesn't, as it has no slash in front. That is why the top folder UI has an
    // entry of its own.
    if (match.starts_with("*/")) return file.find(match.substr(1)) != std::string::npos;
    // The folder has to be at the start of the path, so "UI/" covers only the top folder of that
    // name and not one further down.
    return file.starts_with(match);
}

TEST_F(WorldKindsTest, EveryWorldClassOfTheSourcesIsRegisteredOrMadeByCodeOnly) {
    // How many registered kinds make a class of each name (two classes may share one).
    std::map<std::string, int> registered;
    // Counts kinds by the short name of their class, the only name the scan of the headers can
    // offer.
    for (const auto& name : worldKinds) ++registered[ShortName(Engine::TypeName(*registry->Find(name).type))];
    std::map<std::string, int> found;
    std::vector<std::string> missing;
    for (const auto& [name, file] : WorldClassesOfSources()) {
        // Decided before the counting below, so a class made by code only doesn't use up a
        // registration that belongs to another class of the same name.
        bool codeOnly = false;
        for (const auto& entry : CodeOnlyClasses()) {
            const std::string match = entry.match;
            codeOnly = codeOnly || Matches(match, name, file);
        }
        if (codeOnly) continue;
        // A name that isn't registered counts as 0, so its first class is already one too many.
        // With one kind registered and two classes of that name, the first passes (1 > 1 is false)
        // and the second is reported (2 > 1). The file in the message is that of the surplus
        // entry, which need not be the unregistered one of the two.
        if (++found[name] > registered[name]) missing.push_back(name + " (" + file + ")");
    }
    // The classes are gathered into one message, so that a single run names all that are left
    // over.
    std::ostringstream list;
    for (const auto& entry : missing) list << "\n  " << entry;
    EXPECT_TRUE(missing.empty()) << "neither registered nor made by code only:" << list.str();
    // A code-only entry names a class or folder that still exists.
    const auto classes = WorldClassesOfSources();
    for (const auto& entry : CodeOnlyClasses()) {
        const std::string match = entry.match;
        // Asks whether the entry covers at least one world class. A folder that still exists but
        // no longer holds any class derived from a root therefore fails as well.
        const bool exists = std::any_of(classes.begin(), classes.end(),
                                        [&](const auto& c) { return Matches(match, c.first, c.second); });
        EXPECT_TRUE(exists) << match << " (" << entry.reason << ") is no class of the sources";
    }
}

}  // namespace
}  // namespace CoreTests
