// The location HUD's emote, equipment-skill and protection amulet buttons.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Gameplay/Location/UI/LocationActionButtons.h"

namespace LocationButtonsTests {
namespace {

using Core::Gameplay::Properties::BuffState;
using Core::Gameplay::Properties::PlayerBuff;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::UI::LocationEmoteButton;
using Gameplay::Location::UI::LocationSkillButton;
using Gameplay::Location::UI::ProtectionAmuletController;
using AmuletState = Gameplay::Saving::Data::AmuletState;
using namespace std::chrono_literals;

// ActiveEmote returns whatever the test put in active, and ActivateEmote records the id of each
// emote played. The remaining methods do nothing or report failure. A test changes active and then
// raises OnEmoteUpdated itself.
class EmoteManagerDouble final : public Gameplay::Lobby::Emotes::IEmoteManager {
public:
    void Dispose() override {}
    std::vector<EmotePtr> EmotesInventory() const override { return {}; }
    bool HasEmote(const std::string&) const override { return false; }
    bool TryGetEmoteFromItem(
        const Gameplay::Items::InventoryItemPair&,
        std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>& config) const override {
        // The output is cleared along with the false result, so a caller is not left with an old
        // config.
        config = nullptr;
        return false;
    }
    bool TryGiveRewardEmote(
        const std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>&) override {
        return false;
    }
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr, bool) override { co_return; }
    void OpenEmotesPopupView() override {}
    EmotePtr ActiveEmote() const override { return active; }
    void ActivateEmote(const EmotePtr& emote) override { played.push_back(emote->StaticId); }
    EmotePtr active;
    std::vector<std::string> played;
};

// Equipment that differs only in whether it carries a skill. Without one EquipmentSkill() is null,
// which the skill button has to cope with.
struct Equipment final : Gameplay::Equipment::EquipmentData {
    explicit Equipment(bool withSkill) {
        if (withSkill)
            skill =
                std::make_shared<Gameplay::Battle::Skills::SkillData>(GameShared::Config::SkillId{"dash", 1});
    }
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return skill;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return config; }
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> skill;
    Gameplay::Equipment::EquipmentConfig config;
};

// The worn equipment and its buff are plain fields, and changing them announces nothing. Tests
// raise the matching events by hand, which lets them make the fields and an event's argument
// disagree.
class PropertiesDouble final : public Core::Gameplay::Properties::PlayerPropertiesController {
public:
    std::shared_ptr<EquipmentData> CurrentActiveSkillEquipment() const override { return worn; }
    std::shared_ptr<PlayerBuff> GetEquipmentBuff(
        const std::shared_ptr<EquipmentData>& equipment) const override {
        // The buff is given out only for the very equipment it came from, compared by pointer.
        // Asking for other equipment gives null, just as when there is no buff.
        if (buff && buff->SourceEquipment() == equipment) return buff;
        return nullptr;
    }
    void ActivateEquipmentSkill(const std::shared_ptr<EquipmentData>& equipment) override {
        // Only notes the request and starts no buff. A test that needs the skill running raises
        // OnSkillActivated afterwards.
        activated.push_back(equipment);
    }
    std::shared_ptr<EquipmentData> worn;
    std::shared_ptr<PlayerBuff> buff;
    std::vector<std::shared_ptr<EquipmentData>> activated;
};

// Starts passive with a currency count of 0, which is the case of a player who owns none. The
// state and the end time change only when a test writes them.
class AmuletDouble final : public Gameplay::Amulets::ImpactProtectionAmulet {
public:
    AmuletState State() const override { return state; }
    Wire::DateTime EndTime() const override { return endTime; }
    Wire::TimeSpan Duration() const override { return std::chrono::duration_cast<Wire::TimeSpan>(60s); }
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> Currency() const override { return currency; }
    AmuletState state = AmuletState::Passive;
    Wire::DateTime endTime{};
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> currency =
        std::make_shared<Gameplay::Inventory::InventoryItemModel>("amulet_sun", 0);
};

