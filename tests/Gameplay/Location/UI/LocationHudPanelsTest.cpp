// The location HUD's health panel, restore button and pursuer marker.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/UI/EncounterPanel.h"
#include "Gameplay/Location/UI/LocationHudDoubles.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/Location/UI/RestoreHealthButton.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace LocationHudTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::StatsDrawers::HpProgressBar;
using Gameplay::Location::UI::EncounterPanel;
using Gameplay::Location::UI::PlayerInfoPanel;
using Gameplay::Location::UI::RestoreHealthButton;
using Gameplay::Location::UI::RestoreHealthPopupView;
using Gameplay::Location::UI::RestoreHealthPopupViewModel;
using State = HpProgressBar::State;

// The panel's health widgets, recording what the panel asks of them.
class RecordingHpCounter final : public Gameplay::Lobby::StatsDrawers::HpCounter {
public:
    // The base class still draws, so the panel meets the real behaviour, and the values are noted
    // afterwards. The health limit is not recorded.
    void Draw(std::uint32_t health, std::uint32_t maxHealth, std::uint32_t healthLimit) override {
        HpCounter::Draw(health, maxHealth, healthLimit);
        _health = health;
        _maxHealth = maxHealth;
        ++_draws;
    }
    std::uint32_t Health() const { return _health; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    int Draws() const { return _draws; }

private:
    std::uint32_t _health = 0;
    std::uint32_t _maxHealth = 0;
    int _draws = 0;
};

// Keeps the last state and the last drawn range, but counts the heal animations, since for those
// the tests need to know how often they ran.
class RecordingHpBar final : public HpProgressBar {
public:
    void SetState(State state) override {
        HpProgressBar::SetState(state);
        _state = state;
    }
    void Draw(std::uint32_t hpOld, std::uint32_t hpNew, std::uint32_t maxHealth,
              std::uint32_t limit) override {
        HpProgressBar::Draw(hpOld, hpNew, maxHealth, limit);
        _from = hpOld;
        _to = hpNew;
    }
    void AnimateHill() override {
        HpProgressBar::AnimateHill();
        ++_heals;
    }
    State GetState() const { return _state; }
    std::uint32_t From() const { return _from; }
    std::uint32_t To() const { return _to; }
    int Heals() const { return _heals; }

private:
    // Base is also the value before the first SetState call.
    State _state = State::Base;
    std::uint32_t _from = 0;
    std::uint32_t _to = 0;
    int _heals = 0;
};

class RecordingIndicator final : public Gameplay::Lobby::StatsDrawers::AmuletProtectionDrawer {
public:
    // Each call counts as one pulse, whatever the impact type.
    void PlayDamage(Core::Gameplay::ImpactType type) override {
        AmuletProtectionDrawer::PlayDamage(type);
        ++_pulses;
    }
    int Pulses() const { return _pulses; }

private:
    int _pulses = 0;
};

// The cast is unchecked, so these three helpers may be used only on panels whose pieces were made
// from the recording classes. A piece that was left out gives null.
RecordingHpCounter* Counter(const PlayerInfoPanel* panel) {
    return static_cast<RecordingHpCounter*>(panel->counter.Get());
}
RecordingHpBar* Bar(const PlayerInfoPanel* panel) {
    return static_cast<RecordingHpBar*>(panel->hpProgressBar.Get());
}
RecordingIndicator* Indicator(const PlayerInfoPanel* panel) {
    return static_cast<RecordingIndicator*>(panel->healthIndicator.Get());
}

TEST(PlayerInfoPanelBarStateTest, DeathAtZeroThenCriticalAndLowStrictlyBelowTheirThresholds) {
    struct Case {
        std::uint32_t hp;
        std::int32_t low;
        std::int32_t critical;
        State expected;
    };
    // Zero health is tested first, so it is death even with both thresholds at 0. After that the
    // comparisons are strict: with 30 and 10, a health of 9 is critical, 10 is low and 30 is base.
    // Thresholds of -1 must match nothing; compared as unsigned numbers they would become
    // 4294967295 and lie above any health in the table.
    const Case cases[] = {
        {0, 30, 10, State::Death},      {0, 0, 0, State::Death},    {1, 30, 10, State::CryticalHp},
        {9, 30, 10, State::CryticalHp}, {10, 30, 10, State::LowHp}, {29, 30, 10, State::LowHp},
        {30, 30, 10, State::Base},      {60, 30, 10, State::Base},  {5, 0, 0, State::Base},
        {5, -1, -1, State::Base},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerInfoPanel::BarStateFor(c.hp, c.low, c.critical), c.expected)
            << "hp " << c.hp << " low " << c.low << " critical " << c.critical;
}

TEST(EncounterPanelPlacementTest, TheDirectionPicksTheEdgeItsPositionAlongItAndTheRotation) {
    // A panel of 200 x 100 and a marker of 20 x 10: half ranges 90 and 45.
    const Engine::Vector2 root{200.0f, 100.0f};
    const Engine::Vector2 marker{20.0f, 10.0f};
    // Both components of a unit vector at 45 degrees, about 0.707, used to hit the borders between
    // the edges exactly.
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* what;
        float x, y;
        float px, py, rotation;
    };
    // The direction picks an edge, and its other component scales the half range along that edge:
    // 0.8, -0.6 goes to the right edge at -0.6 * 45 = -27. Going clockwise from ahead, each border
    // angle belongs to the edge that begins there, so 45 degrees is right and 135 is bottom. A
    // zero vector has no direction and is placed like one straight ahead.
    const Case cases[] = {
        {"on the player: top, centred", 0.0f, 0.0f, 0.0f, 45.0f, 180.0f},
        {"ahead", 0.0f, 1.0f, 0.0f, 45.0f, 180.0f},
        {"to the right: vertically centred", 1.0f, 0.0f, 90.0f, 0.0f, 90.0f},
        {"behind", 0.0f, -1.0f, 0.0f, -45.0f, 0.0f},
        {"to the left", -1.0f, 0.0f, -90.0f, 0.0f, 270.0f},
        {"45 degrees belongs to the right edge", d, d, 90.0f, 45.0f * d, 90.0f},
        {"135 degrees belongs to the bottom edge", d, -d, 90.0f * d, -45.0f, 0.0f},
        {"225 degrees belongs to the left edge", -d, -d, -90.0f, -45.0f * d, 270.0f},
        {"315 degrees belongs to the top edge", -d, d, -90.0f * d, 45.0f, 180.0f},
        {"right and a little behind", 0.8f, -0.6f, 90.0f, -27.0f, 90.0f},
    };
    for (const auto& c : cases) {
        const auto placement = EncounterPanel::PlaceAttackSector(c.x, c.y, root, marker);
        EXPECT_NEAR(placement.position.x, c.px, 1e-3f) << c.what;
        EXPECT_NEAR(placement.position.y, c.py, 1e-3f) << c.what;
        // The rotation is one of four fixed values, 0, 90, 180 or 270, so it needs no wide
        // tolerance as the computed positions do.
        EXPECT_FLOAT_EQ(placement.rotation, c.rotation) << c.what;
    }
}

