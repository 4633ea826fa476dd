// The harbour's two parts and the basilica from their world files: the location module leads from each
// location to its scene and triggers object, and every actor the configuration root places there is made
// from the visual the module names, an actor in its Main state with an interaction point that the HUD shows
// a shipped button for.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/IEffectsController.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Gameplay/Configuration/Actors/ActorType.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/LocationWorld/Doubles/BuiltInLocationFiles.h"
#include "Gameplay/LocationWorld/LocationWorld.h"
#include "Gameplay/LocationWorld/SecondStoryLocation.h"
#include "Gameplay/LocationWorld/ThirdStoryLocation.h"
#include "Support/ConfigRootJson.h"

namespace CoreTests {
namespace {

using Core::Gameplay::InteractionSystem::Interactable;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::States::StateNames;
using Gameplay::Location::World::SecondStoryLocation;
using Gameplay::Location::World::ThirdStoryLocation;

// One row of the table below: the id by which the module and the configuration root know the
// location, the scene the module has to name for it, and the key its triggers have to carry. The
// fields are bare pointers to the constants of the location classes, so a renamed constant is
// followed here without an edit.
struct StoryLocation {
    const char* locationId;
    const char* scene;
    const char* triggers;
};

// Both tests walk this table, so a row added here is checked twice: once for its scene and
// triggers, once for its placed actors. A new row therefore needs a location in the configuration
// root as well as in the module, or the second test stops at it.
const StoryLocation StoryLocations[] = {
    {SecondStoryLocation::FirstPartId, SecondStoryLocation::FirstPartMainScene,
     SecondStoryLocation::FirstPartTriggersFactory},
    {SecondStoryLocation::SecondPartId, SecondStoryLocation::SecondPartMainScene,
     SecondStoryLocation::SecondPartTriggersFactory},
    {ThirdStoryLocation::LocationId, ThirdStoryLocation::MainScene, ThirdStoryLocation::TriggersFactory},
};

// The ids of the shipped interaction templates, the HUD's buttons.
std::set<int> ShippedTemplates() {
    // Reads the file of the checkout itself, so the buttons compared are those that ship. If the
    // file can't be opened the parser throws on the empty input, and the test fails there instead
    // of going on with an empty set.
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/interaction_templates.json"));
    std::set<int> ids;
    const auto file = nlohmann::json::parse(in);
    for (const auto& entry : file["templates"]) ids.insert(entry["id"].get<int>());
    return ids;
}

// Makes the object behind an addressable key and expects it at once, without a frame run in
// between. The checks are EXPECT because a function that returns a value can't use ASSERT; callers
// therefore test the result for null before they use it.
Engine::GameObject* Instantiate(const std::string& key) {
    auto made = Engine::Addressables::AddressableAssets::InstantiateAsync(key, nullptr, false);
    EXPECT_TRUE(made.IsDone()) << key;
    EXPECT_EQ(made.Error(), "") << key;
    return made.IsDone() ? made.Result() : nullptr;
}

class StoryLocationFilesTest : public EngineFixture {
protected:
    // The null check on the module is an ASSERT, and googletest skips the test body after a fatal
    // failure in SetUp. That is why the tests may dereference the module without asking again.
    void SetUp() override {
        EngineFixture::SetUp();
        Gameplay::Location::World::LocationWorld::Register();
        module = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault()
                     ->GetConfigOfType<Gameplay::Location::Configuration::LocationModuleConfig>();
        ASSERT_NE(module, nullptr);
    }
    // Undoes SetUp from the inside out: the addressables are reset while the engine of the base
    // fixture still stands.
    void TearDown() override {
        Engine::Addressables::AddressableAssets::Reset();
        EngineFixture::TearDown();
    }

