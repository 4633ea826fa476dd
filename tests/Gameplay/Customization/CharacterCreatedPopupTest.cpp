// The creation-result step: the paid choices bought in order (those the server already stores, those
// bought in an earlier failed attempt and those the server refuses as not allowed passed over), the level
// of the stage, the look and in the sect stage the sect stored, the skills step closing the popup, and a
// failed call breaking the stage with the error shown so that a retry can finish it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Random.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace CharacterCreatedTests {
namespace {

using namespace Gameplay::Customization;
using namespace Gameplay::Customization::Modifiers;
using Gameplay::Customization::Window::CharacterCreatedPopupViewModel;
using Gameplay::Customization::Window::ICharacterCreatedEnvironment;
namespace Look = GameShared::User::Data;
using Stage = CustomizationStage;

// Clan 0, entity 0: a skin with a free and a paid colour, hair with a free and a paid model, a mark with
// one paid model.
std::shared_ptr<CustomizationModuleConfig> Config() {
    // Each customization lists its free modifier first and its paid one second, so a test can
    // switch between a choice that needs a purchase and one that does not.
    auto config = std::make_shared<CustomizationModuleConfig>();
    auto clan = std::make_shared<ClanConfig>();
    clan->id = 0;
    auto entity = std::make_shared<ClanEntityConfig>();
    entity->id = 0;
    auto customization = [](const char* id, std::vector<std::shared_ptr<ICustomizationModifier>> modifiers) {
        auto made = std::make_shared<EntityCustomization>();
        // This id is what the purchase call receives, so it appears in the expected lists as "buy
        // skin", "buy hair" and "buy mark".
        made->id = id;
        made->modifiers = std::move(modifiers);
        return made;
    };
    auto colour = [](const char* id, bool paid) {
        auto made = std::make_shared<CustomizationModifierColor>();
        made->id = id;
        made->isPaid = paid;
        return made;
    };
    auto model = [](const char* id, bool paid) {
        auto made = std::make_shared<CustomizationModifierModel>();
        made->id = id;
        made->isPaid = paid;
        return made;
    };
    // The order of this list matters: the purchases are expected in it, with skin first, then
    // hair, then mark.
    entity->customizations = {customization("skin", {colour("pale", false), colour("gold", true)}),
                              customization("hair", {model("short", false), model("crown", true)}),
                              customization("mark", {model("none", false), model("rune", true)})};
    clan->clanEntities.push_back(entity);
    config->clanConfigs.push_back(clan);
    return config;
}

// Writes the calls with an outside effect into one list of strings, in the order they arrive, so a
// test can compare a whole run at once. The questions about the player, the stored look and the
// bought items are left out of that list.
class Environment final : public ICharacterCreatedEnvironment {
public:
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return player; }
    CustomizationInfo* PlayerLook() override { return look.get(); }
    std::vector<Look::CustomizationData> StoredCustomizations() override { return stored; }
    std::shared_ptr<void> ShowLoading(const std::string& key, bool image) override {
        calls.push_back("loading " + key + (image ? " image" : " transparent"));
        // The handle only has to be non-null. HideLoading logs "hide nothing" for a null one, so a
        // popup that lost its handle would fail the comparison.
        return std::make_shared<int>(1);
    }
    void HideLoading(const std::shared_ptr<void>& loading) override {
        calls.push_back(loading ? "hide loading" : "hide nothing");
    }
    void ShowError(const std::string& message) override { calls.push_back("error " + message); }
    Tasks::Task<void> BuyCustomization(std::string id, bool recustomize) override {
        // Logged before the refusal is looked up, so a refused purchase still appears as an
        // attempt. The exception is thrown inside a coroutine, so it reaches the caller through
        // the task and not from the call itself.
        calls.push_back("buy " + id + (recustomize ? " again" : ""));
        if (const auto code = refused.find(id); code != refused.end())
            throw GameShared::ExceptionWithCode(code->second, "refused " + id);
        co_return;
    }
    Tasks::Task<void> SetCustomization() override {
        // The level is written into the entry because the order matters: "look at 2" shows that
        // the level had already been raised when the look was sent.
        calls.push_back("look at " + std::to_string(player->Level()));
        if (lookFails) throw std::runtime_error("look refused");
        co_return;
    }
    Tasks::Task<void> SetSect() override {
        calls.push_back("sect");
        co_return;
    }
    void PlaySectSelectedSound() override { calls.push_back("sect sound"); }
    Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override {
        calls.push_back("skills");
        // Calls back at once, as if the skills step had been closed right away. This is how the
        // popup gets closed in these tests, although the result is false.
        onClose();
        co_return false;
    }
    bool WasBought(const std::string& id, const std::string& modifier) override {
        // Both ids form the key, such as "skin/gold", so another modifier of the same
        // customization counts as a different purchase.
        return bought.contains(id + "/" + modifier);
    }
    void MarkBought(const std::string& id, const std::string& modifier) override {
        bought.insert(id + "/" + modifier);
    }
    void ForgetBought() override { bought.clear(); }
    void BreakFailedStage() override { calls.push_back("break"); }