// Restores as much health as the blood covers, one blood a point; refuses without blood.
class PlayerPropertiesDouble final : public Core::Gameplay::Properties::PlayerPropertiesController {
public:
    explicit PlayerPropertiesDouble(std::shared_ptr<Gameplay::Player::PlayerInfo> player)
        : _player(std::move(player)) {}
    Tasks::Task<bool> RestoreHealthAsync(std::uint32_t amount, bool playSound) override {
        co_return Restore(amount, playSound);
    }
    // The requested amount is only recorded; the heal depends on the missing health and the blood.
    // With 20 missing and 30 blood it heals 20 and leaves 10 blood.
    bool Restore(std::uint32_t amount, bool playSound) {
        calls.push_back({amount, playSound});
        auto blood = _player->Inventory().GetItemOrCreate("currency_blooddrop");
        const auto missing = _player->MissingHealth();
        // A negative count is raised to 0 before the cast, because as an unsigned number it would
        // be huge and heal everything for free.
        const auto heal =
            std::min<std::uint32_t>(missing, static_cast<std::uint32_t>(std::max(0, blood->Count())));
        // Covers both refusals, no blood and nothing missing, and leaves the player unchanged.
        if (heal == 0) return false;
        blood->SetCount(blood->Count() - static_cast<std::int32_t>(heal));
        _player->SetCurrentHealth(_player->CurrentHealth() + heal);
        return true;
    }
    // Holds refused requests as well, since a call is noted before the outcome is known.
    std::vector<std::pair<std::uint32_t, bool>> calls;

private:
    std::shared_ptr<Gameplay::Player::PlayerInfo> _player;
};

