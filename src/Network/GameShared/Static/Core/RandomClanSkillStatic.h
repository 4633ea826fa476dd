#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/RandomClanSkillConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"

namespace Engine {
class RandomSource;
}

namespace GameShared::Static::Core {

class RandomClanSkillStatic : public StaticObject<std::string> {
public:
    explicit RandomClanSkillStatic(const ::GameShared::Config::RandomClanSkillConfig& config);

    std::vector<::GameShared::Config::RandomClanSkillEntryConfig> Entries;

    // The clan's skill of an entry chosen by weight. Throws std::invalid_argument for a clan past
    // Max, WeightedChoiceException when no entry can win, std::out_of_range when the entry has no
    // skill for the clan.
    ::GameShared::Config::SkillId GetSkillId(User::Data::RivuruvClan clan,
                                             Engine::RandomSource& random) const;

private:
    std::int64_t _totalWeight = 0;
};

}  // namespace GameShared::Static::Core