    std::shared_ptr<CustomizationInfo> look;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::vector<Look::CustomizationData> stored;
    std::map<std::string, GameShared::RpcErrorCode> refused;
    bool lookFails = false;
    // Lives in the environment and not in the popup, so it outlasts a failed run and tells the
    // next popup what has already been paid for.
    std::set<std::string> bought;
    std::vector<std::string> calls;
};

// Sets up one look over the small config above and a player at level 1. Popups are made anew for
// each run, while the look, the player and the environment carry over from one run to the next
// within a test.
class CharacterCreatedPopupTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CustomizationController::Dependencies d;
        d.moduleConfig = Config();
        registry = std::make_shared<CustomizationController>(std::move(d));
        // The look asks for the registry through the lambda and keeps a pointer to random, so both
        // members have to outlive it.
        environment->look = std::make_shared<CustomizationInfo>([this] { return registry; }, &random);
        environment->look->SetCustomizationData("Mira", 0, 0, 0, 1, std::nullopt, std::nullopt, {}, false);
        environment->player = std::make_shared<Gameplay::Player::PlayerInfo>(environment->look);
        environment->player->SetLevel(1);
    }
    void Choose(const char* customization, const char* modifier) {
        auto* entity = environment->look->CustomizationByID(customization);
        // An ASSERT leaves only this helper and not the test that called it. It keeps an unknown
        // id from being dereferenced on the next line.
        ASSERT_NE(entity, nullptr);
        entity->Select(entity->Customization().ModifierById(modifier));
    }
    // Runs the step of a fresh popup to its end; closes counts its close and after-hide callbacks.
    void Run(Stage stage) {
        auto model = std::make_shared<CharacterCreatedPopupViewModel>(
            environment->look, stage, environment, [this] { ++closes; }, nullptr);
        auto task = model->ExecuteAndClose();
        // Gives the task at most ten frames, so a step that never finishes fails the assertion
        // below instead of hanging the test.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    // Builds an entry in the form in which StoredCustomizations reports what the server already
    // has.
    static Look::CustomizationData Record(const char* customization, const char* modifier) {
        Look::CustomizationData record;
        record.CustomizationId = customization;
        record.ModifierId = modifier;
        return record;
    }

    // Declared before the registry and the environment because members are destroyed in reverse
    // order: the look held by the environment goes first, then what it points to.
    Engine::RandomSource random{3};
    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    int closes = 0;
};