class LocationHudFixture : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // The bus has to be in place before a panel is made, because the panel receives the full
        // restore message through it.
        Core::App::SetMessageBus(bus);
        assets->RegisterElement<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId, nullptr,
                                                        Core::UI::UIElement::UiGroup::Popup);
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        // The limit and the maximum come first, so the current health of 100 is not above either
        // of them when it is set.
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        player->SetCurrentHealth(100);
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Location::LocationManager>(locations);
        services.Register<Core::Gameplay::Properties::PlayerPropertiesController>(properties);
    }
    void TearDown() override {
        GameplayServices::Deinitialize();
        UIManagerFixture::TearDown();
    }

    // Kept out of SetUp because some tests check the behaviour outside a location. A failed ASSERT
    // leaves only this method, and the calling test goes on.
    void EnterStory() {
        ASSERT_EQ(story.Enter([this] { Frames(1); }), "");
    }

    template <class T>
    static T* ChildWith(Engine::Transform* parent, const std::string& name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent)->AddComponent<T>();
    }

    // A panel with every optional piece, enabled.
    PlayerInfoPanel* MakePanel() {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("PlayerInfoPanel");
        // The object stays inactive while the pieces are attached, so the panel is first enabled
        // with all of them in place.
        object->SetActive(false);
        auto* panel = object->AddComponent<PlayerInfoPanel>();
        auto* root = object->GetTransform();
        panel->counter = ChildWith<RecordingHpCounter>(root, "Counter");
        panel->healthIndicator = ChildWith<RecordingIndicator>(root, "Indicator");
        panel->restoreHealthText = ChildWith<Engine::Text>(root, "RestoreText");
        panel->animator = ChildWith<Engine::Animator>(root, "Animator");
        panel->animator->AddParameter(PlayerInfoPanel::HealingTrigger,
                                      Engine::AnimatorControllerParameterType::Trigger);
        panel->hpProgressBar = ChildWith<RecordingHpBar>(root, "Bar");
        object->SetActive(true);
        return panel;
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    // Declared before the references that bind to its fields and before `properties`, which is
    // built from `player`.
    StoryLocation story;
    std::shared_ptr<Gameplay::Player::PlayerInfo>& player = story.player;
    std::shared_ptr<Gameplay::Location::Configuration::LocationModuleConfig>& module = story.module;
    std::shared_ptr<Gameplay::Location::LocationManager>& locations = story.manager;
    std::shared_ptr<PlayerPropertiesDouble> properties = std::make_shared<PlayerPropertiesDouble>(player);
};

class PlayerInfoPanelTest : public LocationHudFixture {};