class AmuletsDouble final : public Gameplay::Amulets::PlayerAmuletsController {
public:
    std::shared_ptr<Gameplay::Amulets::ImpactProtectionAmulet> GetAmulet(
        const std::string& id) const override {
        // One id is known. Any other gives null, so a button has to be set up with "amulet_sun" to
        // find its amulet.
        return id == "amulet_sun" ? amulet : nullptr;
    }
    bool IsVipFree() const override { return vipFree; }
    bool IsAvailable() const override { return available; }
    void UseAmulet(const std::shared_ptr<Gameplay::Amulets::ImpactProtectionAmulet>& used,
                   const std::shared_ptr<Gameplay::Inventory::InventoryItemModel>& currency,
                   const std::string& button, const std::string& window) override {
        // Packs a use into one string, for example "amulet_sun Use Location". An amulet other than
        // the one held here would add " other" and fail the comparison.
        uses.push_back(currency->Id() + " " + button + " " + window + (used == amulet ? "" : " other"));
    }
    std::shared_ptr<AmuletDouble> amulet = std::make_shared<AmuletDouble>();
    bool vipFree = false;
    bool available = true;
    std::vector<std::string> uses;
};

// Puts doubles behind the gameplay services and builds buttons on top of them. The order matters:
// services first, then the state of the doubles, then the button, because a button reads its state
// while it is being switched on.
class ActionButtonsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        network = std::make_shared<CoreTests::NetworkManagerDouble>(CoreTests::MakeEventLog(), "network");
        // Gives the server clock a current time, from which ServerNow() and the end times of the
        // buffs and amulets are counted.
        network->ServerTime().SetTime(
            std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now()));
        Core::App::SetNetworkManager(network);
        // Creates the service container that the next line reads, so it has to come first.
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Lobby::Emotes::IEmoteManager>(emotes);
        services.Register<Core::Gameplay::Properties::PlayerPropertiesController>(properties);
        services.Register<Gameplay::Amulets::PlayerAmuletsController>(amulets);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, with the gameplay services going before the
        // engine fixture beneath them.
        GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }
    // End times built from this lie ahead on the server's clock, whatever the time of day at which
    // the test runs.
    Wire::DateTime ServerNow() const { return network->ServerTime().CurrentServerTime(); }

    template <class T>
    static T* ChildWith(Engine::Transform* parent, const std::string& name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent)->AddComponent<T>();
    }
    static Engine::GameObject* Child(Engine::Transform* parent, const std::string& name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    }
    // A button object laid out while inactive, then enabled.
    template <class T, class Layout>
    T* Make(Layout layout) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Button");
        // Inactive while it is put together, because enabling is when the button subscribes and
        // reads its first state. By then its fields have to be filled.
        object->SetActive(false);
        auto* button = object->AddComponent<T>();
        auto* root = object->GetTransform();
        // The clickable part sits beside the container and not inside it, so a test can still
        // press it while the container is hidden and see that nothing happens.
        button->_button = ChildWith<Engine::Button>(root, "Click");
        button->_container = Child(root, "Container");
        button->_icons = {ChildWith<Engine::Image>(root, "Icon")};
        // Adds the parts that only some buttons have, such as a timer or the looks per state. It
        // must run before the object is switched on below.
        layout(*button, root);
        object->SetActive(true);
        return button;
    }

    // The doubles are shared with the service container, so a change made through these members is
    // what the buttons see.
    std::shared_ptr<CoreTests::NetworkManagerDouble> network;
    std::shared_ptr<EmoteManagerDouble> emotes = std::make_shared<EmoteManagerDouble>();
    std::shared_ptr<PropertiesDouble> properties = std::make_shared<PropertiesDouble>();
    std::shared_ptr<AmuletsDouble> amulets = std::make_shared<AmuletsDouble>();
};

