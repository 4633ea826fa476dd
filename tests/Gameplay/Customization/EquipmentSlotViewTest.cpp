// A model's equipment slot mesh: hidden while its category is locked, shown once the category's unlock
// conditions change to unlocked, following every equipment update, and deaf while disabled.

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/Renderer.h"
#include "Gameplay/Customization/EquipmentSlotView.h"
#include "Gameplay/Equipment/UI/EquipmentUIFixture.h"

namespace EquipmentUITests {
namespace {

using Gameplay::Customization::EquipmentSlotView;

class EquipmentSlotViewTest : public EquipmentUIFixture {
protected:
    // Returns the renderer rather than the slot, since its enabled flag is the result the tests
    // check. The renderer and category are set while the object is inactive, so the slot already
    // has them when it is first enabled.
    Engine::SkinnedMeshRenderer* Slot(const char* category) {
        auto* object = Engine::GameObject::Create("Holster");
        object->SetActive(false);
        auto* slot = object->AddComponent<EquipmentSlotView>(manager);
        auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        slot->skinnedMeshRenderer = renderer;
        slot->equipmentCategory = category;
        object->SetActive(true);
        return renderer;
    }
};

TEST_F(EquipmentSlotViewTest, TheMeshShowsOnceTheCategoryUnlocksAndFollowsEquipmentUpdates) {
    auto* renderer = Slot("weapon");
    EXPECT_FALSE(renderer->Enabled()) << "locked at first";

    // The category opens with the player's level; the unlock conditions tell the slot.
    manager->available.insert("weapon");
    EXPECT_FALSE(renderer->Enabled()) << "nothing has told the slot yet";
    // The level change carries no category; it makes the slot ask the manager again, which now
    // lists weapon as available.
    progress->level.SetValue(2);
    EXPECT_TRUE(renderer->Enabled());

    // Emptying the set checks the other direction too: an update hides a mesh that was already
    // showing.
    manager->available.clear();
    manager->OnEquipmentUpdated.Invoke();
    EXPECT_FALSE(renderer->Enabled());
    manager->available.insert("weapon");
    manager->OnEquipmentUpdated.Invoke();
    EXPECT_TRUE(renderer->Enabled());
}

TEST_F(EquipmentSlotViewTest, ADisabledSlotListensToNeitherSourceAndRedrawsWhenEnabledAgain) {
    auto* renderer = Slot("weapon");
    // The slot sits on the same object as the renderer, so this disables the slot too.
    renderer->GetGameObject()->SetActive(false);
    manager->available.insert("weapon");
    // Weapon is already available here, so a listener left connected to either source would switch
    // the mesh on and fail the check below.
    manager->OnEquipmentUpdated.Invoke();
    progress->level.SetValue(2);
    EXPECT_FALSE(renderer->Enabled());
    renderer->GetGameObject()->SetActive(true);
    EXPECT_TRUE(renderer->Enabled()) << "enabling redraws";
}

TEST_F(EquipmentSlotViewTest, AnUnknownCategoryOrNoManagerHidesTheMesh) {
    auto* unknown = Slot("tail");
    // Forces a redraw, so the mesh is hidden by the slot's decision and not just because nothing
    // has happened yet.
    manager->OnEquipmentUpdated.Invoke();
    EXPECT_FALSE(unknown->Enabled());

    auto* object = Engine::GameObject::Create("Bare");
    object->SetActive(false);
    // Added without a manager, so enabling the object has to cope with there being none to ask and
    // leave the mesh off.
    auto* slot = object->AddComponent<EquipmentSlotView>();
    auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    slot->skinnedMeshRenderer = renderer;
    slot->equipmentCategory = "weapon";
    object->SetActive(true);
    EXPECT_FALSE(renderer->Enabled());
}

}  // namespace
}  // namespace EquipmentUITests