TEST_F(PlayerInfoPanelTest, AFallDrawsTheNewHealthAndPulsesEveryThreeSecondsWithoutARiseText) {
    auto* panel = MakePanel();
    EXPECT_EQ(Counter(panel)->Health(), 100u);
    EXPECT_FALSE(panel->IsPulsing()) << "full health: no pulse";

    player->SetCurrentHealth(60);
    EXPECT_EQ(Counter(panel)->Health(), 60u);
    EXPECT_EQ(Counter(panel)->MaxHealth(), 100u);
    EXPECT_EQ(Bar(panel)->From(), 100u);
    EXPECT_EQ(Bar(panel)->To(), 60u);
    EXPECT_EQ(Bar(panel)->GetState(), State::Base);
    EXPECT_EQ(panel->restoreHealthText->GetText(), "");
    EXPECT_EQ(Bar(panel)->Heals(), 0);
    EXPECT_TRUE(panel->IsPulsing());
    EXPECT_EQ(Indicator(panel)->Pulses(), 1) << "the first pulse plays at once";

    Frames(14, 0.2f);  // 2.8 s
    EXPECT_EQ(Indicator(panel)->Pulses(), 1);
    Frames(2, 0.2f);  // 3.2 s
    EXPECT_EQ(Indicator(panel)->Pulses(), 2);

    panel->GetGameObject()->SetActive(false);
    // 4 s is longer than one pulse period, so a pulse that was still running would show up in the
    // count.
    Frames(20, 0.2f);
    EXPECT_EQ(Indicator(panel)->Pulses(), 2) << "disabling stops the pulse";
    player->SetCurrentHealth(50);
    EXPECT_EQ(Counter(panel)->Health(), 60u) << "no longer subscribed";
}

TEST_F(PlayerInfoPanelTest, ARiseShowsTheGainFiresHealingAndAnimatesTheBar) {
    player->SetCurrentHealth(30);
    auto* panel = MakePanel();
    // The panel was made at 30 of 100 health, so pulses may have played already; the test compares
    // with this count and not with zero.
    const int pulsesBefore = Indicator(panel)->Pulses();
    player->SetCurrentHealth(55);
    EXPECT_EQ(panel->restoreHealthText->GetText(), "+25");
    EXPECT_EQ(Bar(panel)->Heals(), 1);
    EXPECT_TRUE(panel->animator->GetBool(PlayerInfoPanel::HealingTrigger));
    EXPECT_TRUE(panel->IsPulsing()) << "55 is still below the limit";
    EXPECT_EQ(Indicator(panel)->Pulses(), pulsesBefore + 1) << "the pulse restarted";

    // The gain replaces {0} in this format: 100 - 55 = 45 gives "healed 45". The earlier "+25"
    // came from the default format.
    panel->restoreHealthFormat = "healed {0}";
    player->SetCurrentHealth(100);
    EXPECT_EQ(panel->restoreHealthText->GetText(), "healed 45");
    EXPECT_FALSE(panel->IsPulsing()) << "at the limit the pulse stops";
}

TEST_F(PlayerInfoPanelTest, TheBarTakesTheBattleThresholdsAndZeroIsDeath) {
    auto battle = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
    battle->lowHp = 40;
    battle->cryticalHp = 20;
    auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    global->SetModuleConfigs({battle});
    // The App is there to supply the global config with the battle thresholds, with autorun
    // switched off. It is set up before the panel, so the thresholds are available from the
    // panel's first draw.
    auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
    app->SetAutorun(false);
    app->SetGlobalConfig(global);
    auto* panel = MakePanel();
    // The steps walk the borders of 40 and 20: 39 is low, 20 is not yet critical, 19 is. The last
    // step rises from 0 to 40, which shows that the bar also leaves the death state.
    const std::pair<std::uint32_t, State> steps[] = {{39, State::LowHp},
                                                     {20, State::LowHp},
                                                     {19, State::CryticalHp},
                                                     {0, State::Death},
                                                     {40, State::Base}};
    for (const auto& [hp, state] : steps) {
        player->SetCurrentHealth(hp);
        EXPECT_EQ(Bar(panel)->GetState(), state) << hp;
    }
}

