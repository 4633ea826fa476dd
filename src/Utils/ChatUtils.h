/*
 * Sorts chat content by how its identifier begins: both tests are case-sensitive prefix matches,
 * and the bare prefix passes too.
 */
#pragma once

#include <string_view>

#include "Network/GameShared/Config/SkillId.h"

namespace Utils {

class ChatUtils {
public:
    static bool IsPhraseId(std::string_view id) { return id.starts_with("currency_chat_phrase"); }
    static bool IsPhraseSkillId(const GameShared::Config::SkillId& skillId) {
        return std::string_view(skillId.StaticId).starts_with("skill_pve_chat");
    }
};

}  // namespace Utils
