// The looks that show another look changed: the try-on of an equipment piece and an emote, and the look at a
// fixed level with a creation stage's equipment; neither changes the wrapped look.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using GameShared::Config::IdLevel;
using Pieces = std::vector<IdLevel>;

// Two pairs share a slot on purpose: hood and crown on the head, ring and ring2 on the hand. The
// shared hand slot lets the tests tell "the first worn piece" from "every piece of the slot".
const std::map<std::string, std::string> Slots{
    {"hood", "head"}, {"crown", "head"}, {"cape", "back"}, {"ring", "hand"}, {"ring2", "hand"}};

// A piece the map doesn't hold gets an empty slot name instead of an exception, so the lookup can
// be handed to the preview as it is.
std::string SlotOf(const IdLevel& piece) {
    const auto found = Slots.find(piece.StaticId.Str());
    return found != Slots.end() ? found->second : std::string();
}

// Turns each piece into "id:level" and keeps the order, so one comparison checks ids, levels and
// positions, and a failure prints readable text.
std::vector<std::string> Names(const Pieces& pieces) {
    std::vector<std::string> names;
    for (const auto& piece : pieces)
        names.push_back(piece.StaticId.Str() + ":" + std::to_string(piece.Level));
    return names;
}

class PreviewCustomizationInfoTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The order of the list matters: the ring stands before the hood and ring2 comes last, and
        // the expectations below rely on these positions. The look starts at level 6 with sect 2.
        look->SetCustomizationData("Mira", 1, 1, 2, 6, std::nullopt, std::nullopt,
                                   {IdLevel("ring", 1), IdLevel("hood", 2), IdLevel("ring2", 3)}, true);
    }
    std::shared_ptr<CustomizationInfo> look = std::make_shared<CustomizationInfo>();
};

// A tried piece replaces in place. The crown shares the head slot with the hood at index 1, so it
// lands there; ring 5 takes index 0 and leaves ring2 alone although both are hand pieces; the cape
// finds no piece on the back and is appended.
TEST_F(PreviewCustomizationInfoTest, ATriedPieceTakesTheFirstWornPieceOfItsSlotOrComesLast) {
    struct Case {
        std::optional<IdLevel> tried;
        std::vector<std::string> shown;
    };
    for (const auto& c : std::vector<Case>{{IdLevel("crown", 4), {"ring:1", "crown:4", "ring2:3"}},
                                           {IdLevel("ring", 5), {"ring:5", "hood:2", "ring2:3"}},
                                           {IdLevel("cape", 1), {"ring:1", "hood:2", "ring2:3", "cape:1"}},
                                           {std::nullopt, {"ring:1", "hood:2", "ring2:3"}}}) {
        // A new preview for each case keeps the piece tried before from leaking into the next one.
        EquipmentPreviewCustomizationInfo preview(look, SlotOf);
        int notices = 0;
        auto subscription = preview.OnCustomizationChanged()->Subscribe([&] { ++notices; });
        preview.SetPreviewEquipment(c.tried);
        EXPECT_EQ(Names(preview.LookEquipment()), c.shown);
        // The last case tries nothing on a preview that had nothing tried, and one notice is still
        // expected.
        EXPECT_EQ(notices, 1);
        EXPECT_EQ(Names(look->LookEquipment()), (std::vector<std::string>{"ring:1", "hood:2", "ring2:3"}))
            << "the real look keeps its equipment";
    }
}

// The tried piece is laid over the real equipment as it stands now, not over a copy from the
// moment of trying. After the change the head piece is at index 1, so the crown shows there, after
// the new cape.
TEST_F(PreviewCustomizationInfoTest, AChangeOfTheRealLookKeepsTheTriedPieceAndIsPassedOn) {
    EquipmentPreviewCustomizationInfo preview(look, SlotOf);
    preview.SetPreviewEquipment(IdLevel("crown", 4));
    int notices = 0;
    auto subscription = preview.OnCustomizationChanged()->Subscribe([&] { ++notices; });
    look->SetCustomizationEquipment({IdLevel("cape", 2), IdLevel("hood", 1)});
    EXPECT_EQ(Names(preview.LookEquipment()), (std::vector<std::string>{"cape:2", "crown:4"}));
    EXPECT_GE(notices, 1);
    // Taking the piece back uncovers hood 1 from the new list, not hood 2, which was worn when the
    // crown was tried.
    preview.SetPreviewEquipment(std::nullopt);
    EXPECT_EQ(Names(preview.LookEquipment()), (std::vector<std::string>{"cape:2", "hood:1"}));
}

