// A look built from the session's clans: its entity customizations rebuilt with the clan and the entity,
// the wire look read into them and written from them, its change notices, and the random and validated
// clan, sect and entity.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Random.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using namespace Gameplay::Customization::Modifiers;
namespace Look = GameShared::User::Data;

// Clan 0 with entities 0 and 1, clan 1 with entity 0, clan 2 (paid) with entity 0; every entity has a
// skin (two preset colours and a free one), a hair (models) and a scar without modifiers. Sects 1 to 3.
std::shared_ptr<CustomizationModuleConfig> LookConfig() {
    auto config = std::make_shared<CustomizationModuleConfig>();
    for (int id = 0; id < 3; ++id) {
        auto clan = std::make_shared<ClanConfig>();
        clan->id = id;
        clan->paidClan = id == 2;
        for (int entityId = 0; entityId < (id == 0 ? 2 : 1); ++entityId) {
            auto entity = std::make_shared<ClanEntityConfig>();
            entity->id = entityId;
            auto skin = std::make_shared<EntityCustomization>();
            skin->id = "skin";
            auto pale = std::make_shared<CustomizationModifierColor>();
            pale->id = "pale";
            pale->color = {0.9f, 0.9f, 0.8f, 1.0f};
            auto ashen = std::make_shared<CustomizationModifierColor>();
            ashen->id = "ashen";
            auto free = std::make_shared<CustomizationModifierCustomColor>();
            free->id = "free";
            // Order matters: the first modifier is the one a customization falls back to, so pale
            // is the skin's default and short, below, is the hair's.
            skin->modifiers = {pale, ashen, free};
            auto hair = std::make_shared<EntityCustomization>();
            hair->id = "hair";
            auto shortHair = std::make_shared<CustomizationModifierModel>();
            shortHair->id = "short";
            auto longHair = std::make_shared<CustomizationModifierModel>();
            longHair->id = "long";
            hair->modifiers = {shortHair, longHair};
            // With no modifier to select, the scar is the customization whose record goes out with
            // a nil modifier id.
            auto scar = std::make_shared<EntityCustomization>();
            scar->id = "scar";
            entity->customizations = {skin, hair, scar};
            clan->clanEntities.push_back(entity);
        }
        config->clanConfigs.push_back(clan);
    }
    for (int id = 1; id <= 3; ++id) {
        auto sect = std::make_shared<SectConfig>();
        sect->id = id;
        config->sectConfigs.push_back(sect);
    }
    return config;
}

// Leaves ModifierOptions untouched; a test that needs options pushes them on afterwards.
Look::CustomizationData Record(const char* customization, const char* modifier) {
    Look::CustomizationData record;
    record.CustomizationId = customization;
    record.ModifierId = modifier;
    return record;
}

// Returned as a pointer to the base, the form in which a record's ModifierOptions list holds its
// options.
std::shared_ptr<Look::ModifierOption> ColourOption(Look::Color colour) {
    auto option = std::make_shared<Look::ColorModifierOption>();
    option->Color = colour;
    return option;
}

// Pairs a look with a real CustomizationController as its registry, given only a configuration and
// the enabled lists, and collects every change notice the look sends.
class CustomizationInfoTest : public CoreTests::EngineFixture {
protected:
    // May be called several times in one test: each call replaces the registry, the look and the
    // subscription, but leaves notices and the random source as they are. By default clan 0 and
    // sect 2 are configured without being enabled, a difference that the validation and
    // room-player tests depend on.
    void Make(std::vector<int> enabledClans = {1, 2}, std::vector<int> enabledSects = {1, 3}) {
        CustomizationController::Dependencies d;
        d.moduleConfig = LookConfig();
        d.enabledClans = std::move(enabledClans);
        d.enabledSects = std::move(enabledSects);
        registry = std::make_shared<CustomizationController>(std::move(d));
        // The registry is fetched through a function that reads the fixture's member at the time
        // of the call, and so is not fixed at construction.
        look = std::make_shared<CustomizationInfo>([this] { return registry; }, &random);
        // Subscribed before any data is set, so notices sent during the set-up are counted too.
        subscription = look->CustomizationChanged.Subscribe(
            [this](const CustomizationChangeData& change) { notices.push_back(change); });
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& entity : look->Customizations()) ids.push_back(entity->Customization().Id());
        return ids;
    }

    // The fixed seed makes the picks repeat from run to run. It is declared before look, which is
    // given its address, and so is destroyed after it.
    Engine::RandomSource random{7};
    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<CustomizationInfo> look;
    std::vector<CustomizationChangeData> notices;
    // Declared last and so destroyed first, while look and the notices its callback fills still
    // exist.
    Engine::Subscription subscription;
};

