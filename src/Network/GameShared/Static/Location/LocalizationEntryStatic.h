/*
 * Keeps one text in four languages and picks the one for a requested language. Selection and
 * fallback both happen in Translate, on each call; the constructor stores the columns unchanged,
 * nil ones included.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/LocalizationEntryConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/User/Data/Language.h"

namespace GameShared::Static::Location {

// One text of the server-side localization table.
class LocalizationEntryStatic : public StaticObject<std::string> {
public:
    explicit LocalizationEntryStatic(const ::GameShared::Config::LocalizationEntryConfig& config)
        : StaticObject(config.StaticId),
          English(config.English),
          Spanish(config.Spanish),
          Russian(config.Russian),
          Ukrainian(config.Ukrainian) {}

    // Languages without a column, and columns left empty, fall back to English.
    const Wire::Text& Translate(::GameShared::User::Data::Language language) const {
        using ::GameShared::User::Data::Language;
        // Starting from English lets the default case cover every language without a column.
        const Wire::Text* chosen = &English;
        switch (language) {
            case Language::Spanish:
                chosen = &Spanish;
                break;
            case Language::Russian:
                chosen = &Russian;
                break;
            case Language::Ukrainian:
                chosen = &Ukrainian;
                break;
            default:
                break;
        }
        // A request for Russian with a nil Russian column returns English; if English is nil too,
        // that nil text is returned. The result refers to a member, so it must not outlive this
        // entry.
        return chosen->IsNil() ? English : *chosen;
    }

    const Wire::Text English;
    const Wire::Text Spanish;
    const Wire::Text Russian;
    const Wire::Text Ukrainian;
};

}  // namespace GameShared::Static::Location
