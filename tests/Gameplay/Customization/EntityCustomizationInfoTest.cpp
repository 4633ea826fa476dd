// One entity customization inside a look: selecting modifiers (with the change notices and the options'
// migration), comparing the choice with the look the server stores, and when the choice costs its price.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using namespace Gameplay::Customization::Modifiers;
namespace Look = GameShared::User::Data;

// Three modifiers in an order that matters: the unavailable one comes first, so the default choice
// has to skip it and land on pale. The custom colour is the one marked as paid.
std::shared_ptr<EntityCustomization> Skin() {
    auto skin = std::make_shared<EntityCustomization>();
    skin->id = "skin_color";
    auto hidden = std::make_shared<CustomizationModifierColor>();
    hidden->id = "gone";
    hidden->available = false;
    auto pale = std::make_shared<CustomizationModifierColor>();
    pale->id = "pale";
    pale->color = {0.9f, 0.9f, 0.8f, 1.0f};
    auto free = std::make_shared<CustomizationModifierCustomColor>();
    free->id = "custom";
    free->isPaid = true;
    skin->modifiers = {hidden, pale, free};
    return skin;
}

Look::CustomizationData Record(const char* modifierId,
                               ::Wire::List<std::shared_ptr<Look::ModifierOption>> options = {}) {
    Look::CustomizationData record;
    record.CustomizationId = "skin_color";
    // A null id leaves ModifierId at its default, which models a stored record that names no
    // modifier.
    if (modifierId) record.ModifierId = modifierId;
    record.ModifierOptions = std::move(options);
    return record;
}

class EntityCustomizationInfoTest : public CoreTests::EngineFixture {};

TEST_F(EntityCustomizationInfoTest,
       SelectionRaisesOneNoticeMigratesTheOptionsAndRefusesUnavailableModifiers) {
    const auto skin = Skin();
    EntityCustomizationInfo info(skin);
    EXPECT_EQ(info.SelectedModifier()->Id(), "pale") << "the first available modifier";
    std::vector<CustomizationChangeData> notices;
    auto subscription =
        info.OnModifierChanged.Subscribe([&](const CustomizationChangeData& c) { notices.push_back(c); });

    // Choosing an unavailable modifier is a no-op: no notice is raised and pale stays selected.
    info.Select(skin->ModifierById("gone"));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(info.SelectedModifier()->Id(), "pale");

    info.Select(skin->ModifierById("custom"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].entityCustomization, &info);
    EXPECT_EQ(notices[0].modifier->Id(), "custom");
    EXPECT_EQ(notices[0].oldModifier->Id(), "pale");
    // The options belong to the selected modifier, and the cast checks that choosing the custom
    // colour produced options of its type. The test stops on null before the colour is read.
    const auto* options =
        dynamic_cast<CustomizationModifierCustomColorOptions*>(info.ModifierOptions().get());
    ASSERT_NE(options, nullptr);
    EXPECT_FLOAT_EQ(options->color.r, 0.9f) << "the free colour starts at the preset's";

    // Changing a value inside the options raises a notice as well, although no modifier was
    // selected.
    dynamic_cast<CustomizationModifierCustomColorOptions&>(*info.ModifierOptions())
        .SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    ASSERT_EQ(notices.size(), 2u);
    // An options change reports the same modifier as old and new, which is how a listener can tell
    // it from a real switch.
    EXPECT_EQ(notices[1].modifier, notices[1].oldModifier);

    // This copy of the shared pointer keeps the old options alive after the next Select replaces
    // them, so they can still be changed further down.
    const auto previous = info.ModifierOptions();
    info.Select(skin->ModifierById("custom"));
    EXPECT_NE(info.ModifierOptions(), previous) << "selecting it again renews the options";
    // The renewed options carry the last colour over: blue is 0.3 from SetColor, not the 0.8 of
    // the preset.
    EXPECT_FLOAT_EQ(dynamic_cast<CustomizationModifierCustomColorOptions&>(*info.ModifierOptions()).color.b,
                    0.3f);
    dynamic_cast<CustomizationModifierCustomColorOptions&>(*previous).SetColor({1, 0, 0, 1});
    // The count is one for the first selection, one for SetColor and one for selecting custom
    // again. A fourth would mean the old options were still connected.
    EXPECT_EQ(notices.size(), 3u) << "the dropped options no longer reach the look";
}