// The wire look is deliberately out of step with the entity. "bald" is no hair modifier, so the
// hair falls back to its first one, short; "horns" is no customization of this entity and is
// dropped; the scar is not mentioned at all. Only the skin record is taken over as it stands,
// options included.
TEST_F(CustomizationInfoTest, TheWireLookIsReadIntoTheEntityCustomizationsAndWrittenBackWithNils) {
    Make();
    Look::RivuruvCustomization wire;
    wire.Customizations.push_back(Record("hair", "bald"));
    auto skin = Record("skin", "free");
    skin.ModifierOptions.push_back(ColourOption({0.2f, 0.3f, 0.4f, 0.5f}));
    wire.Customizations.push_back(skin);
    wire.Customizations.push_back(Record("horns", "big"));
    // After the name come the clan, the entity and the sect: here clan 1, entity 0 and sect 1.
    look->SetCustomizationData("Mira", 1, 0, 1, 2, wire, std::nullopt, {}, false);

    EXPECT_EQ(Ids(), (std::vector<std::string>{"skin", "hair", "scar"})) << "the entity's, in order";
    const auto* free = dynamic_cast<const CustomizationModifierCustomColorOptions*>(
        look->CustomizationByID("skin")->ModifierOptions().get());
    ASSERT_NE(free, nullptr);
    EXPECT_FLOAT_EQ(free->color.a, 0.5f) << "the stored alpha is read";

    const auto data = look->GetCustomizationData();
    ASSERT_EQ(data.size(), 3u);
    struct Case {
        std::string customization;
        std::string modifier;  // "" with nilModifier: a nil id
        bool nilModifier;
        bool nilOptions;
    };
    // The records arrived as hair, skin, horns but leave in the entity's own order. The hair's
    // options are nil because a model modifier has none to send, and the scar's modifier id is nil
    // because nothing is selected.
    for (const auto& [index, c] : std::vector<std::pair<int, Case>>{{0, {"skin", "free", false, false}},
                                                                    {1, {"hair", "short", false, true}},
                                                                    {2, {"scar", "", true, true}}}) {
        const auto& record = data[static_cast<std::size_t>(index)];
        EXPECT_EQ(record.CustomizationId.Str(), c.customization);
        // A nil id also reads as "" through Str, so this check is what separates nil from an empty
        // string.
        EXPECT_EQ(record.ModifierId.IsNil(), c.nilModifier) << c.customization;
        EXPECT_EQ(record.ModifierId.Str(), c.modifier) << c.customization;
        EXPECT_EQ(record.ModifierOptions.IsNil(), c.nilOptions) << c.customization << ": no empty array";
    }
    ASSERT_EQ(data[0].ModifierOptions.size(), 1u);
    const auto* colour = dynamic_cast<const Look::ColorModifierOption*>(data[0].ModifierOptions[0].get());
    ASSERT_NE(colour, nullptr);
    // Reading and writing are not symmetric: the look keeps the alpha 0.5 it was sent and writes
    // 1.0, so a trip through GetCustomizationData loses the stored alpha.
    EXPECT_EQ(colour->Color, (Look::Color{0.2f, 0.3f, 0.4f, 1.0f})) << "a free colour goes out opaque";
    EXPECT_TRUE(colour->Name.IsNil());

    // Absent and empty mean different things. No look at all leaves the free colour selected,
    // whereas a present look without records puts each customization it does not name back on its
    // first modifier.
    look->SetRivuruvCustomizationData(std::nullopt);
    EXPECT_EQ(look->CustomizationByID("skin")->SelectedModifier()->Id(), "free")
        << "an absent look changes nothing";
    look->SetRivuruvCustomizationData(Look::RivuruvCustomization{});
    EXPECT_EQ(look->CustomizationByID("skin")->SelectedModifier()->Id(), "pale") << "not named: the default";
}

