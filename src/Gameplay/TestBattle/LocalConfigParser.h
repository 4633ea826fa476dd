#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The test battle's own skill and enemy tables: tab-separated text, a header line, one record per line, read
// into the shared configuration records so that battles can be tried with skills and enemies the server's
// configuration does not hold. A bad cell fails the whole table. Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Network/GameShared/Config/EnemyConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Config/SkillId.h"

namespace Gameplay::TestBattle {

class LocalConfigParser {
public:
    using Cells = std::vector<std::string>;

    // 22 columns of the skill table; a failing line logs "Exception on parsing skill" and fails the table.
    static std::vector<GameShared::Config::SkillConfig> ParseSkills(std::string_view text);
    // 12 columns of the enemy table; a failing line fails the table.
    static std::vector<GameShared::Config::EnemyConfig> ParseEnemies(std::string_view text);

    // Lines at '\n', cells at '\t'; the header line and lines whose first cell is empty are not read.
    template <class Record>
    static std::vector<Record> ParseTsvFile(std::string_view text,
                                            const std::function<Record(const Cells&)>& rowReader) {
        std::vector<Record> records;
        const auto lines = SplitLines(text);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].front().empty()) continue;
            records.push_back(rowReader(lines[i]));
        }
        return records;
    }

    static GameShared::Config::SkillConfig ParseSkillFromRow(const Cells& cells);
    static GameShared::Config::EnemyConfig ParseEnemyFromRow(const Cells& cells);

    // "NULL" gives no value; anything else must be a JSON object of the modifier (member names in any case).
    template <class Modifier>
    static std::optional<Modifier> ParseNullableStruct(const std::string& value);

    // "a:1, b:2": spaces and no-break spaces dropped, pieces at ',', id and level at ':'.
    static std::vector<GameShared::Config::SkillId> SkillIdArray(const std::string& value);
    static GameShared::Config::SkillId SkillId(const std::string& value);
    // A JSON array of {"Id", "Count"}; JSON null or an empty cell give a reward without an item list.
    static GameShared::Config::RewardConfig Reward(const std::string& value);

private:
    static std::vector<Cells> SplitLines(std::string_view text);
};

}  // namespace Gameplay::TestBattle

#endif
