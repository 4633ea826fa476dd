// The interact panel: which target gets the button, the price badge, the buttons made per kind and the
// press.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Sprite.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Location/UI/InteractPanel.h"

namespace LocationTests {
namespace {

using Core::Gameplay::InteractionSystem::IInteractable;
using Core::Gameplay::InteractionSystem::IInteractableVisual;
using Core::Gameplay::InteractionSystem::IInteractor;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::InteractionSystem::InteractionType;
using Gameplay::Location::UI::InteractButton;
using Gameplay::Location::UI::InteractButtonCustomIcon;
using Gameplay::Location::UI::InteractTriggerPanel;

// The id is the key under which the panel keeps a button, as in ButtonOf(2), and the prefab is the
// asset name that reaches the button factory. The icon stays null unless a test sets one.
class FakeVisual final : public IInteractableVisual {
public:
    std::int32_t Id() const override { return id; }
    Engine::Addressables::Sprite* Icon() const override { return icon.get(); }
    std::string ButtonPrefabId() const override { return prefab; }
    Core::Media::SoundId Sound() const override { return Core::Media::SoundId::None; }

    std::int32_t id = 0;
    std::string prefab;
    std::shared_ptr<Engine::Addressables::Sprite> icon;
};

// A target whose availability and price a test can change between frames. Executing or cancelling
// does nothing, so using it never changes its own availability.
class FakeInteractable final : public IInteractable {
public:
    FakeInteractable(std::int32_t visualId, std::string prefab) {
        visual.id = visualId;
        visual.prefab = std::move(prefab);
    }
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return nullptr; }
    InteractionType Type() const override { return InteractionType::General; }
    Engine::GameObject* SceneObject() const override { return nullptr; }
    void ExecuteInteraction(InteractionNames, IInteractor*) override {}
    void RequestToCancelInteractions() override {}
    // Any interaction other than Interact is refused even while the target is available, so a
    // button can appear only if the panel asks for Interact.
    bool IsAvailableInteraction(InteractionNames id, IInteractor*) override {
        return id == InteractionNames::Interact && available;
    }
    std::optional<std::int32_t> BloodPrice() override { return price; }
    IInteractableVisual* Visual() const override { return &visual; }

    bool available = true;
    std::optional<std::int32_t> price;
    // Mutable because Visual() is const yet hands out a pointer through which the visual can be
    // changed.
    mutable FakeVisual visual;
};

// The targets form an unordered set, so their order is not fixed. A test that expects a certain
// target must leave just one of them available.
class FakeInteractor final : public IInteractor {
public:
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return nullptr; }
    Engine::GameObject* SceneObject() const override { return nullptr; }
    const std::unordered_set<IInteractable*>& Targets() const override { return targets; }
    bool CanInteract() const override { return canInteract; }
    // Only records the call. The target stays available until the test says otherwise.
    void Interact(IInteractable* target) override { interacted.push_back(target); }

    std::unordered_set<IInteractable*> targets;
    bool canInteract = true;
    std::vector<IInteractable*> interacted;
};

// An interactor that is an engine component, as the player's character's is.
class ComponentInteractor final : public Engine::Component, public IInteractor {
public:
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return nullptr; }
    // Returns the object that owns this component, so the interactor ends together with that
    // object. FakeInteractor has no scene object and lives as long as its test.
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    const std::unordered_set<IInteractable*>& Targets() const override { return targets; }
    bool CanInteract() const override { return true; }
    void Interact(IInteractable*) override {}

    std::unordered_set<IInteractable*> targets;
};

// Amulets whose VIP freedom the test sets.
class FakeAmulets final : public Gameplay::Amulets::PlayerAmuletsController {
public:
    // The answer comes from the flag alone. The VIP category plays no part in it, so a test has to
    // set both.
    bool IsVipFree() const override { return vipFree; }
    bool vipFree = false;
};

class InteractPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This switch is global, so TearDown has to turn the sink back on for the tests that
        // follow.
        Engine::Debug::SetDefaultSinkEnabled(false);
        auto* object = Engine::GameObject::Create("InteractPanel");
        panel = object->AddComponent<InteractTriggerPanel>();
        panel->_activeContainer = Engine::GameObject::Create("Active", object->GetTransform());
        panel->_hiddenContainer = Engine::GameObject::Create("Hidden", object->GetTransform());
        // Buttons are made inside the active container, so hiding that container takes them off
        // the screen whatever their own flags say.
        panel->_buttonRoot = panel->_activeContainer->GetTransform();
        panel->_priceBadge = Engine::GameObject::Create("Price", object->GetTransform());
        panel->_priceText = panel->_priceBadge->AddComponent<Engine::Text>();
        panel->_amuletsPanel = Engine::GameObject::Create("Amulets", object->GetTransform());
        panel->locationEvents = &events;
        panel->vipCategoryObservable = &vip;
        panel->amuletsController = amulets;
        // Stands in for loading a prefab. Each call notes the asset name in made, which lets a
        // test count how often a button was really created.
        panel->buttonFactory = [this](const std::string& asset, Engine::Transform* root) {
            made.push_back(asset);
            auto* button = Engine::GameObject::Create(asset, root);
            // The name "icon_button" alone gives a button with an icon of its own, and every other
            // name gives a plain one. The sprite drawer is attached before the button is returned,
            // so the panel can draw the icon straight away.
            if (asset == "icon_button")
                button->AddComponent<InteractButtonCustomIcon>()->spriteDrawer =
                    Engine::GameObject::Create("Icon", button->GetTransform())
                        ->AddComponent<Core::UI::Drawers::SpriteDrawer>();
            else
                button->AddComponent<InteractButton>();
            return button;
        };
        // Shown as the screen manager shows it, once its screen data is set.
        panel->Hide();
        // The fields above must be filled by now: on being shown, the panel starts listening to
        // the events and asks the amulets whether to show the offer.
        panel->Show();
    }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }
    // The event names no target. The panel takes the interactor from it and chooses among that
    // interactor's Targets() itself, so a test fills interactor.targets first.
    void Enter() { events.OnTriggerEntered.Invoke({&interactor, nullptr}); }
    // Reads the container's own flag, which tells whether the panel is offering a button.
    bool Active() const { return panel->_activeContainer->ActiveSelf(); }
    bool Badge() const { return panel->_priceBadge->ActiveSelf(); }

    Engine::Runtime runtime;
    Engine::CapturingLogSink logSink;
    Gameplay::Location::LocationEvents events;
    Gameplay::Shop::ISubscriptionsManager::VipCategoryObservable vip{"CurrentVipCategoryObservable",
                                                                     std::nullopt};
    std::shared_ptr<FakeAmulets> amulets = std::make_shared<FakeAmulets>();
    InteractTriggerPanel* panel = nullptr;
    FakeInteractor interactor;
    std::vector<std::string> made;
};

TEST_F(InteractPanelTest, TheButtonBelongsToTheFirstTargetWhoseInteractIsAvailable) {
    FakeInteractable door(1, "door_button");
    FakeInteractable chest(2, "chest_button");
    // With the door closed the chest is the only candidate, so the result does not depend on the
    // order of the set.
    interactor.targets = {&door, &chest};
    door.available = false;
    Enter();
    EXPECT_EQ(panel->Target(), &chest);
    EXPECT_TRUE(Active());
    EXPECT_TRUE(panel->ButtonOf(2)->GetGameObject()->ActiveSelf());

    // The door opens up and the chest closes: at the next frame the door takes the button.
    door.available = true;
    chest.available = false;
    // No event is raised here. The frame alone makes the panel look at its interactor's targets
    // again.
    runtime.Step(0.01f);
    EXPECT_EQ(panel->Target(), &door);
    EXPECT_TRUE(panel->ButtonOf(1)->GetGameObject()->ActiveSelf());
    // The chest's button is kept and only switched off, which is why ButtonOf(2) can still be
    // read.
    EXPECT_FALSE(panel->ButtonOf(2)->GetGameObject()->ActiveSelf()) << "one button shows at a time";

    door.available = false;
    runtime.Step(0.01f);
    EXPECT_EQ(panel->Target(), nullptr);
    EXPECT_FALSE(Active());

    // An interactor that may not interact shows no button, whatever its targets.
    door.available = true;
    // The door is available again, so the interactor's refusal is the only thing that keeps the
    // button away.
    interactor.canInteract = false;
    runtime.Step(0.01f);
    EXPECT_FALSE(panel->IsAvailable());
    EXPECT_FALSE(Active());
}

