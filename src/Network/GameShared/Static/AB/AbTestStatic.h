/*
 * Keeps one A/B test as constant data: the constructor hands the id to the base class and converts
 * the groups, after which no member can be reassigned.
 */
#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Config/AbTestConfig.h"
#include "Network/GameShared/Static/AB/AbGroupStatic.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::AB {

class AbTestStatic final : public StaticObject<std::string> {
public:
    explicit AbTestStatic(const ::GameShared::Config::AbTestConfig& config);

    const bool Enabled;
    const std::vector<AbGroupStatic> Groups;  // in record order
};

}  // namespace GameShared::Static::AB