TEST_F(ActionButtonsTest, TheEmoteButtonShowsOnlyWithAnActiveEmoteAndPlaysIt) {
    // The emote button needs nothing beyond the common parts, so its layout is empty.
    auto* button = Make<LocationEmoteButton>([](auto&, auto*) {});
    EXPECT_FALSE(button->_container->ActiveSelf());
    // The press arrives even though the container is hidden, and without an active emote nothing
    // is played.
    button->_button->OnClick().Invoke();
    EXPECT_TRUE(emotes->played.empty());

    auto config = std::make_shared<Gameplay::Lobby::Emotes::EmoteVisualConfig>();
    // The id goes in through the config and comes back as the emote's StaticId, which is what
    // played records below.
    config->_id = "wave";
    config->_icon = std::make_shared<Engine::Addressables::Sprite>();
    config->_icon->SetName("wave_icon");
    auto emote = std::make_shared<Gameplay::Lobby::Emotes::EmoteData>(config);
    emotes->active = emote;
    // The event carries no emote. The button asks the manager for the active one, so active has to
    // be set first.
    emotes->OnEmoteUpdated.Invoke();
    EXPECT_TRUE(button->_container->ActiveSelf());
    EXPECT_TRUE(button->_icons[0]->GetGameObject()->ActiveSelf());
    // Stops the test here if no sprite was set, since the next line reads its name.
    ASSERT_NE(button->_icons[0]->GetSprite(), nullptr);
    EXPECT_EQ(button->_icons[0]->GetSprite()->Name(), "wave_icon");
    button->_button->OnClick().Invoke();
    EXPECT_EQ(emotes->played, (std::vector<std::string>{"wave"}));

    button->GetGameObject()->SetActive(false);
    // With no active emote a listening button would hide its container. It stays shown, so the
    // handler did not run.
    emotes->active = nullptr;
    emotes->OnEmoteUpdated.Invoke();
    EXPECT_TRUE(button->_container->ActiveSelf()) << "not subscribed while disabled";
}

class SkillButtonTest : public ActionButtonsTest {
protected:
    LocationSkillButton* MakeSkillButton() {
        return Make<LocationSkillButton>([](LocationSkillButton& button, Engine::Transform* root) {
            button._timer = ChildWith<UI::UIElements::UITimer>(root, "Timer");
            // One look per state, in the order Ready, Active, Cooldown. Looks returns its flags in
            // this same order, so {false, false, true} means that only the cooldown look is shown.
            for (auto state : {BuffState::Ready, BuffState::Active, BuffState::Cooldown}) {
                Core::UI::Drawers::UIContentStateVisual<BuffState> visual;
                visual._states = state;
                visual._stateObjects = {Child(root, "Look" + std::to_string(static_cast<int>(state)))};
                button._stateVisuals.push_back(std::move(visual));
            }
        });
    }
    // Reads the first object of each visual, which is enough because MakeSkillButton gives each
    // visual just one.
    static std::vector<bool> Looks(LocationSkillButton* button) {
        std::vector<bool> shown;
        for (const auto& visual : button->_stateVisuals)
            shown.push_back(visual._stateObjects[0]->ActiveSelf());
        return shown;
    }
    // Without a source the buff belongs to the sword. To get a buff the button should ignore, pass
    // other equipment.
    std::shared_ptr<PlayerBuff> Buff(
        BuffState state, std::shared_ptr<Gameplay::Equipment::EquipmentData> source = nullptr) const {
        auto buff = std::make_shared<PlayerBuff>(Core::Gameplay::Properties::PropertyNames::Speed, 1.5f,
                                                 source ? source : sword,
                                                 std::make_shared<PlayerBuff::SkillRecord>());
        buff->SetState(state);
        // Both times lie ahead of the server clock, by 10 and 30 seconds, so the timer has
        // something left to count in the active state as well as in cooldown.
        buff->SetTimers(ServerNow() + std::chrono::duration_cast<Wire::TimeSpan>(10s),
                        ServerNow() + std::chrono::duration_cast<Wire::TimeSpan>(30s));
        return buff;
    }

    // A test wears this by putting it in properties->worn. It is the same object that Buff uses as
    // its source, so the two match by pointer.
    std::shared_ptr<Equipment> sword = std::make_shared<Equipment>(true);
};

