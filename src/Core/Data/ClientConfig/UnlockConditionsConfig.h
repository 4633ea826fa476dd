/*
 * Groups a level, a location id and a quest id into one record, by default 0 and two empty
 * strings, listed by name for a visitor.
 */
#pragma once

#include <string>

namespace Core::Data::ClientConfig {

struct UnlockConditionsConfig {
    int Level = 0;
    std::string LocationID;
    std::string QuestID;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Level", self.Level);
        visit("LocationID", self.LocationID);
        visit("QuestID", self.QuestID);
    }
    friend bool operator==(const UnlockConditionsConfig&, const UnlockConditionsConfig&) = default;
};

}  // namespace Core::Data::ClientConfig
