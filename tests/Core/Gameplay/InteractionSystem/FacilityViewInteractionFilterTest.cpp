/*
 * Checks that the filter lets an interaction through only while the facility behind its view is
 * available, with the fixture's rock acting as the blocker.
 */
#include <gtest/gtest.h>

#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Gameplay/Facilities/Interaction/FacilityViewFixture.h"

namespace CoreTests {
namespace {

using Core::Gameplay::InteractionSystem::FacilityViewInteractionFilter;

class FacilityViewInteractionFilterTest : public GameplayTests::FacilitiesInteraction::FacilityViewFixture {};

TEST_F(FacilityViewInteractionFilterTest, PassesOnlyWhileTheViewsFacilityIsAvailable) {
    FacilityViewInteractionFilter filter;
    // Both arguments are null throughout, as the answer has to come from the view alone.
    EXPECT_FALSE(filter.Filter(nullptr, nullptr)) << "no view";

    filter._facilityView = AddAwakeView();
    EXPECT_TRUE(filter.Filter(nullptr, nullptr)) << "the blocker is dead";
    rock->states.SetState(StateNames::Main);
    EXPECT_FALSE(filter.Filter(nullptr, nullptr)) << "the blocker is back";
    rock->states.SetState(StateNames::Hidden);
    EXPECT_TRUE(filter.Filter(nullptr, nullptr));

    // Destroyed at once, without a step, while the filter still holds its reference; that must
    // read as a refusal.
    Engine::Object::DestroyImmediate(filter._facilityView.Get());
    EXPECT_FALSE(filter.Filter(nullptr, nullptr)) << "a destroyed view";
}

TEST_F(FacilityViewInteractionFilterTest, AViewOfAnUnknownFacilityRefuses) {
    auto* view = AddView();
    // Set before Wake, so that the view wakes with an id that has no facility.
    view->_id = "ghost";
    Wake();
    FacilityViewInteractionFilter filter;
    filter._facilityView = view;
    EXPECT_FALSE(filter.Filter(nullptr, nullptr));
}

}  // namespace
}  // namespace CoreTests
