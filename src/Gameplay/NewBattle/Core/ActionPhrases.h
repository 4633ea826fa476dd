#pragma once

#include <memory>
#include <vector>

#include "Network/GameShared/Static/Core/PhraseStatic.h"

namespace Gameplay::NewBattle::Core {

// Only a phrase with a skill can be used in battle: a phrase without one is never offered.
inline bool IsOfferablePhrase(const GameShared::Static::Core::PhraseStatic& phrase) {
    return phrase.SkillId.has_value();
}

// The phrases of a list that may be offered, in list order.
inline std::vector<std::shared_ptr<const GameShared::Static::Core::PhraseStatic>> OfferablePhrases(
    const std::vector<std::shared_ptr<const GameShared::Static::Core::PhraseStatic>>& phrases) {
    std::vector<std::shared_ptr<const GameShared::Static::Core::PhraseStatic>> offered;
    for (const auto& phrase : phrases)
        if (phrase && IsOfferablePhrase(*phrase)) offered.push_back(phrase);
    return offered;
}

}  // namespace Gameplay::NewBattle::Core