TEST_F(CharacterCreatedPopupTest, EachStageRaisesTheLevelStoresTheLookAndOnlyTheSectStageStoresTheSect) {
    struct Case {
        Stage stage;
        int startLevel;
        std::vector<std::string> calls;
        int levelAfter;
    };
    // The level is raised to that of the stage and never lowered: the sect stage lifts 1 to 3 but
    // leaves 6 at 6. The sect call comes after the look and its sound after the sect, so the sound
    // is not played before the sect is stored. Re-customizing has its own loading text and shares
    // level 3 with the sect stage.
    const std::vector<Case> cases{
        {Stage::Clan, 1, {"loading popup/loading_customization_done_clan image", "look at 2", "skills"}, 2},
        {Stage::Sect,
         1,
         {"loading popup/loading_customization_done_sect image", "look at 3", "sect", "sect sound", "skills"},
         3},
        {Stage::Sect,
         6,
         {"loading popup/loading_customization_done_sect image", "look at 6", "sect", "sect sound", "skills"},
         6},
        {Stage::Weapon,
         1,
         {"loading popup/loading_customization_done_weapon image", "look at 5", "skills"},
         5},
        {Stage::Body, 3, {"loading popup/loading_customization_done_body image", "look at 7", "skills"}, 7},
        {Stage::Recustomize, 1, {"loading loading image", "look at 3", "skills"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        environment->player->SetLevel(c.startLevel);
        // The sect stage stores the sect chosen in it.
        environment->look->SectIdObservable.SetValue(c.stage == Stage::Sect ? 2 : 0);
        environment->calls.clear();
        // Set back for each case, so that the 1 expected below is the close of this run alone.
        closes = 0;
        Run(c.stage);
        EXPECT_EQ(environment->calls, c.calls);
        EXPECT_EQ(environment->player->Level(), c.levelAfter);
        EXPECT_EQ(closes, 1) << "the skills step closes the popup";
    }
    // A stage without a level throws instead of giving some default that would be written to the
    // player.
    EXPECT_THROW(CharacterCreatedPopupViewModel::StageLevel(Stage::None), std::out_of_range);
}

TEST_F(CharacterCreatedPopupTest, ThePaidChoicesAreBoughtInOrderExceptThoseStoredOrNotAllowed) {
    // These three choices stay in the look through all the cases below, so the cases differ only
    // in what the server has stored or refuses.
    Choose("skin", "gold");
    Choose("hair", "crown");
    Choose("mark", "rune");
    struct Case {
        const char* name;
        std::vector<Look::CustomizationData> stored;
        std::map<std::string, GameShared::RpcErrorCode> refused;
        bool recustomize;
        std::vector<std::string> buys;
    };
    // In the third row "buy skin" is still listed, because the attempt is made and logged before
    // it is refused; hair and mark follow, so NotAllowed does not end the stage. In the second row
    // the stored hair is skipped without any call.
    const std::vector<Case> cases{
        {"every paid choice", {}, {}, false, {"buy skin", "buy hair", "buy mark"}},
        {"the stored one is skipped", {Record("hair", "crown")}, {}, false, {"buy skin", "buy mark"}},
        {"not allowed is passed over",
         {},
         {{"skin", GameShared::RpcErrorCode::NotAllowed}},
         false,
         {"buy skin", "buy hair", "buy mark"}},
        {"re-customizing", {}, {}, true, {"buy skin again", "buy hair again", "buy mark again"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment->stored = c.stored;
        environment->refused = c.refused;
        environment->calls.clear();
        Run(c.recustomize ? Stage::Recustomize : Stage::Weapon);
        std::vector<std::string> buys;
        // rfind with position 0 matches only at the start of the string, so this keeps the
        // purchases and drops the loading, look and skills entries.
        for (const auto& call : environment->calls)
            if (call.rfind("buy", 0) == 0) buys.push_back(call);
        EXPECT_EQ(buys, c.buys);
        EXPECT_EQ(environment->calls.back(), "skills") << "the look is stored all the same";
    }

    // Free choices cost nothing: no purchase, the look stored once.
    Choose("skin", "pale");
    Choose("hair", "short");
    Choose("mark", "none");
    // Emptied so that a missing purchase can be explained only by the choices being free, and not
    // by a stored record.
    environment->stored.clear();
    environment->refused.clear();
    environment->calls.clear();
    // The weapon runs above have left the player at level 5, and levels are not lowered, so
    // without this the look would be stored at 5 and not at 2.
    environment->player->SetLevel(1);
    Run(Stage::Clan);
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"loading popup/loading_customization_done_clan image", "look at 2",
                                        "skills"}));
}

TEST_F(CharacterCreatedPopupTest, AFailedCallBreaksTheStageAndTheRetryBuysOnlyWhatIsLeft) {
    // Only skin and hair get a paid choice here, so two purchases are the most a run can make.
    Choose("skin", "gold");
    Choose("hair", "crown");
    struct Case {
        const char* name;
        std::map<std::string, GameShared::RpcErrorCode> refused;
        bool lookFails;
        std::vector<std::string> calls;
        std::vector<std::string> retryBuys;
    };
    // In the first row both purchases went through and were remembered, so the retry buys nothing.
    // In the second row skin is remembered and hair is not, so the retry buys hair alone, and the
    // failed run stops before the look is stored. In both rows the loading is hidden before the
    // error is shown, and the stage is broken last.
    const std::vector<Case> cases{
        {"the look is refused after both purchases",
         {},
         true,
         {"loading popup/loading_customization_done_clan image", "buy skin", "buy hair", "look at 2",
          "hide loading", "error look refused", "break"},
         {}},
        {"the second purchase fails",
         {{"hair", GameShared::RpcErrorCode::UnhandledException}},
         false,
         {"loading popup/loading_customization_done_clan image", "buy skin", "buy hair", "hide loading",
          "error refused hair", "break"},
         {"buy hair"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A purchase remembered from the former case would be skipped in this one, and "buy skin"
        // would be missing from its first run.
        environment->bought.clear();
        environment->player->SetLevel(1);
        environment->refused = c.refused;
        environment->lookFails = c.lookFails;
        environment->calls.clear();
        closes = 0;
        // The failure stays inside the step: the task still completes, and the error reaches the
        // environment only as a text and a broken stage.
        Run(Stage::Clan);
        EXPECT_EQ(environment->calls, c.calls);
        EXPECT_EQ(closes, 0) << "the broken stage does not move on";

        // The player starts the stage again: what was bought is not bought twice.
        environment->refused.clear();
        environment->lookFails = false;
        environment->calls.clear();
        // A new popup on the same environment, so what it knows about the earlier attempt can come
        // only from the bought set.
        Run(Stage::Clan);
        std::vector<std::string> buys;
        for (const auto& call : environment->calls)
            if (call.rfind("buy", 0) == 0) buys.push_back(call);
        EXPECT_EQ(buys, c.retryBuys);
        EXPECT_EQ(environment->calls.back(), "skills");
        // The failed run left the count at 0, so this one close belongs to the retry.
        EXPECT_EQ(closes, 1);
        // The memory must be dropped once the look is stored, or a later purchase of the same pair
        // would be passed over as already paid.
        EXPECT_TRUE(environment->bought.empty()) << "the stored look holds them now";
    }
}

}  // namespace
}  // namespace CharacterCreatedTests
