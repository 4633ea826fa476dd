// The glory fragments against those needed for the next power level.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Gameplay/Items/View/GloryFragmentsDrawer.h"
#include "Gameplay/Items/View/ItemViewsFixture.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/PowerServiceDouble.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"

namespace ItemViewsTests {
namespace {

using Gameplay::Items::View::GloryFragmentsDrawer;
using GameShared::Static::Core::PowerLevelStatic;

// Levels 1, 2 and 3 need 120, 240 and nothing more.
class PowerServiceDouble final : public GameplayTests::PowerServiceDouble {
public:
    // The level has to start at 1, since NextPowerLevelStatic works out the next level from it.
    PowerServiceDouble() { level.SetValue(1); }
    // Describes the level after the current one: at level 1 it gives level 2 with 120 fragments,
    // at level 2 level 3 with 240. From level 3 on it gives null, which stands for the last level
    // reached.
    std::shared_ptr<const PowerLevelStatic> NextPowerLevelStatic() const override {
        if (level.Value() >= 3) return nullptr;
        GameShared::Config::PowerLevelConfig config;
        config.StaticId = level.Value() + 1;
        config.GloryFragments = level.Value() == 1 ? 120 : 240;
        return std::make_shared<PowerLevelStatic>(config);
    }
};

class GloryFragmentsDrawerTest : public ItemViewsFixture {
protected:
    // Services and the starting count are in place before the drawer exists, and the object stays
    // inactive until a test enables it. A test can thus still change the drawer's parts before the
    // first drawing.
    void SetUp() override {
        ItemViewsFixture::SetUp();
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Player::Power::IPowerService>(power);
        // 30 of the 120 fragments needed at level 1 gives the fill of 0.25 that the tests start
        // from.
        player->Inventory().SetItem("currency_glory_fragments", 30);

        object = Engine::GameObject::Create<Engine::RectTransform>("Glory");
        object->SetActive(false);
        drawer = object->AddComponent<GloryFragmentsDrawer>();
        drawer->currentProgressText = ChildWith<Engine::Text>(object->GetTransform(), "Current");
        drawer->totalProgressText = ChildWith<Engine::Text>(object->GetTransform(), "Total");
        drawer->formatedProgressText = ChildWith<Engine::Text>(object->GetTransform(), "Formatted");
        drawer->progressImage = ChildWith<Engine::Image>(object->GetTransform(), "Fill");
    }

    // Expects the formatted text to be "current/total", which holds only while the drawer's own
    // format is left unchanged. The test with another format therefore checks its texts directly.
    void ExpectDrawn(const std::string& current, const std::string& total, float fill) const {
        EXPECT_EQ(drawer->currentProgressText->GetText(), current);
        EXPECT_EQ(drawer->totalProgressText->GetText(), total);
        EXPECT_EQ(drawer->formatedProgressText->GetText(), current + "/" + total);
        EXPECT_FLOAT_EQ(drawer->progressImage->FillAmount(), fill);
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<PowerServiceDouble> power = std::make_shared<PowerServiceDouble>();
    Engine::GameObject* object = nullptr;
    GloryFragmentsDrawer* drawer = nullptr;
};

TEST_F(GloryFragmentsDrawerTest, DrawsWhenEnabledAndFollowsTheCountAndThePowerLevel) {
    object->SetActive(true);
    {
        SCOPED_TRACE("enabled");
        ExpectDrawn("30", "120", 0.25f);
    }
    // AddItem adds to the count where SetItem replaces it: 30 + 60 = 90, and 90 / 120 = 0.75.
    player->Inventory().AddItem("currency_glory_fragments", 60);
    {
        SCOPED_TRACE("count changed");
        ExpectDrawn("90", "120", 0.75f);
    }
    // The count stays at 90 while the need grows to 240, so the fill falls to 0.375.
    power->level.SetValue(2);
    {
        SCOPED_TRACE("level changed");
        ExpectDrawn("90", "240", 0.375f);
    }
    // With no next level the total is drawn as 0 and the bar as full, so the drawer must not
    // divide by the total here.
    power->level.SetValue(3);
    {
        SCOPED_TRACE("last level: nothing more needed");
        ExpectDrawn("90", "0", 1.0f);
    }
}

TEST_F(GloryFragmentsDrawerTest, DisabledItDropsItsSubscriptionsAndEnabledAgainItDrawsAfresh) {
    object->SetActive(true);
    object->SetActive(false);
    // Both sources change while the drawer is disabled. The old 30 of 120 must stay on screen,
    // which shows that neither subscription is still alive.
    player->Inventory().SetItem("currency_glory_fragments", 60);
    power->level.SetValue(2);
    ExpectDrawn("30", "120", 0.25f);

    object->SetActive(true);
    // 60 / 240 is again 0.25, the same fill as before, so here it is the texts that prove the new
    // drawing.
    ExpectDrawn("60", "240", 0.25f);
    // A second round of disabling and enabling, followed by a change, shows that the subscriptions
    // are made again: 120 / 240 = 0.5.
    object->SetActive(false);
    object->SetActive(true);
    player->Inventory().SetItem("currency_glory_fragments", 120);
    ExpectDrawn("120", "240", 0.5f);
}

TEST_F(GloryFragmentsDrawerTest, FormatsWithItsOwnTextAndSkipsPartsLeftEmpty) {
    // The format takes the current count as {0} and the total as {1}. It and the emptied parts are
    // set before the object is activated, because enabling it already draws.
    drawer->formatProgressText = "{0} of {1}";
    drawer->currentProgressText = nullptr;
    drawer->progressImage = nullptr;
    object->SetActive(true);
    EXPECT_EQ(drawer->formatedProgressText->GetText(), "30 of 120");
    EXPECT_EQ(drawer->totalProgressText->GetText(), "120");
}

}  // namespace
}  // namespace ItemViewsTests
