/*
 * Runs a facility view in a small scene and checks which models it shows, which level it reports,
 * which tags it adds and how many subscriptions it holds. The fixture supplies the facility,
 * manager, models, taggable, log and a rock that can block the zone. Changes reach the view by
 * three routes: Arrive through the message bus, SetLevel through the facility's own event and
 * CompletePoint through the location events. Settings must be in place before the view wakes, so a
 * test that changes them calls AddView, edits the fields and then calls Wake, while AddAwakeView
 * serves the rest.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/TypeName.h"
#include "Gameplay/Facilities/Interaction/FacilityInteractableTemplateVisual.h"
#include "Gameplay/Facilities/Interaction/FacilityViewFixture.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/Progression/ProgressionDoubles.h"

namespace GameplayTests::FacilitiesInteraction {
namespace {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionType;
using CoreTests::InteractionDoubles::FakeInteractable;
using ViewMode = Gameplay::Facilities::Interaction::FacilityView::ViewMode;
using TagNames = Gameplay::Taggable::TagNames;
using Tags = std::vector<TagNames>;

class FacilityViewTest : public FacilityViewFixture {};

// The level serves as the model index: level 0 shows models[0] and level 1 shows models[1]. Until
// the first arrival no level counts as shown, which the view reports as -1.
TEST_F(FacilityViewTest, ArrivingShowsTheLevelsModelAndEachRiseSwapsItAndTagsResetThenTheLevelUpTag) {
    auto* view = AddAwakeView();
    EXPECT_EQ(ShownModels(), std::vector<int>{}) << "waking hides every model";
    EXPECT_EQ(view->CurrentViewLevel(), -1);

    Arrive();
    EXPECT_EQ(ShownModels(), std::vector<int>{0});
    EXPECT_EQ(view->CurrentViewLevel(), 0);
    EXPECT_EQ(view->ActiveModel(), models[0]);
    EXPECT_EQ(taggable->CurrentTags(), Tags{}) << "arriving adds no tag";

    facility->SetLevel(1);
    EXPECT_EQ(ShownModels(), std::vector<int>{1});
    EXPECT_EQ(view->CurrentViewLevel(), 1);
    EXPECT_EQ(taggable->CurrentTags(), (Tags{TagNames::Reset, TagNames::LevelUp1}));

    facility->SetLevel(2);
    EXPECT_EQ(ShownModels(), std::vector<int>{2});
    // Tags pile up over the rises and none is listed twice: the second rise puts LevelUp2 behind
    // LevelUp1, and Reset still appears once.
    EXPECT_EQ(taggable->CurrentTags(), (Tags{TagNames::Reset, TagNames::LevelUp1, TagNames::LevelUp2}));

    Arrive();
    EXPECT_EQ(ShownModels(), std::vector<int>{2}) << "arriving again shows the same level";
}

TEST_F(FacilityViewTest, WithoutGivenServicesItTakesTheManagerAndTheLocationEventsOfThePlaySession) {
    using Gameplay::GameplayFlow::GameplayServices;
    GameplayServices::InitializeEmpty();
    auto location = std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);
    GameplayServices::Instance()->Services().Register<Gameplay::Facilities::IFacilitiesManager>(manager);
    GameplayServices::Instance()->Services().Register<Gameplay::Location::ILocationManager>(location);
    // The rock blocks the zone from the start, so the model that appears at the end must come from
    // the completed interaction.
    rock->states.SetState(StateNames::Main);
    auto* view = AddView();
    // Both fields are cleared before Wake, because waking is when the view turns to the session's
    // services for whatever it was not given.
    view->_facilitiesManager = nullptr;
    view->_locationEvents = nullptr;
    Wake();
    EXPECT_EQ(view->Facility(), facility.get());
    EXPECT_EQ(location->LocationEvents().OnTriggerCompleted.Count(), 1u);

    // The view keeps the location manager's events alive after the session has gone.
    GameplayServices::Deinitialize();
    // A weak pointer adds no owner of its own. Once the session is gone and the local pointer is
    // reset, the manager can survive only through what the view holds.
    const std::weak_ptr<ProgressionTests::FakeLocationManager> kept = location;
    location.reset();
    ASSERT_FALSE(kept.expired());
    rock->states.SetState(StateNames::Dead);
    auto* point = Engine::GameObject::Create("Point")->AddComponent<FakeInteractable>();
    point->type = InteractionType::Destroyable;
    kept.lock()->LocationEvents().CompletePoint(InteractEventArgs(nullptr, point));
    EXPECT_EQ(ShownModels(), std::vector<int>{0});
}

// One level change and what must follow from it. The view wakes with the facility at `from`, and
// the expectations describe the state after the move to `to`; `shown` lists model indices, and
// `viewLevel` is -1 when the level has no model.
struct LevelCase {
    const char* name;
    ViewMode mode;
    std::int32_t from, to;
    std::size_t levelUpTags;  // how many of LevelUp1, LevelUp2 the view has
    bool withTaggable;
    std::vector<int> shown;
    std::int32_t viewLevel;
    Tags tags;
};

// GoogleTest finds this through the namespace of LevelCase, so it has to stay beside the struct.
// Without it a case would be printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class FacilityViewLevelTest : public FacilityViewFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FacilityViewLevelTest, ALevelChangeShowsTheNewLevelAndTagsOnlyARise) {
    const LevelCase& c = GetParam();
    // The starting level is set before the view exists, so it does not count as a rise and leaves
    // no tag behind.
    facility->SetLevel(c.from);
    auto* view = AddView();
    view->_viewMode = c.mode;
    // A rise to level n takes entry n - 1 of this list. Cut to one entry, the list has nothing at
    // index 1 for a rise to level 2, and only Reset is added.
    view->_levelUpTag.resize(c.levelUpTags);
    // Only the view loses its taggable. The fixture keeps the object, so the last check can still
    // prove that nothing was tagged.
    if (!c.withTaggable) view->_taggable = nullptr;
    Wake();
    Arrive();

    facility->SetLevel(c.to);
    EXPECT_EQ(ShownModels(), c.shown);
    EXPECT_EQ(view->CurrentViewLevel(), c.viewLevel);
    EXPECT_EQ(taggable->CurrentTags(), c.tags);
}

// The lambda turns each case name into part of the test name, so names must be unique and hold
// only letters, digits and underscores. In the first case the jump from 0 to 2 adds LevelUp2
// alone: the skipped level 1 gives no tag.
INSTANTIATE_TEST_SUITE_P(
    Levels, FacilityViewLevelTest,
    ::testing::Values(
        LevelCase{"RiseToTwoTakesTheSecondTag",
                  ViewMode::Local,
                  0,
                  2,
                  2,
                  true,
                  {2},
                  2,
                  Tags{TagNames::Reset, TagNames::LevelUp2}},
        LevelCase{
            "ShortTagListGivesOnlyReset", ViewMode::Local, 1, 2, 1, true, {2}, 2, Tags{TagNames::Reset}},
        // The third level has no model: nothing is shown and nothing counts as shown.
        LevelCase{
            "LevelWithoutAModelShowsNothing", ViewMode::Local, 2, 3, 2, true, {}, -1, Tags{TagNames::Reset}},
        LevelCase{"FallSwitchesTheModelWithoutTags", ViewMode::Local, 2, 1, 2, true, {1}, 1, Tags{}},
        LevelCase{"RiseWithoutATaggable", ViewMode::Local, 0, 1, 2, false, {1}, 1, Tags{}},
        // None leaves the models as the scene has them.
        LevelCase{"NoneModeShowsNoModelButTags",
                  ViewMode::None,
                  0,
                  1,
                  2,
                  true,
                  {0, 1, 2},
                  1,
                  Tags{TagNames::Reset, TagNames::LevelUp1}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// A view in a blocked zone stays empty even after arriving, and it looks at the zone again when a
// destroyable interaction completes, not when the blocker changes state.
TEST_F(FacilityViewTest, ABlockedZoneShowsNothingUntilADestroyableInteractionCompletes) {
    rock->states.SetState(StateNames::Main);
    auto* view = AddAwakeView();
    Arrive();
    EXPECT_FALSE(view->IsAvailable());
    EXPECT_EQ(ShownModels(), std::vector<int>{});
    EXPECT_EQ(view->CurrentViewLevel(), -1);

    // The zone is open from here on, so in the next two calls it is the kind of interaction, not
    // the blocker, that keeps the model hidden.
    rock->states.SetState(StateNames::Dead);
    auto* point = Engine::GameObject::Create("Point")->AddComponent<FakeInteractable>();
    point->type = InteractionType::General;
    events->CompletePoint(InteractEventArgs(nullptr, point));
    // An event may carry no interactable at all; the view has to ignore it without reading a type
    // from it.
    events->CompletePoint(InteractEventArgs(nullptr, nullptr));
    EXPECT_EQ(ShownModels(), std::vector<int>{}) << "only a destroyable interaction refreshes the view";

    point->type = InteractionType::Destroyable;
    events->CompletePoint(InteractEventArgs(nullptr, point));
    EXPECT_TRUE(view->IsAvailable());
    EXPECT_EQ(ShownModels(), std::vector<int>{0});

    rock->states.SetState(StateNames::Hidden);
    events->CompletePoint(InteractEventArgs(nullptr, point));
    EXPECT_EQ(ShownModels(), std::vector<int>{0}) << "a hidden blocker leaves the zone open";
    // Refreshing works in both directions: the same event that revealed the model hides it once
    // the zone is blocked again.
    rock->states.SetState(StateNames::Alert);
    events->CompletePoint(InteractEventArgs(nullptr, point));
    EXPECT_EQ(ShownModels(), std::vector<int>{}) << "a blocker back in play closes the zone again";
}

// The same message is expected twice: in the log when waking fails, and in the exception when the
// view is told to show itself.
TEST_F(FacilityViewTest, TheDinamicModeIsRefusedNamingTheComponentAndTheMode) {
    auto* view = AddView();
    view->_viewMode = ViewMode::Dinamic;
    const std::string expected = "Coffin (" +
                                 Engine::FullTypeName<Gameplay::Facilities::Interaction::FacilityView>() +
                                 ") Unknown ViewMode Dinamic";
    Wake();
    EXPECT_TRUE(log->Contains(expected)) << "preparing the view fails while it wakes";
    // All three models are still active because the failure came before the step that hides them.
    EXPECT_EQ(ShownModels(), (std::vector<int>{0, 1, 2})) << "nothing was prepared";

    try {
        // The message is handed straight to the view so that the exception arrives in this test's
        // own catch block.
        view->OnMessage(Gameplay::GameplayFlow::LocationTransitionedMessage("map", "lair"));
        ADD_FAILURE() << "setting the view in Dinamic mode must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(error.what(), expected);
    }
}

// One way for the lookup to fail, with the error it must log: an id the manager does not know, or
// no manager to ask.
struct MissingCase {
    const char* name;
    std::string id;
    bool withManager;
    std::string logged;
};

TEST_F(FacilityViewTest, AFacilityThatCannotBeFoundIsLoggedShowsNothingAndIsNeverAvailable) {
    const MissingCase cases[] = {
        {"unknown id", "ghost", true, "LairFacility ghost not found"},
        {"no manager", "coffin", false, "no facilities manager for coffin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        auto* object = Engine::GameObject::Create(std::string("Missing ") + c.name);
        // The object is inactive while the component is added and filled in, so the view wakes at
        // SetActive(true) with its id, models and services already set.
        object->SetActive(false);
        auto* view = object->AddComponent<FacilityView>();
        view->_id = c.id;
        view->_viewMode = ViewMode::Local;
        view->_localViews.emplace_back(models[0]);
        view->_facilitiesManager = c.withManager ? manager : nullptr;
        view->_locationEvents = events;
        object->SetActive(true);

        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.logged));
        EXPECT_EQ(view->Facility(), nullptr);
        EXPECT_FALSE(view->IsAvailable());
        EXPECT_EQ(view->Icon(), nullptr);
        // With no facility to pass on, the call must return quietly and leave the manager's list
        // of opened buildings empty.
        view->OpenBuilding();
        EXPECT_TRUE(manager->opened.empty());

        // The model is switched off by hand first, so if it is active after the arrival and the
        // completed point, the view must have done it.
        models[0]->SetActive(false);
        Arrive();
        auto* point = Engine::GameObject::Create("Point")->AddComponent<FakeInteractable>();
        point->type = InteractionType::Destroyable;
        events->CompletePoint(InteractEventArgs(nullptr, point));
        EXPECT_FALSE(models[0]->ActiveSelf());
        EXPECT_EQ(view->CurrentViewLevel(), -1);
        // Each pass removes its view, since Arrive and the shared events would otherwise reach the
        // first view again during the second pass.
        Engine::Object::DestroyImmediate(object);
    }
}

// Lets a test call the hooks again, as a second enable or disable would.
class ProbedFacilityView final : public Gameplay::Facilities::Interaction::FacilityView {
public:
    using FacilityView::OnDisable;
    using FacilityView::OnEnable;
};

// Enabling and disabling must be repeatable: the counts stay at one or zero per event, however
// often a hook runs. A doubled subscription would handle each change twice.
TEST_F(FacilityViewTest, SubscriptionsAreMadeOnceAndDroppedOnceThroughEveryEnableAndDisable) {
    auto* view = AddAwakeView<ProbedFacilityView>();
    // The first number counts listeners on the facility's level event, the second those on the
    // location's completion event.
    const auto subscriptions = [&] {
        return std::vector<std::size_t>{facility->OnLevelChanged.Count(), events->OnTriggerCompleted.Count()};
    };
    EXPECT_EQ(subscriptions(), (std::vector<std::size_t>{1, 1}));
    view->OnEnable();
    EXPECT_EQ(subscriptions(), (std::vector<std::size_t>{1, 1})) << "a second enable subscribes nothing";
    Arrive();
    EXPECT_EQ(ShownModels(), std::vector<int>{0});

    view->SetEnabled(false);
    EXPECT_EQ(subscriptions(), (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(ShownModels(), std::vector<int>{}) << "disabling clears the view";
    EXPECT_EQ(view->CurrentViewLevel(), -1);
    Arrive();
    EXPECT_EQ(ShownModels(), std::vector<int>{}) << "the bus no longer reaches a disabled view";
    // The view is already disabled, so this second call finds nothing left to drop and must leave
    // the counts at zero.
    view->OnDisable();
    EXPECT_EQ(subscriptions(), (std::vector<std::size_t>{0, 0}));

    view->SetEnabled(true);
    EXPECT_EQ(subscriptions(), (std::vector<std::size_t>{1, 1}));
    // No new arrival is needed after enabling again; the level event alone brings the model up.
    facility->SetLevel(1);
    EXPECT_EQ(ShownModels(), std::vector<int>{1});

    // Destroying an enabled view disables it first, then destroys it: both drop the subscriptions.
    Engine::Object::DestroyImmediate(view);
    EXPECT_EQ(subscriptions(), (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(ShownModels(), std::vector<int>{});
    Arrive();
    EXPECT_EQ(ShownModels(), std::vector<int>{}) << "the bus no longer reaches a destroyed view";
}

TEST_F(FacilityViewTest, IconAndOpenBuildingAreTheFacilitys) {
    auto* view = AddAwakeView();
    EXPECT_EQ(view->Facility(), facility.get());
    EXPECT_EQ(view->Icon(), icon.get());
    // The rock blocks the zone, yet the facility is still handed to the manager: the view does not
    // check availability before opening.
    rock->states.SetState(StateNames::Main);
    view->OpenBuilding();  // the manager answers a blocked zone itself
    EXPECT_EQ(manager->opened, std::vector<Gameplay::Facilities::LairFacility*>{facility.get()});
}

TEST_F(FacilityViewTest, TheInteractButtonIsTheTemplatesWithTheFacilitysIcon) {
    using Core::Media::SoundId;
    auto templateIcon = std::make_shared<Engine::Addressables::Sprite>();
    auto set = std::make_shared<Gameplay::Location::TemplateInteractions>();
    // Two templates are listed so that the match has to be made by id: 5 picks the second entry.
    // Both carry an icon of their own, which must not be returned in place of the facility's.
    set->templates = {{4, templateIcon}, {5, templateIcon, "Interact_Button_Lair", SoundId::PopupOpened}};
    Gameplay::Facilities::Interaction::FacilityInteractableTemplateVisual visual;
    visual.templates = set;
    visual.m_template = 5;
    EXPECT_EQ(visual.Icon(), nullptr) << "no view, no icon";

    auto* view = AddAwakeView();
    visual._facilityView = view;
    EXPECT_EQ(visual.Id(), 5);
    EXPECT_EQ(visual.ButtonPrefabId(), "Interact_Button_Lair");
    EXPECT_EQ(visual.Sound(), SoundId::PopupOpened);
    EXPECT_EQ(visual.Icon(), icon.get());

    // The visual still refers to the destroyed view, and has to treat that reference as empty when
    // asked for the icon.
    Engine::Object::DestroyImmediate(view);
    EXPECT_EQ(visual.Icon(), nullptr);
    EXPECT_EQ(visual.Id(), 5) << "the template does not depend on the view";
}

}  // namespace
}  // namespace GameplayTests::FacilitiesInteraction