// The panel has only a counter. The fall to 10 and the rise to 70 pass through the code that would
// use the indicator, bar, text and animator. Without an indicator there is no pulse, although 70
// is below the limit.
TEST_F(PlayerInfoPanelTest, AMissingPieceIsSkipped) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Bare");
    object->SetActive(false);
    auto* panel = object->AddComponent<PlayerInfoPanel>();
    panel->counter = ChildWith<RecordingHpCounter>(object->GetTransform(), "Counter");
    object->SetActive(true);
    player->SetCurrentHealth(10);
    player->SetCurrentHealth(70);
    EXPECT_EQ(Counter(panel)->Health(), 70u);
    EXPECT_FALSE(panel->IsPulsing());
}

// The message redraws the current health as if it had risen from 0, so 80 health gives "+80" and a
// bar from 0 to 80. It applies only when the player is in a location that has been replayed, so
// the test adds these two conditions one at a time.
TEST_F(PlayerInfoPanelTest, TheFullRestoreMessageRisesFromZeroOnlyInAReplayedLocation) {
    player->SetCurrentHealth(80);
    auto* panel = MakePanel();
    const int drawsBefore = Counter(panel)->Draws();
    bus->SendMessage(Gameplay::Location::UI::RestoreFullHealthAnimationMessage{});
    EXPECT_EQ(Counter(panel)->Draws(), drawsBefore) << "outside a location nothing changes";

    EnterStory();
    bus->SendMessage(Gameplay::Location::UI::RestoreFullHealthAnimationMessage{});
    EXPECT_EQ(Counter(panel)->Draws(), drawsBefore) << "a location never replayed changes nothing";
    EXPECT_EQ(panel->restoreHealthText->GetText(), "");

    locations->AddLocationReplay("story");
    bus->SendMessage(Gameplay::Location::UI::RestoreFullHealthAnimationMessage{});
    EXPECT_EQ(panel->restoreHealthText->GetText(), "+80");
    EXPECT_EQ(Bar(panel)->From(), 0u);
    EXPECT_EQ(Bar(panel)->To(), 80u);
}

class RestoreHealthButtonTest : public LocationHudFixture {
protected:
    RestoreHealthButton* MakeButton(bool onlyWithBlood, bool always) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Restore");
        object->SetActive(false);
        // Added while the object is inactive, so that the two visibility flags and the inner
        // button are set before the component is first enabled.
        auto* button = object->AddComponent<RestoreHealthButton>();
        button->visibleOnlyHaveInventoryBlood = onlyWithBlood;
        button->alwaysVisible = always;
        button->button = ChildWith<Engine::Button>(object->GetTransform(), "Button");
        object->SetActive(true);
        return button;
    }
    // Looks at the child button's own active flag, because that child is what gets hidden, not the
    // object that carries the component.
    static bool Shown(RestoreHealthButton* button) { return button->button->GetGameObject()->ActiveSelf(); }
    // Gives the view model of the popup on screen, or null when the popup was not made or is
    // hidden.
    std::shared_ptr<RestoreHealthPopupViewModel> ShownPopup() {
        auto* view = ui->GetUiElement<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId, false);
        return view && view->IsVisible() ? view->Target() : nullptr;
    }
    void SetBlood(std::int32_t count) {
        player->Inventory().GetItemOrCreate("currency_blooddrop")->SetCount(count);
    }
};

TEST_F(RestoreHealthButtonTest, VisibleWhileHealthIsMissingAndWhenAskedOnlyWithBlood) {
    struct Case {
        bool onlyWithBlood, always;
        std::uint32_t health;
        std::int32_t blood;
        bool shown;
    };
    // Full health hides the button and missing health shows it. `onlyWithBlood` additionally asks
    // for blood, and `always` overrides both conditions, as the rows with no blood and with full
    // health show.
    const Case cases[] = {
        {false, false, 100, 5, false}, {false, false, 60, 0, true}, {true, false, 60, 0, false},
        {true, false, 60, 3, true},    {true, true, 60, 0, true},   {false, true, 100, 0, true},
    };
    for (const auto& c : cases) {
        SetBlood(c.blood);
        player->SetCurrentHealth(c.health);
        auto* button = MakeButton(c.onlyWithBlood, c.always);
        EXPECT_EQ(Shown(button), c.shown) << c.onlyWithBlood << c.always << " " << c.health << " " << c.blood;
        // The button is removed so that the health changes of the next case reach only that case's
        // own button.
        Engine::Object::Destroy(button->GetGameObject());
    }
    // The visibility follows the health.
    SetBlood(0);
    player->SetCurrentHealth(100);
    auto* button = MakeButton(false, false);
    EXPECT_FALSE(Shown(button));
    player->SetCurrentHealth(90);
    EXPECT_TRUE(Shown(button));
}