// Two kinds of notice are told apart here. Selecting one modifier reports the customization with
// its new and old modifier, while a change of clan or entity is reported as a change of the whole
// look, since every entity customization is replaced.
TEST_F(CustomizationInfoTest, ALookIsSilentUntilItsEquipmentIsSetAndAnnouncesWholeLookChanges) {
    Make();
    look->SetCustomizationData("Mira", 1, 0, 0, 2, std::nullopt, std::nullopt, {}, false);
    ASSERT_EQ(notices.size(), 1u) << "only the equipment speaks in a silent set-up";
    EXPECT_TRUE(notices[0].IsWholeLook());
    EXPECT_TRUE(look->Initialized());

    notices.clear();
    // The look is already on clan 1, so this must neither rebuild nor announce anything; a rebuild
    // would lose the player's selections.
    look->ClanIdObservable.SetValue(1);
    EXPECT_TRUE(notices.empty()) << "the same clan again";
    look->CustomizationByID("skin")->Select(
        look->CustomizationByID("skin")->Customization().ModifierById("ashen"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].entityCustomization, look->CustomizationByID("skin"));
    EXPECT_EQ(notices[0].modifier->Id(), "ashen");
    EXPECT_EQ(notices[0].oldModifier->Id(), "pale");

    notices.clear();
    // Kept only to compare addresses. The rebuild may destroy the object, so it is not
    // dereferenced after the clan changes.
    const EntityCustomizationInfo* before = look->CustomizationByID("skin");
    // Clan 0 is not in the enabled list and is accepted all the same; the enabled list comes into
    // play in validation.
    look->ClanIdObservable.SetValue(0);
    EXPECT_EQ(look->EntityId(), 0) << "the ghoul clan has entity 0 too";
    EXPECT_NE(look->CustomizationByID("skin"), before) << "rebuilt";
    before = look->CustomizationByID("skin");
    look->EntityIdObservable.SetValue(1);
    EXPECT_NE(look->CustomizationByID("skin"), before) << "rebuilt for the entity";
    // The ashen picked earlier does not carry over: a rebuild starts from the first modifier of
    // each customization.
    EXPECT_EQ(look->CustomizationByID("skin")->SelectedModifier()->Id(), "pale") << "on the defaults";
    // How many notices the two rebuilds send is left open; what is fixed is that there are some
    // and that none of them is about a single modifier.
    ASSERT_FALSE(notices.empty());
    for (const auto& notice : notices) EXPECT_TRUE(notice.IsWholeLook());
}

// Both switches start from a state the new clan cannot keep. Clan 2 exists but has no entity 1, so
// only the entity is replaced; clan 9 is not configured, so the clan itself is replaced, by clan 0
// with one of its entities.
TEST_F(CustomizationInfoTest, AClanWithoutTheEntityPicksOneAndAnUnknownClanFallsBackToTheGhoul) {
    Make();
    look->SetCustomizationData("Mira", 0, 1, 0, 2, std::nullopt, std::nullopt, {}, true);
    look->ClanIdObservable.SetValue(2);
    EXPECT_EQ(look->EntityId(), 0) << "clan 2's only entity";
    ASSERT_NE(look->SelectedEntity(), nullptr);

    look->ClanIdObservable.SetValue(9);
    // The two messages mark the two steps: the lookup fails first, then the missing entity
    // triggers the fallback.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ClanByID not found 9"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Selected entity is null. Set customization to ghoul"));
    // The look does not hold on to the unknown id 9, so later lookups work with a configured clan.
    EXPECT_EQ(look->ClanId(), 0);
    EXPECT_EQ(look->EntityId(), 0);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"skin", "hair", "scar"}));
}

// The flag passed to ValidateClan decides whether a paid clan may be picked as a replacement. It
// does not push out a paid clan that is already chosen and enabled.
TEST_F(CustomizationInfoTest, ValidationKeepsEnabledChoicesAndOtherwisePicksAnEnabledOne) {
    struct Case {
        int clan;
        bool allAvailable;
        std::vector<int> allowedClans;
        int sect;
        std::vector<int> allowedSects;
    };
    // Clans 1 and 2 are enabled, so the first two cases keep theirs, the paid 2 included. Clan 0
    // is not enabled: without the flag only the unpaid 1 can replace it, with the flag either 1 or
    // 2 may. Sects 3 and 1 are kept, while 0 and 2 give way to 1 or 3.
    for (const auto& c : std::vector<Case>{{1, false, {1}, 3, {3}},
                                           {2, false, {2}, 1, {1}},
                                           {0, false, {1}, 0, {1, 3}},
                                           {0, true, {1, 2}, 2, {1, 3}}}) {
        // A new look for each case, so a pick made in one does not become the starting point of
        // the next. The random source runs on between them, which is why sets of permitted results
        // are compared and not single values.
        Make();
        look->SetCustomizationData("Mira", c.clan, 0, c.sect, 2, std::nullopt, std::nullopt, {}, true);
        look->ValidateClan(c.allAvailable);
        look->ValidateSect();
        EXPECT_NE(std::find(c.allowedClans.begin(), c.allowedClans.end(), look->ClanId()),
                  c.allowedClans.end())
            << c.clan << " " << c.allAvailable << " gave " << look->ClanId();
        EXPECT_NE(std::find(c.allowedSects.begin(), c.allowedSects.end(), look->SectId()),
                  c.allowedSects.end())
            << c.sect << " gave " << look->SectId();
    }

    // With empty lists there is nothing to pick from, and validation has to leave the values alone
    // instead of indexing into an empty list.
    Make({}, {});
    look->SetCustomizationData("Mira", 0, 1, 2, 2, std::nullopt, std::nullopt, {}, true);
    look->ValidateClan(true);
    look->ValidateSect();
    EXPECT_EQ(look->ClanId(), 0) << "nothing enabled: unchanged";
    EXPECT_EQ(look->SectId(), 2);
}