    std::shared_ptr<const Gameplay::Location::Configuration::LocationModuleConfig> module;
};

TEST_F(StoryLocationFilesTest, TheModuleLeadsFromEachLocationToItsFloorAndItsTriggersWithTheLocationsFog) {
    for (const auto& location : StoryLocations) {
        SCOPED_TRACE(location.locationId);
        // The whole scene list is compared, so a second scene named for the location would fail as
        // well as a wrong one.
        const auto found = ModuleLocationOf(*module, location.locationId);
        EXPECT_EQ(found.scenes, std::vector<std::string>{location.scene});
        EXPECT_EQ(found.triggersKey, location.triggers);

        // The scenes are loaded one after the other in one test. Exactly one floor is expected in
        // each turn, so the floor of the location before must be gone by the time the frame has
        // run.
        Engine::SceneManager::LoadScene(location.scene);
        Frames(1);
        const auto floors = Engine::Object::FindObjectsOfType<Gameplay::Location::World::LocationGround>();
        ASSERT_EQ(floors.size(), 1u);
        EXPECT_GT(floors[0]->halfSize, 0.0f);

        // The key is only compared above; the object is made from the reference. Asking for an
        // empty reference first lets the failure say which of the two went wrong.
        ASSERT_FALSE(found.triggersReference.empty());
        auto* triggers = Instantiate(found.triggersReference);
        ASSERT_NE(triggers, nullptr);
        const auto* marker = triggers->GetComponent<Gameplay::Location::World::LocationTriggers>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->locationId, location.locationId);
        const auto* controller = triggers->GetComponent<Gameplay::Location::LocationController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->m_effectsController, nullptr) << "the location's own fog";
        EXPECT_GT(controller->m_effectsController->FogSave().density, 0.0f);
    }
}

TEST_F(StoryLocationFilesTest, EveryPlacedActorIsMadeFromItsVisualWithAShippedButtonForItsInteraction) {
    const auto root = CheckedInRoot();
    const auto templates = ShippedTemplates();
    Core::Gameplay::ActorSystem::ActorManager actors;
    for (const auto& location : StoryLocations) {
        int made = 0;
        const GameShared::Config::LocationConfig* config = nullptr;
        // The loop doesn't stop at a match, so with two locations of one id the last would be
        // used. With none the pointer stays null and the next line ends the test.
        for (const auto& candidate : root.Locations)
            if (candidate.StaticId.Str() == location.locationId) config = &candidate;
        ASSERT_NE(config, nullptr) << location.locationId;
        for (const auto& placed : config->Data.Actors) {
            // The player's entry is passed over before the counter, so a location that places him
            // alone still fails the check for placed actors at the end.
            if (placed.StaticId.Str() == "player") continue;
            SCOPED_TRACE(placed.GameId.Str());
            // The way from a placed actor to its object: its static id gives the type, the type's
            // visual id gives the visual, and the visual's GUID is the key to instantiate. Each
            // link is checked before the next one is followed.
            const auto type = module->ActorTypeById(placed.StaticId.Str());
            ASSERT_NE(type, nullptr);
            const auto visual = module->ActorVisualById(type->_visualId);
            ASSERT_NE(visual, nullptr);
            auto* object = Instantiate(visual->AssetGUID());
            ASSERT_NE(object, nullptr);
            ++made;

            auto* actor = object->GetComponent<Core::Gameplay::ActorSystem::Actor>();
            ASSERT_NE(actor, nullptr);
            // The state is read only after Initialize has been given Main as the state to start
            // in.
            actor->Initialize(actors, StateNames::Main);
            ASSERT_NE(actor->States().Current(), nullptr) << "the actor has its states";
            EXPECT_EQ(actor->States().Current()->Id(), StateNames::Main);
            auto* point = object->GetComponent<Interactable>();
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(actor->Interactable(), point);
            bool interacts = false;
            // One Interact action with a non-empty sequence is enough; other actions on the point
            // may be empty.
            for (const auto& entry : point->_interactionActions)
                interacts = interacts ||
                            (entry->_id == InteractionNames::Interact && !entry->_sequence->_actions.empty());
            EXPECT_TRUE(interacts) << "an Interact that does something";

            // The HUD's button: one template, or the price's three for this very actor.
            using Core::Gameplay::InteractionSystem::InteractableTemplateVisual;
            using Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual;
            ASSERT_NE(point->_visual, nullptr) << "no button on the HUD";
            if (const auto* button = dynamic_cast<const InteractableTemplateVisual*>(point->_visual.get())) {
                EXPECT_TRUE(templates.contains(button->m_template)) << button->m_template;
            } else {
                const auto* price = dynamic_cast<const InteractionPriceTemplateVisual*>(point->_visual.get());
                ASSERT_NE(price, nullptr) << "a button of neither kind";
                EXPECT_EQ(price->m_actor, actor);
                for (const int id :
                     {price->m_defaultTemplate, price->m_bloodPriceTemplate, price->m_skillPriceTemplate})
                    EXPECT_TRUE(templates.contains(id)) << id;
            }
            // Each object is given up, and a frame run, before the next actor is made.
            Engine::Object::Destroy(object);
            Frames(1);
        }
        EXPECT_GT(made, 0) << location.locationId << " places actors";
    }
}

}  // namespace
}  // namespace CoreTests