// The table shows two rules. While creating, a choice costs its price if it is paid and differs
// from the stored look; while recustomizing, any difference costs. The free pale preset against a
// stored custom colour is therefore free when creating but charged when recustomizing.
TEST_F(EntityCustomizationInfoTest, TheStoredLookDecidesEqualityAndThePrice) {
    const auto skin = Skin();
    // The free colour as it starts after the preset: the preset's colour.
    const auto paleOption = [] {
        auto option = std::make_shared<Look::ColorModifierOption>();
        // Must match the colour of pale in Skin, because selecting custom straight from pale
        // starts there. With another colour the "paid as stored" case would no longer compare
        // equal.
        option->Color = Look::Color(0.9f, 0.9f, 0.8f, 1.0f);
        return ::Wire::List<std::shared_ptr<Look::ModifierOption>>{option};
    };
    struct Case {
        const char* name;
        const char* selected;  // nullptr: the default
        bool hasServerRecord;
        Look::CustomizationData server;
        bool equal;
        bool payCreating;
        bool payRecustomizing;
    };
    // A record without a modifier counts as equal to the default choice. The last case stores the
    // same modifier but no colour option, so the ids match and the options alone make it differ.
    const std::vector<Case> cases{
        {"default, nothing stored", nullptr, false, {}, true, false, false},
        {"default, stored without a modifier", nullptr, true, Record(nullptr), true, false, false},
        {"default stored", nullptr, true, Record("pale"), true, false, false},
        {"free preset differs", nullptr, true, Record("custom", paleOption()), false, false, true},
        {"paid differs", "custom", true, Record("pale"), false, true, true},
        {"paid as stored", "custom", true, Record("custom", paleOption()), true, false, false},
        {"paid stored with other options", "custom", true, Record("custom"), false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new info for each case starts again from the default, so a null selected means that
        // pale is compared.
        EntityCustomizationInfo info(skin);
        if (c.selected) info.Select(skin->ModifierById(c.selected));
        std::vector<Look::CustomizationData> stored;
        if (c.hasServerRecord) stored.push_back(c.server);
        // With nothing stored, the comparison runs against an empty record, while HaveToPaid gets
        // an empty list.
        EXPECT_EQ(info.IsDataEquals(c.hasServerRecord ? c.server : Look::CustomizationData{}), c.equal);
        EXPECT_EQ(info.HaveToPaid(false, stored, nullptr), c.payCreating);
        EXPECT_EQ(info.HaveToPaid(true, stored, nullptr), c.payRecustomizing);
    }
}

TEST_F(EntityCustomizationInfoTest, PricesComeFromTheStaticRecordOnceAndAMissingRecordIsFree) {
    GameShared::Config::SharedConfigRoot root;
    GameShared::Config::CustomizationConfig record;
    record.StaticId = "skin_color";
    record.Price = GameShared::Config::PriceConfig({{"gold", 200}});
    record.RecustomizePrice = GameShared::Config::PriceConfig({{"gold", 50}});
    root.Customizations.push_back(record);
    GameShared::Static::Statics statics;
    statics.Initialize(std::move(root));

    EntityCustomizationInfo info(Skin());
    ASSERT_EQ(info.GetCustomizationPrice(false, &statics).size(), 1u);
    // The flag picks the price: false gives the creation price of 200, true the recustomization
    // price of 50.
    EXPECT_EQ(info.GetCustomizationPrice(false, &statics)[0].Count(), 200);
    EXPECT_EQ(info.GetCustomizationPrice(true, &statics)[0].Count(), 50);

    auto other = std::make_shared<EntityCustomization>();
    // No static record has this id, so both price lists come back empty instead of failing.
    other->id = "tattoo";
    EntityCustomizationInfo missing(other);
    EXPECT_TRUE(missing.GetCustomizationPrice(false, &statics).empty());
    EXPECT_TRUE(missing.GetCustomizationPrice(true, &statics).empty());
    // Both prices were asked for, yet one error line is expected, so the failed lookup must not be
    // reported again on the second call.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"EntityCustomizationInfo static by Id tattoo not found "}));
}

}  // namespace
}  // namespace CustomizationTests
