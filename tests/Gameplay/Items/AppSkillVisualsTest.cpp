// The skills' battle looks as the app ships them: the mapping asset made from the looks file, found through
// the item storages by each skill made from its record.

#include <gtest/gtest.h>

#include <memory>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/TempDir.h"

namespace ItemsTests {
namespace {

using GameShared::Config::SkillId;

// The guid must equal the one SetUp gives to battleSkillVisualMapping, or the reference would lead
// to no entry of this catalog.
const char* kCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "c0000000000000000000000000000001", "address": "Assets/Battle/BattleSkillVisualMapping.asset", "type": "BattleSkillVisualMapping", "factory": "BattleSkillVisualMapping", "bundle": "local"}
  ]
})";

class AppSkillVisualsTest : public CoreTests::AssetsFixture {
protected:
    // Builds the chain a skill's look is found by: records in the statics, the mapping's reference
    // in the storages, and both set on the shared global object. The looks file is left to each
    // test.
    void SetUp() override {
        AssetsFixture::SetUp();
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
        Engine::Addressables::AddressableAssets::InitializeAsync();
        GameShared::Config::SharedConfigRoot root;
        for (const char* id : {"fang", "claw"}) {
            GameShared::Config::SkillConfig skill;
            skill.StaticId = id;
            skill.Level = 1;
            // The record names its look by a text other than its own id: "fang" has the look
            // "skill_fang". This lets the tests tell a look found by name from one made from the
            // skill's id.
            skill.Visual = std::string("skill_") + id;
            root.Skills.push_back(skill);
        }
        statics->Initialize(root);
        global->SetStaticConfigs(statics);
        auto storages = std::make_shared<Core::Storages::ItemStorages>();
        storages->battleSkillVisualMapping =
            Core::Data::AssetsManager::AssetReference("c0000000000000000000000000000001");
        // Skill() passes only the record to the skill data, so the storages have to be reachable
        // through the global object.
        global->SetItemStorages(storages);
    }

    // Asks for level 1, the one level SetUp makes records for. Another id than "fang" or "claw"
    // has no record here.
    Gameplay::Battle::Skills::StaticSkillData Skill(const char* id) const {
        return Gameplay::Battle::Skills::StaticSkillData(
            statics->Get<GameShared::Static::Core::SkillStatic>(SkillId(id, 1)));
    }

    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
};

TEST_F(AppSkillVisualsTest, ASkillGetsTheLookItsRecordNamesAndAnUnlistedOneTheStandByLook) {
    // Lists the look of "fang" alone. The record of "claw" names "skill_claw", which stays without
    // an entry and so leads to the stand-by look.
    TestSupport::WriteFile(
        dir.String(), "config/skill_visuals.json",
        R"({"visuals": [{"id": "skill_fang", "name": "skills/fang_name", "description": "skills/fang_text",
                           "attackType": 22}]})");
    Gameplay::Items::RegisterSkillVisualMapping();

    const auto fang = Skill("fang");
    EXPECT_EQ(fang.Visual().Id(), "skill_fang");
    EXPECT_EQ(fang.Visual().NameLocalizationKey(), "skills/fang_name");
    EXPECT_EQ(fang.Visual().NarrativeDescriptionLocalizationKey(), "skills/fang_text");
    // The number 22 in the file has to arrive as this enumerator, so the test also fixes the
    // numeric value that the looks file relies on.
    EXPECT_EQ(fang.Visual().AttackType(), Gameplay::NewBattle::CharacterAnimationType::Action_3_Health_Steal);
    // Checked before "claw" is looked up, because that lookup logs an error of its own and would
    // spoil the count.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << testing::PrintToString(log->Lines());

    // The stand-by look carries the skill's own id "claw" and not the missing look's name
    // "skill_claw". The logged error adds the level, giving "claw:1".
    EXPECT_EQ(Skill("claw").Visual().Id(), "claw");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Can't find visual for skill: claw:1"));
}

// A look without its id, or whose attack is no attack kind (none would raise the hit moment), is refused.
TEST_F(AppSkillVisualsTest, AMalformedLookIsRefusedNamingTheFile) {
    // The last two texts have a proper id, so the attack kind is the one thing left to refuse in
    // them. Both an unknown number and zero must be turned down.
    for (const char* visuals : {R"({"visuals": [{"name": "skills/x"}]})",
                                R"({"visuals": [{"id": "skill_fang", "attackType": 101}]})",
                                R"({"visuals": [{"id": "skill_fang", "attackType": 0}]})"}) {
        // Each round overwrites the same file and registers again, so one refused file must not
        // keep the next from being read.
        TestSupport::WriteFile(dir.String(), "config/skill_visuals.json", visuals);
        try {
            Gameplay::Items::RegisterSkillVisualMapping();
            // A non-fatal failure that prints the accepted text, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "read " << visuals;
        } catch (const Engine::DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find("skill_visuals.json"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace ItemsTests
