/*
 * Builds the character models and the preview rig out of the shipped world files and checks that
 * the parts the customization code drives are there and point at each other. The first test takes
 * four model prefabs straight from the fixture's own WorldFiles, runs one set of checks over them,
 * branches for what differs between battle and location models, and destroys each model before the
 * next. The second asks the app's assets manager for the rig, so it also depends on what the
 * fixture has registered there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/BackgroundGraphicsChanger.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/LocationWorld/CharacterModelFiles.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace {

using Gameplay::Customization::CharacterModelPrefabs;
using Gameplay::Customization::CustomizableCharacterView;

// With the shipped assets and world files (the app's catalogue registers the rig).
class CharacterModelFilesTest : public UITests::ShippedUIFixture {
protected:
    // Resolves the id through the app's assets manager and not through `files`, so a test using it
    // also proves that the asset is registered. The object gets no parent.
    Engine::GameObject* Spawn(const std::string& id) {
        return Core::App::AssetsManager()->CreateObject(id, nullptr);
    }

    std::shared_ptr<Engine::World::WorldFiles> files =
        Gameplay::Location::World::CharacterModelFiles::MakeFiles();
};

// False for an inactive child and for a missing one alike. A lone false therefore does not prove
// that the name exists; the true expected after a slot is switched does. ActiveSelf reads the
// child's own flag, so the state of its parents plays no part.
bool Shown(Engine::GameObject* model, const std::string& name) {
    auto* child = model->GetTransform()->Find(name);
    return child && child->GetGameObject()->ActiveSelf();
}

TEST_F(CharacterModelFilesTest, EachModelCarriesTheHooksTheLookCodeDrives) {
    struct Case {
        const char* id;
        bool battle;
    };
    const Case cases[] = {{CharacterModelPrefabs::MaleModel, false},
                          {CharacterModelPrefabs::FemaleModel, false},
                          {CharacterModelPrefabs::MaleBattleModel, true},
                          {CharacterModelPrefabs::FemaleBattleModel, true}};
    for (const auto& c : cases) {
        // The same checks run for four models, so the id is added to each failure message to tell
        // which one failed.
        SCOPED_TRACE(c.id);
        auto* model = files->InstantiatePrefab(c.id, nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Name(), c.id);
        auto* view = model->GetComponent<CustomizableCharacterView>();
        ASSERT_NE(view, nullptr);
        // Fatal because the next lines read index 0. A failed ASSERT leaves the whole test, so the
        // remaining models are then not checked.
        ASSERT_EQ(view->_blendRenderers.size(), 1u);
        EXPECT_EQ(view->_blendRenderers[0]->SharedMesh()->Name(), "body");
        EXPECT_EQ(view->_blendRenderers[0]->SharedMaterial()->Name(), "vampire_skin");
        std::vector<std::string> groups;
        for (const auto& group : view->_groups) groups.push_back(group._id);
        // The vectors are compared element by element, so the order of the groups counts as well
        // as their names. Battle models have no "weapon" group here, yet the "weapon" slot is
        // still required of them in the loop below.
        const std::vector<std::string> expected = c.battle
                                                      ? std::vector<std::string>{"skin", "cloak"}
                                                      : std::vector<std::string>{"skin", "cloak", "weapon"};
        EXPECT_EQ(groups, expected);
        EXPECT_EQ(view->attachmentGroups.size(), 3u);
        EXPECT_NE(view->sectSignBeltRenderer.Get(), nullptr);
        // Each slot's models are the placed objects it switches on.
        for (const auto& [slot, modelId] : {std::pair{"hair", "hair_long"}, std::pair{"weapon", "weapon_b"},
                                            std::pair{CharacterModelPrefabs::VipSlot, "vip_platinum"}}) {
            // The slot must exist before SetModelAssets is asked to fill it. Checking the model
            // before and after the call shows that the call switches it on: "hair_long" starts
            // inactive under the model and is active once slot "hair" is set to it.
            ASSERT_NE(view->GetSlotById(slot), nullptr) << slot;
            EXPECT_FALSE(Shown(model, modelId));
            view->SetModelAssets(slot, modelId, false);
            EXPECT_TRUE(Shown(model, modelId)) << slot;
        }
        EXPECT_EQ(view->GetSlotById(CharacterModelPrefabs::VipSlot)->Assets().size(), 3u);
        auto* animator = model->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        auto* handler = model->GetComponent<Core::Gameplay::EventActionSystem::EventActionsHandler>();
        ASSERT_NE(handler, nullptr);
        // Compared by address: the handler has to hold this model's own animator, not merely some
        // animator.
        EXPECT_EQ(handler->_animator.Get(), animator);
        if (c.battle) {
            EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash("Action")));
            auto* wrapper = model->GetComponent<Gameplay::NewBattle::View::ModelWrapper>();
            ASSERT_NE(wrapper, nullptr);
            // An exact float comparison, so the placed height must give the same float as 2.2f; a
            // nearly equal value fails.
            EXPECT_EQ(wrapper->DamageTextPoint()->LocalPosition().y, 2.2f);
            EXPECT_EQ(wrapper->vfxSlotPairs.size(), 4u);
            ASSERT_EQ(handler->_sfxs.size(), 1u);
            EXPECT_EQ(handler->_sfxs[0]->name(), "TakeHit");
            // Battle models carry no equipment view, so code that handles both kinds has to expect
            // null here. The other branch requires one.
            EXPECT_EQ(view->EquipmentView(), nullptr);
        } else {
            EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash("Emote")));
            auto* equipment = view->EquipmentView();
            ASSERT_NE(equipment, nullptr);
            // The id is a C string, so it is wrapped in std::string to compare text and not
            // addresses. The female model expects 1; the male one, the only other id that reaches
            // this branch, expects 0.
            EXPECT_EQ(equipment->_entityGender,
                      c.id == std::string(CharacterModelPrefabs::FemaleModel) ? 1 : 0);
            EXPECT_NE(equipment->GetEquipmentView("weapon"), nullptr);
            ASSERT_TRUE(equipment->library);
            EXPECT_NE(equipment->library->TryGetSkin("Body/LegR"), nullptr);
            EXPECT_EQ(model->GetComponentsInChildren<Gameplay::Customization::ZoomTarget>().size(), 6u);
        }
        Engine::Object::DestroyImmediate(model);
    }
}

// References in the rig are compared with the components they should name, because a rig whose
// parts all exist could still be wired to the wrong ones.
TEST_F(CharacterModelFilesTest, ThePreviewRigWakesWithItsCreatorAndLightChangers) {
    auto* rig = Spawn(Gameplay::Customization::CharacterPreview::AssetId);
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->ActiveSelf());
    auto* preview = rig->GetComponent<Gameplay::Customization::CharacterPreview>();
    ASSERT_NE(preview, nullptr);
    auto* creator = preview->_characterCreator.Get();
    ASSERT_NE(creator, nullptr);
    // The creator sits on the rotation container itself and also uses it as its container. All
    // three transforms are one, so turning it turns the creator together with whatever is placed
    // inside.
    EXPECT_EQ(creator->GetTransform(), preview->_rotationContainer.Get());
    EXPECT_EQ(creator->_container.Get(), preview->_rotationContainer.Get());
    EXPECT_TRUE(creator->_deactivateFade);
    EXPECT_EQ(creator->_locationCharacterAnimationsView.Get(),
              creator->GetGameObject()
                  ->GetComponent<Gameplay::CharacterControl::LocationCharacterAnimationsView>());
    // The sizes are asserted before index 0 is read, here and for the changers and lights below.
    ASSERT_EQ(preview->_backgroundGraphicsChangers.size(), 1u);
    auto* background = preview->_backgroundGraphicsChangers[0].Get();
    ASSERT_EQ(background->colorChangers.size(), 1u);
    ASSERT_EQ(background->floatChangers.size(), 1u);
    EXPECT_EQ(background->colorChangers[0]->Id(), "light");
    EXPECT_EQ(background->floatChangers[0]->Id(), "intensity");
    ASSERT_EQ(preview->_lights.size(), 1u);
    EXPECT_EQ(preview->_lights[0]->GetTransform()->LocalPosition().z, -1.0f);
}

}  // namespace