TEST_F(InteractPanelTest, ThePriceBadgeShowsOnlyForAPriceAboveZero) {
    struct Case {
        std::optional<std::int32_t> price;
        bool badge;
        std::string text;
    };
    // Without a price the text is left untouched, a price of 0 is written but its badge stays
    // hidden, and 25 is both written and shown.
    const std::vector<Case> cases = {{std::nullopt, false, ""}, {0, false, "0"}, {25, true, "25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price ? std::to_string(*c.price) : "no price");
        FakeInteractable altar(1, "altar_button");
        altar.price = c.price;
        interactor.targets = {&altar};
        // Cleared on each pass, so the empty text expected for "no price" proves that nothing was
        // written.
        panel->_priceText->SetText("");
        Enter();
        EXPECT_TRUE(Active());
        EXPECT_EQ(Badge(), c.badge);
        EXPECT_EQ(panel->_priceText->GetText(), c.text);
    }
    // The last altar ended with the loop, so the set has to be emptied before the refresh reads
    // it.
    interactor.targets.clear();
    panel->RefreshTarget();
    EXPECT_FALSE(Badge()) << "no target hides the badge";
}

// Buttons are kept by the id of the visual: the well and the cart share 7 and therefore one
// button, while the shrine has 9.
TEST_F(InteractPanelTest, EachKindOfButtonIsMadeOnceAndSharedByItsTargets) {
    FakeInteractable well(7, "plain_button");
    FakeInteractable cart(7, "plain_button");
    FakeInteractable shrine(9, "icon_button");
    shrine.visual.icon = std::make_shared<Engine::Addressables::Sprite>();
    shrine.visual.icon->SetName("shrine");
    for (auto* target : std::vector<FakeInteractable*>{&well, &cart, &shrine}) {
        interactor.targets = {target};
        Enter();
    }
    // The cast succeeds only if the panel kept the very component that the factory added for
    // "icon_button".
    auto* custom = dynamic_cast<InteractButtonCustomIcon*>(panel->ButtonOf(9));
    ASSERT_NE(custom, nullptr);
    ASSERT_NE(custom->spriteDrawer->Target(), nullptr);
    EXPECT_EQ(custom->spriteDrawer->Target()->Name(), "shrine");
    // The fourth Enter goes back to a kind already made. Four events in all have created two
    // buttons, and the well's is merely switched on again.
    interactor.targets = {&well};
    Enter();
    EXPECT_EQ(made, (std::vector<std::string>{"plain_button", "icon_button"}));
    EXPECT_EQ(panel->ButtonCount(), 2u);
    EXPECT_TRUE(panel->ButtonOf(7)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->ButtonOf(9)->GetGameObject()->ActiveSelf());
}

TEST_F(InteractPanelTest, APressRunsTheInteractionOnceAndHidesTheButtonUntilTheNextRefresh) {
    FakeInteractable lever(3, "lever_button");
    interactor.targets = {&lever};
    Enter();
    // Pressing the button leads through the panel to the interactor, which receives the chosen
    // target. The containers change places at once, without waiting for a frame.
    panel->ButtonOf(3)->Execute();
    EXPECT_EQ(interactor.interacted, (std::vector<IInteractable*>{&lever}));
    EXPECT_FALSE(Active());
    EXPECT_TRUE(panel->_hiddenContainer->ActiveSelf());
    runtime.Step(0.01f);
    EXPECT_TRUE(Active()) << "the lever is still available";

    // The lever closes, but no frame has run since it was chosen. A press uses the target of the
    // last refresh, so the count rises from 1 to 2.
    lever.available = false;
    panel->Interact();
    EXPECT_EQ(interactor.interacted.size(), 2u) << "the target was still chosen";
    // This frame drops the closed lever, so the next press finds no target and the count stays at
    // 2.
    runtime.Step(0.01f);
    panel->Interact();
    EXPECT_EQ(interactor.interacted.size(), 2u) << "nothing without an available target";
}

TEST_F(InteractPanelTest, ThePanelFollowsTheLocationsEventsOnlyWhileShown) {
    FakeInteractable lever(3, "lever_button");
    interactor.targets = {&lever};
    // Before any event the panel has no interactor: the hidden container shows, and so does the
    // amulet offer, since vipFree starts as false.
    EXPECT_FALSE(Active());
    EXPECT_TRUE(panel->_hiddenContainer->ActiveSelf());
    EXPECT_TRUE(panel->_amuletsPanel->ActiveSelf());
    // An exit event is also enough for the panel to take on an interactor. The lever is named as
    // the one left but is still in Targets(), and that set decides, so it gets the button.
    events.OnTriggerExited.Invoke({&interactor, &lever});
    EXPECT_EQ(panel->Interactor(), &interactor);
    EXPECT_EQ(panel->Target(), &lever);

    panel->Hide();
    EXPECT_FALSE(Active());
    FakeInteractor other;
    // A second interactor is used because a panel still listening would switch to it, which the
    // next check would notice.
    events.OnTriggerEntered.Invoke({&other, nullptr});
    EXPECT_EQ(panel->Interactor(), &interactor) << "a hidden panel no longer listens";
}

TEST_F(InteractPanelTest, AnInteractorDestroyedWithItsCharacterIsLetGoOfAndTheButtonHides) {
    FakeInteractable lever(3, "lever_button");
    auto* character = Engine::GameObject::Create("Player");
    // The component belongs to the character's object, so destroying the character also ends the
    // interactor that the panel points to.
    auto* player = character->AddComponent<ComponentInteractor>();
    player->targets = {&lever};
    events.OnTriggerEntered.Invoke({player, &lever});
    ASSERT_TRUE(Active());
    ASSERT_EQ(panel->Interactor(), player);

    // The room is left: the character goes, and the panel's next frames must not read it.
    Engine::Object::DestroyImmediate(character);
    // Already null before any frame has run, so the steps below start without an interactor and
    // only have the button left to hide.
    EXPECT_EQ(panel->Interactor(), nullptr);
    runtime.Step(0.01f);
    runtime.Step(0.01f);
    EXPECT_FALSE(Active());
    EXPECT_EQ(panel->Target(), nullptr);
}

TEST_F(InteractPanelTest, TheAmuletOfferFollowsTheVipCategoryWhileShown) {
    using VipCategory = Gameplay::Shop::ISubscriptionsManager::VipCategory;
    EXPECT_TRUE(panel->_amuletsPanel->ActiveSelf());
    // Each change of the category asks the amulets again.
    struct Step {
        std::optional<VipCategory> category;
        bool vipFree;
        bool offerShown;
    };
    // The offer shows whenever the amulets are not free. Each step differs from the category
    // before it (none, Platinum, Gold, none, Diamond), so each one is a real change that makes the
    // panel ask again.
    for (const auto& step : {Step{VipCategory::Platinum, true, false}, Step{VipCategory::Gold, false, true},
                             Step{std::nullopt, false, true}, Step{VipCategory::Diamond, true, false}}) {
        // Set before the category, because the panel asks for it while SetValue is running.
        amulets->vipFree = step.vipFree;
        vip.SetValue(step.category);
        EXPECT_EQ(panel->_amuletsPanel->ActiveSelf(), step.offerShown) << step.vipFree;
    }
    // A hidden panel no longer follows; showing it again asks at once.
    panel->Hide();
    // The last step left the offer hidden. The amulets now cost again, so a panel that still
    // followed the category would bring it back here.
    amulets->vipFree = false;
    vip.SetValue(VipCategory::Gold);
    EXPECT_FALSE(panel->_amuletsPanel->ActiveSelf());
    panel->Show();
    EXPECT_TRUE(panel->_amuletsPanel->ActiveSelf());
}

}  // namespace
}  // namespace LocationTests
