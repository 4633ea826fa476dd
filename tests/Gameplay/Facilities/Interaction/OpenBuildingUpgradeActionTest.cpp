/*
 * Checks the action that opens a facility's building popup from a game object. Validate searches
 * the object for a view and keeps it, and Execute later opens the building through that kept view,
 * so Validate has to come first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Gameplay/Facilities/Interaction/FacilityViewFixture.h"

namespace GameplayTests::FacilitiesInteraction {
namespace {

using Core::Gameplay::GameplaySystem::Actions::OpenBuildingUpgradeAction;

class OpenBuildingUpgradeActionTest : public FacilityViewFixture {};

TEST_F(OpenBuildingUpgradeActionTest, TheActionOpensTheBuildingPopupOfTheViewFoundUnderItsObject) {
    auto* view = AddAwakeView();
    auto* building = Engine::GameObject::Create("Building");
    // The view becomes a child of the building, so Validate must search below the object it is
    // given.
    viewObject->GetTransform()->SetParent(building->GetTransform());
    OpenBuildingUpgradeAction action;
    action.Validate(building);
    EXPECT_EQ(action._facilityView.Get(), view);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    auto task = action.Execute({}, {});
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_EQ(manager->opened, std::vector<Gameplay::Facilities::LairFacility*>{facility.get()});
}

TEST_F(OpenBuildingUpgradeActionTest, WithoutAViewTheCheckComplainsAndTheRunOnlyLogs) {
    OpenBuildingUpgradeAction action;
    action.Validate(Engine::GameObject::Create("Empty"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    // Validate has already logged an error, so the log is emptied to make the later check depend
    // on Execute alone.
    log->Clear();
    auto task = action.Execute({}, {});
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "OpenBuildingUpgradeAction no facility view"));
    EXPECT_TRUE(manager->opened.empty());
}

}  // namespace
}  // namespace GameplayTests::FacilitiesInteraction