// The sound is picked from the list by the entity id as index. Entity 1 gets the second of two
// sounds; a list of one or none has no index 1, so the result is None, not the nearest sound.
TEST_F(PreviewCustomizationInfoTest, ATriedEmotePlaysTheSoundOfTheEntityWhenItHasOne) {
    using Sound = ::Core::Media::SoundId;
    const auto some = static_cast<Sound>(7);
    const auto other = static_cast<Sound>(8);
    struct Case {
        std::vector<Sound> sounds;
        Sound expected;
    };
    for (const auto& c :
         std::vector<Case>{{{some, other}, other}, {{some}, Sound::None}, {{}, Sound::None}}) {
        EquipmentPreviewCustomizationInfo preview(look, SlotOf);  // entity 1
        preview.SetPreviewEmote(EquipmentPreviewCustomizationInfo::PreviewEmoteLook{201, c.sounds});
        EXPECT_EQ(preview.EmoteSound(), c.expected) << c.sounds.size();
        EXPECT_EQ(preview.Observed().emoteId->Value(), 201);
        EXPECT_EQ(look->EmoteIdObservable.Value(), 0) << "the real look plays nothing";
        // Clearing the emote must reset both the sound and the observed emote id, which goes from
        // 201 back to 0.
        preview.SetPreviewEmote(std::nullopt);
        EXPECT_EQ(preview.EmoteSound(), Sound::None);
        EXPECT_EQ(preview.Observed().emoteId->Value(), 0);
    }
}

TEST_F(PreviewCustomizationInfoTest, AFixedLevelLookShowsItsLevelAndTheStagesEquipment) {
    // The first list is what the Clan mode shows and the second what the Sect mode shows.
    ClanEquipment table{{IdLevel("clan_sword", 2)}, {IdLevel("sect_belt", 1)}};
    std::vector<int> askedClans;
    // The return type is written out because a deduced one would return a copy; here the caller
    // gets a reference to the local table, which outlives the looks below.
    const auto clanEquipment = [&](int clanId) -> const ClanEquipment& {
        askedClans.push_back(clanId);
        return table;
    };
    using Mode = FixedLevelCustomizationInfo::EquipmentMode;
    struct Case {
        Mode mode;
        int level;
        std::vector<std::string> equipment;
        int weapon;
    };
    for (const auto& c : std::vector<Case>{{Mode::Clan, 2, {"clan_sword:2"}, 0},
                                           {Mode::Sect, 3, {"sect_belt:1"}, 0},
                                           {Mode::Default, 5, {"ring:1", "hood:2", "ring2:3"}, 1}}) {
        FixedLevelCustomizationInfo fixed(look, c.level, c.mode, clanEquipment);
        EXPECT_EQ(Names(fixed.LookEquipment()), c.equipment);
        EXPECT_EQ(fixed.LookLevel(), c.level);
        EXPECT_EQ(fixed.Observed().level->Value(), c.level);
        EXPECT_EQ(fixed.LevelWeapon(), c.weapon) << "the real look is at level 6";
        int notices = 0;
        auto subscription = fixed.OnCustomizationChanged()->Subscribe([&] { ++notices; });
        // A change of the real level must raise a notice without moving the fixed level. Level 6
        // is put back at the end so that the next case starts from the same look.
        look->SetCustomizationLevel(7);
        EXPECT_EQ(fixed.LookLevel(), c.level) << "fixed";
        EXPECT_GE(notices, 1) << "the real look's notices are passed on";
        look->SetCustomizationLevel(6);
    }
    // Three cases give only two questions, both for clan 1: the Default mode shows the look's own
    // equipment and needs no table.
    EXPECT_EQ(askedClans, (std::vector<int>{1, 1})) << "the look's clan";

    // The look is made outside the try block: building one in Preview mode is allowed, and only
    // asking for its equipment throws.
    FixedLevelCustomizationInfo preview(look, 2, Mode::Preview, clanEquipment);
    try {
        preview.GetEquipment();
        ADD_FAILURE() << "a preview mode has no equipment of its own";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown equipment type: Preview");
    }
}

}  // namespace
}  // namespace CustomizationTests