TEST_F(CustomizationInfoTest, TheWeaponLevelAndTheSelectedSectFollowTheLook) {
    Make();
    // The weapon changes between level 4 and level 5, so both sides of that border are listed.
    for (const auto& [level, weapon] : std::vector<std::pair<int, int>>{{1, 0}, {4, 0}, {5, 1}, {7, 1}}) {
        look->SetCustomizationLevel(level);
        EXPECT_EQ(look->LevelWeapon(), weapon) << level;
    }
    look->SetCustomizationData("Mira", 1, 0, 3, 2, std::nullopt, std::nullopt, {}, true);
    ASSERT_NE(look->SelectedSect(), nullptr);
    EXPECT_EQ(look->SelectedSect()->id, 3);
    ASSERT_NE(look->DefaultEntity(), nullptr);
    EXPECT_EQ(look->DefaultEntity()->id, 0);
}

// A room player's look is display data from the server. When the registry cannot supply the clan
// or the entity, the look stays plain: it holds the received values and records but has no entity
// customizations.
TEST_F(CustomizationInfoTest, AnotherPlayersLookIsBuiltFromTheRegistryOnlyForAClanAndEntityItConfigures) {
    Make();
    struct Case {
        const char* name;
        bool withRegistry;
        int clan, entity;
        bool built;
    };
    // Building needs a registry, a clan enabled in it and an entity of that clan. Each unbuilt row
    // lacks one of them: clan 1 has no entity 1, clan 5 is not configured, clan 0 is configured
    // but not enabled, and the last row has no registry.
    const Case cases[] = {
        {"enabled clan and its entity", true, 1, 0, true},
        {"the paid clan", true, 2, 0, true},
        {"an entity the clan lacks", true, 1, 1, false},
        {"a clan this client does not configure", true, 5, 0, false},
        {"the ghouls, not enabled", true, 0, 0, false},
        {"no registry", false, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameShared::Room::Data::RoomPlayerFullInfo info;
        info.Name = "Oda";
        // Cast from plain numbers so that the table can also send a value this configuration does
        // not have, such as clan 5.
        info.Clan = static_cast<Look::RivuruvClan>(c.clan);
        info.Gender = static_cast<Look::RivuruvGender>(c.entity);
        info.Sect = Look::RivuruvSect::Lyssa;
        info.Level = 6;
        info.Customization.Customizations.push_back(Record("hair", "long"));
        const auto other = CustomizationInfo::FromRoomPlayer(
            info, c.withRegistry ? CustomizationInfo::RegistrySource([this] { return registry; }) : nullptr);
        // Unlike a clan set through ClanIdObservable, an unknown one is not swapped for clan 0
        // here, because that would show another player wrongly.
        EXPECT_EQ(other->ClanId(), c.clan) << "a plain look keeps what the server sent";
        EXPECT_EQ(other->EntityId(), c.entity);
        // Sect 2 is not enabled in this registry and still comes through, so no validation runs on
        // a room player's look.
        EXPECT_EQ(other->SectId(), 2);
        EXPECT_EQ(other->Level(), 6);
        EXPECT_EQ(other->Customizations().empty(), !c.built);
        // An unbuilt look has no entity customizations to write from, so the hair record can only
        // come from the wire data it kept.
        const auto data = other->GetCustomizationData();
        const auto hair = std::find_if(data.begin(), data.end(), [](const Look::CustomizationData& d) {
            return d.CustomizationId == "hair";
        });
        ASSERT_NE(hair, data.end()) << "the wire look survives either way";
        EXPECT_EQ(hair->ModifierId.Str(), "long");
        // The selected modifier can be looked up only on a built look, as only there does a "hair"
        // customization exist.
        if (c.built) {
            const auto& selected = other->CustomizationByID("hair")->SelectedModifier();
            ASSERT_NE(selected, nullptr);
            EXPECT_EQ(selected->Id(), "long") << "the model's modifier is the one the server stored";
        }
    }
    // The check for a usable clan and entity has to come before the path that logs these errors;
    // other players with unconfigured clans would otherwise fill the log.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "ClanByID not found"));
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "Selected entity is null"));
}

}  // namespace
}  // namespace CustomizationTests
