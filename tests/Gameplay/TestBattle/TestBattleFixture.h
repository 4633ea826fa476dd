#pragma once

// The static data of the checked-in local tables, and strategies of their skills, for the test battle's
// tests.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/PlayerPrefs.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"

namespace TestBattleTests {

using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;

inline std::string ReadTable(const char* relative) {
    std::ifstream in(ConfigRootJson::FindInCheckout(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The preferences in a file of the test's own, closed again at the end.
class ScopedPrefsFile {
public:
    ScopedPrefsFile() { Engine::PlayerPrefs::SetFilePath((_dir.Path() / "prefs.sqlite").string()); }
    ~ScopedPrefsFile() {
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }
    ScopedPrefsFile(const ScopedPrefsFile&) = delete;
    ScopedPrefsFile& operator=(const ScopedPrefsFile&) = delete;

private:
    TestSupport::TempDir _dir;
};

inline std::shared_ptr<GameShared::Static::Statics> LocalStatics() {
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(Gameplay::TestBattle::BattleAppStarter::ApplyLocalConfigs(
        ReadTable("assets/test_battle/skills.tsv"), ReadTable("assets/test_battle/enemies.tsv")));
    return statics;
}

// A strategy of those skills ("id:level"), in slot order.
inline std::shared_ptr<BattleStrategyData> MakeStrategy(const GameShared::Static::Statics& statics,
                                                        const std::string& name,
                                                        const std::vector<std::string>& ids) {
    std::vector<BattleStrategyData::SkillPtr> skills;
    for (const auto& id : ids)
        skills.push_back(std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
            statics.Get<GameShared::Static::Core::SkillStatic>(GameShared::Config::SkillId::FromString(id))));
    return std::make_shared<BattleStrategyData>(name, std::move(skills), GameShared::Config::DeckType::Pve);
}

}  // namespace TestBattleTests
