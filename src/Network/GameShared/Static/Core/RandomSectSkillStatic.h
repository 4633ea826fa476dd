#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/RandomSectSkillConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace Engine {
class RandomSource;
}

namespace GameShared::Static::Core {

class RandomSectSkillStatic : public StaticObject<std::string> {
public:
    explicit RandomSectSkillStatic(const ::GameShared::Config::RandomSectSkillConfig& config);

    std::vector<::GameShared::Config::RandomSectSkillEntryConfig> Entries;

    // The sect's skill (or the no-sect skill) of an entry chosen by weight. Throws
    // std::invalid_argument for a sect past Max, WeightedChoiceException when no entry can win,
    // std::out_of_range when the entry has no skill for the sect.
    ::GameShared::Config::SkillId GetSkillId(std::optional<User::Data::RivuruvSect> sect,
                                             Engine::RandomSource& random) const;

private:
    std::int64_t _totalWeight = 0;
};

}  // namespace GameShared::Static::Core