TEST_F(SkillButtonTest, ASkillInCooldownWhenTheHudOpensShowsItsTimerAndCannotBePressed) {
    properties->worn = sword;
    // Set before the button exists and without raising an event, so the state has to come from
    // what the button reads as it is enabled.
    properties->buff = Buff(BuffState::Cooldown);
    auto* button = MakeSkillButton();
    EXPECT_TRUE(button->_container->ActiveSelf());
    EXPECT_TRUE(button->_icons[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(button->State(), BuffState::Cooldown);
    EXPECT_FALSE(button->_button->Interactable());
    EXPECT_TRUE(button->_timer->IsCounting());
    EXPECT_EQ(Looks(button), (std::vector<bool>{false, false, true}));
}

TEST_F(SkillButtonTest, BuffEventsOfTheWornEquipmentDriveTheStateOthersAreIgnored) {
    properties->worn = sword;
    auto* button = MakeSkillButton();
    EXPECT_EQ(button->State(), BuffState::Ready) << "no buff: ready";
    EXPECT_TRUE(button->_button->Interactable());
    EXPECT_FALSE(button->_timer->IsCounting());
    // The press goes out with the worn equipment. The double starts no buff in answer, so the
    // activation event further down is raised by the test.
    button->_button->OnClick().Invoke();
    ASSERT_EQ(properties->activated.size(), 1u);
    EXPECT_EQ(properties->activated[0], sword);

    // The buff travels only in the event, as properties->buff is still null. The button therefore
    // takes its state from the argument.
    properties->OnSkillActivated.Invoke(Buff(BuffState::Active));
    EXPECT_EQ(button->State(), BuffState::Active);
    EXPECT_FALSE(button->_button->Interactable());
    EXPECT_TRUE(button->_timer->IsCounting());
    EXPECT_EQ(Looks(button), (std::vector<bool>{false, true, false}));

    // This equipment has the same skill as the sword and differs only as an object, so the button
    // has to compare the equipment and not the skill.
    auto other = Buff(BuffState::Cooldown, std::make_shared<Equipment>(true));
    properties->OnSkillCooldownStarted.Invoke(other);
    EXPECT_EQ(button->State(), BuffState::Active) << "another equipment's buff";
    // Unlike the two events before it, this one carries the equipment itself and no buff, so it
    // needs its own check against what is worn.
    properties->OnSkillReady.Invoke(other->SourceEquipment());
    EXPECT_EQ(button->State(), BuffState::Active);

    properties->OnSkillCooldownStarted.Invoke(Buff(BuffState::Cooldown));
    EXPECT_EQ(button->State(), BuffState::Cooldown);
    // The full round is done: ready, active, cooldown and ready again, with the timer stopped and
    // the button open to a press.
    properties->OnSkillReady.Invoke(sword);
    EXPECT_EQ(button->State(), BuffState::Ready);
    EXPECT_FALSE(button->_timer->IsCounting());
    EXPECT_TRUE(button->_button->Interactable());
}

TEST_F(SkillButtonTest, WearingEquipmentWithoutALocationSkillHidesTheButtonAndStopsItsTimer) {
    properties->worn = sword;
    properties->buff = Buff(BuffState::Active);
    auto* button = MakeSkillButton();
    ASSERT_TRUE(button->_timer->IsCounting());
    auto plain = std::make_shared<Equipment>(false);
    // Nothing is worn, although the event names the plain equipment. The container hides, so the
    // button goes by the equipment it reads from the properties and not by the event's argument.
    properties->worn = nullptr;
    properties->OnActiveSkillEquipmentChanged.Invoke(plain);
    EXPECT_FALSE(button->_container->ActiveSelf());
    EXPECT_FALSE(button->_timer->IsCounting());
    // With nothing worn, a press must not ask for a skill.
    button->_button->OnClick().Invoke();
    EXPECT_TRUE(properties->activated.empty());

    // The same event as before, but now the equipment is really worn. The container shows without
    // an icon, because this equipment has no skill to take one from. The buff left over from the
    // sword does not match it.
    properties->worn = plain;
    properties->OnActiveSkillEquipmentChanged.Invoke(plain);
    EXPECT_TRUE(button->_container->ActiveSelf());
    EXPECT_FALSE(button->_icons[0]->GetGameObject()->ActiveSelf()) << "no skill: no icon";
}

class AmuletButtonTest : public ActionButtonsTest {
protected:
    ProtectionAmuletController* MakeAmuletButton() {
        return Make<ProtectionAmuletController>(
            [](ProtectionAmuletController& button, Engine::Transform* root) {
                // The id by which the button finds its amulet, and the only one that AmuletsDouble
                // knows.
                button._currencyId = "amulet_sun";
                button._timer = ChildWith<UI::UIElements::UITimer>(root, "Timer");
                // The order here is Active, Unavailable, Passive, and Looks follows it: {false,
                // true, false} stands for the unavailable look.
                for (auto state : {AmuletState::Active, AmuletState::Unavailable, AmuletState::Passive}) {
                    Core::UI::Drawers::UIContentStateVisual<AmuletState> visual;
                    visual._states = state;
                    visual._stateObjects = {Child(root, "Look" + std::to_string(static_cast<int>(state)))};
                    button._stateVisuals.push_back(std::move(visual));
                }
            });
    }
    // One flag per visual, taken from its single object, in the order in which MakeAmuletButton
    // added them.
    static std::vector<bool> Looks(ProtectionAmuletController* button) {
        std::vector<bool> shown;
        for (const auto& visual : button->_stateVisuals)
            shown.push_back(visual._stateObjects[0]->ActiveSelf());
        return shown;
    }
};

TEST_F(AmuletButtonTest, APassiveAmuletWithoutItemsLooksUnavailableUntilOneIsBought) {
    auto* button = MakeAmuletButton();
    EXPECT_TRUE(button->_container->ActiveSelf());
    // The amulet itself reports Passive. The button turns this into Unavailable because the
    // currency count is 0.
    EXPECT_EQ(button->State(), AmuletState::Unavailable);
    EXPECT_EQ(Looks(button), (std::vector<bool>{false, true, false}));

    // No event is raised by the test. The change of the count is enough for the button to work out
    // its state again, from Unavailable to Passive.
    amulets->amulet->currency->SetCount(1);
    EXPECT_EQ(button->State(), AmuletState::Passive);
    EXPECT_EQ(Looks(button), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(button->_timer->IsCounting());

    button->_button->OnClick().Invoke();
    // The press hands over the amulet's own currency together with the names of the button and the
    // window. One entry means one use.
    EXPECT_EQ(amulets->uses, (std::vector<std::string>{"amulet_sun Use Location"}));

    // The state and the end time are written before the event, so a button that reads the amulet
    // while handling it finds both in place.
    amulets->amulet->state = AmuletState::Active;
    amulets->amulet->endTime = ServerNow() + std::chrono::duration_cast<Wire::TimeSpan>(20s);
    amulets->amulet->OnStateChanged.Invoke(AmuletState::Active);
    EXPECT_EQ(button->State(), AmuletState::Active);
    EXPECT_TRUE(button->_timer->IsCounting());
    EXPECT_EQ(Looks(button), (std::vector<bool>{true, false, false}));
}

TEST_F(AmuletButtonTest, HiddenWhenAmuletsAreFreeByVipOrLockedAndTheLooksStayAsTheyWere) {
    struct Case {
        bool vipFree, available;
    };
    // Each case has one reason to hide: in the first the amulets are free but available, in the
    // second they cost but are locked.
    for (const auto& c : {Case{true, true}, Case{false, false}}) {
        // Both flags go back to the visible setting before the button is made, so each pass starts
        // from a shown button and the hiding comes from the refresh alone.
        amulets->vipFree = false;
        amulets->available = true;
        auto* button = MakeAmuletButton();
        // Noted while the button still shows. The count is 0 here, so this is the unavailable
        // look, {false, true, false}.
        const auto looks = Looks(button);
        amulets->vipFree = c.vipFree;
        amulets->available = c.available;
        amulets->OnRefreshAvailable.Invoke();
        EXPECT_FALSE(button->_container->ActiveSelf()) << c.vipFree << c.available;
        // None has no look of its own among the visuals, and the button leaves the earlier look in
        // place when it hides. Only the container is switched off.
        EXPECT_EQ(button->State(), AmuletState::None);
        EXPECT_EQ(Looks(button), looks);
        Engine::Object::Destroy(button->GetGameObject());
    }
}

}  // namespace
}  // namespace LocationButtonsTests
