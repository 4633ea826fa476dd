/*
 * Checks how button visuals are looked up in a shared set of templates, and that location events
 * reach the right listeners. A plain visual follows one template id, while the priced one picks
 * among three ids from the price record of its actor; both then read icon and button from the set.
 * The set may hold an id twice, in which case the first entry counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Location/TemplateInteractions.h"

namespace CoreTests {
namespace {

using Core::Gameplay::InteractionSystem::InteractableTemplateVisual;
using Core::Gameplay::InteractionSystem::InteractionPriceTemplateVisual;
using Core::Media::SoundId;
using Gameplay::Location::TemplateInteractions;
using Sprite = Engine::Addressables::Sprite;

class InteractableTemplateVisualsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry 1 gives no button or sound and so shows the defaults. The last entry repeats id 2
        // with no icon and another button, so a lookup that took the later one would be noticed.
        set->templates = {
            {1, generic},
            {2, blood, "Interact_Button_Blood", SoundId::PopupOpened},
            {3, skill, "Interact_Button_Skill"},
            {2, nullptr, "Interact_Button_Shadowed"},
        };
    }

    // Three separate sprites, so that comparing pointers tells which template an icon came from.
    std::shared_ptr<Sprite> generic = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> blood = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> skill = std::make_shared<Sprite>();
    std::shared_ptr<TemplateInteractions> set = std::make_shared<TemplateInteractions>();
};

TEST_F(InteractableTemplateVisualsTest, TheFirstTemplateOfTheIdOrNone) {
    ASSERT_NE(set->GetTemplate(2), nullptr);
    EXPECT_EQ(set->GetTemplate(2)->ButtonPrefabId(), "Interact_Button_Blood") << "the first of two with id 2";
    EXPECT_EQ(set->GetTemplate(7), nullptr);
    const TemplateInteractions::InteractionTemplate made;
    EXPECT_EQ(made.ButtonPrefabId(), "Interact_Button_Generic");
    EXPECT_EQ(made.Sound(), SoundId::ButtonClicked);
    EXPECT_EQ(set->GetTemplate(1)->Sound(), SoundId::ButtonClicked);
}

TEST_F(InteractableTemplateVisualsTest, ATemplateVisualReadsItsTemplateOnEveryCall) {
    InteractableTemplateVisual visual;
    visual.templates = set;
    // An id and not an index: the entry with id 2 sits at index 1.
    visual.m_template = 2;
    EXPECT_EQ(visual.Id(), 2);
    EXPECT_EQ(visual.Icon(), blood.get());
    EXPECT_EQ(visual.ButtonPrefabId(), "Interact_Button_Blood");
    EXPECT_EQ(visual.Sound(), SoundId::PopupOpened);

    // Nothing is kept: a set changed after the first read shows at the next.
    set->templates[1] = {2, skill, "Interact_Button_New"};
    // The entry replaced is the first with id 2, so it still hides the one at the end of the list.
    EXPECT_EQ(visual.Icon(), skill.get());
    EXPECT_EQ(visual.ButtonPrefabId(), "Interact_Button_New");

    visual.m_template = 9;
    // GetTemplate answers null for an unknown id, but the visual throws, even for Id, whose number
    // is already known.
    EXPECT_THROW(visual.Id(), std::out_of_range);
    try {
        visual.ButtonPrefabId();
        ADD_FAILURE() << "an unknown template id must throw";
    } catch (const std::out_of_range& error) {
        // The message has to contain the missing id, here 9.
        EXPECT_NE(std::string(error.what()).find('9'), std::string::npos) << error.what();
    }
}

TEST_F(InteractableTemplateVisualsTest, APricedActorShowsTheBloodPriceBeforeTheSkillPriceBeforeTheDefault) {
    using GameShared::Config::PriceConfig;
    using GameShared::Config::SkillId;
    struct Case {
        const char* name;
        bool record;
        std::optional<SkillId> skill;
        std::optional<PriceConfig> price;
        int expected;
    };
    // The last column is the template id: 1 for the default, 3 for a skill, 2 for a blood price.
    // With both present the result is 2, so the blood price has to be tested first.
    const std::vector<Case> cases{
        {"no price record", false, std::nullopt, std::nullopt, 1},
        {"a record with neither", true, std::nullopt, std::nullopt, 1},
        {"a skill only", true, SkillId("strength", 2), std::nullopt, 3},
        {"a price only", true, std::nullopt, PriceConfig(), 2},
        {"both", true, SkillId("strength", 2), PriceConfig(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so no price record carries over; in the first case the actor
        // has none at all.
        Core::Gameplay::ActorSystem::VirtualActor actor(nullptr, {}, {});
        if (c.record)
            actor.ConfigContainer().AddConfigContainer(
                std::make_shared<Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer>(
                    c.skill, c.price));
        InteractionPriceTemplateVisual visual;
        visual.templates = set;
        visual.m_defaultTemplate = 1;
        visual.m_bloodPriceTemplate = 2;
        visual.m_skillPriceTemplate = 3;
        // Points to the local actor, which is declared before visual and therefore outlives it.
        visual.m_actor = &actor;
        EXPECT_EQ(visual.Id(), c.expected);
        EXPECT_EQ(visual.ButtonPrefabId(), set->GetTemplate(c.expected)->ButtonPrefabId());
        EXPECT_EQ(visual.Icon(), set->GetTemplate(c.expected)->Icon().get());
    }
}

TEST(LocationEventsTest, CompletedAndFailedPointsReachOnlyTheirListenersWithTheArguments) {
    Gameplay::Location::LocationEvents events;
    // The two addresses are only stored and compared, never followed. They differ, so swapped
    // arguments would fail the checks below.
    Core::Gameplay::InteractionSystem::InteractEventArgs args(
        reinterpret_cast<Core::Gameplay::InteractionSystem::IInteractor*>(0x10),
        reinterpret_cast<Core::Gameplay::InteractionSystem::IInteractable*>(0x20));
    events.CompletePoint(args);  // nobody listens: nothing happens
    events.FailPoint(args);

    std::vector<std::string> heard;
    // The subscription is kept in a local so that it lasts until the end of the test.
    auto completed = events.OnTriggerCompleted.Subscribe([&](const auto& got) {
        EXPECT_EQ(got.Interactor, args.Interactor);
        EXPECT_EQ(got.Interactable, args.Interactable);
        heard.push_back("completed");
    });
    auto failed = events.OnTriggerFailed.Subscribe([&](const auto&) { heard.push_back("failed"); });
    events.CompletePoint(args);
    events.FailPoint(args);
    events.FailPoint(args);
    // One completed and two failed, in call order: the two calls made before anyone subscribed are
    // not delivered later.
    EXPECT_EQ(heard, (std::vector<std::string>{"completed", "failed", "failed"}));
}

}  // namespace
}  // namespace CoreTests