TEST_F(RestoreHealthButtonTest, ARestoreSpendsBloodWithSoundAndARefusalOpensTheHelperWithoutRestart) {
    SetBlood(30);
    player->SetCurrentHealth(80);
    auto* button = MakeButton(false, false);
    button->button->OnClick().Invoke();
    ASSERT_EQ(properties->calls.size(), 1u);
    // The button asks for amount 0 with sound. The double then heals the missing 20 from the 30
    // blood, which leaves 10.
    EXPECT_EQ(properties->calls[0], (std::pair<std::uint32_t, bool>{0, true}));
    EXPECT_EQ(player->CurrentHealth(), 100u);
    EXPECT_EQ(ShownPopup(), nullptr);

    player->SetCurrentHealth(100);
    button->button->OnClick().Invoke();
    EXPECT_EQ(properties->calls.size(), 1u) << "nothing missing: nothing asked";

    // With no blood the double refuses, and the refusal is what opens the helper popup. The button
    // itself still sends the request, because health is missing.
    SetBlood(0);
    player->SetCurrentHealth(50);
    button->button->OnClick().Invoke();
    auto popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ShowStore);
    EXPECT_FALSE(popup->ShowRestart) << "the search variant never offers the restart";
    EXPECT_FALSE(popup->ShowRestore);
    EXPECT_TRUE(popup->ShowClose);
    EXPECT_EQ(popup->DescriptionKey, "game/restart_level_text");
}

TEST_F(RestoreHealthButtonTest, TheHelperOffersTheRestartOnlyWhenAReplayIsAvailableAndNotSearching) {
    // The restart is offered up to and including this amount: the cases try 5, which still gets
    // it, and 6, which does not.
    module->_bloodMinimumForRestart = 5;
    struct Case {
        std::int32_t blood;
        bool showSearch;
        bool store, restart, restore, close;
        const char* key;
    };
    // The store appears only at 0 blood and the restore only above it, which also decides the
    // text. The close button is the exact opposite of the restart, so the player has one of these
    // two ways out in each row. Health is full throughout, so the flags follow the blood and the
    // search variant alone.
    const Case cases[] = {
        {0, false, true, true, false, false, "game/restart_level_text"},
        {0, true, true, false, false, true, "game/restart_level_text"},
        {5, false, false, true, true, false, "game/restart_level_use_text"},
        {6, false, false, false, true, true, "game/restart_level_use_text"},
    };
    for (const auto& c : cases) {
        SetBlood(c.blood);
        RestoreHealthButton::ShowBloodHelper(c.showSearch);
        auto popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ShowStore, c.store) << c.blood << c.showSearch;
        EXPECT_EQ(popup->ShowRestart, c.restart) << c.blood << c.showSearch;
        EXPECT_EQ(popup->ShowRestore, c.restore) << c.blood << c.showSearch;
        EXPECT_EQ(popup->ShowClose, c.close) << c.blood << c.showSearch;
        EXPECT_EQ(popup->DescriptionKey, c.key);
        // Hiding the popup makes sure that the next case finds one it opened itself.
        ui->ViewHide(ui->GetUiElement<RestoreHealthPopupView>(RestoreHealthPopupViewModel::ViewId, false));
    }
}

}  // namespace
}  // namespace LocationHudTests
