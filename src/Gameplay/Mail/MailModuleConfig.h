#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/Sprite.h"
#include "Gameplay/Mail/MailMessage.h"
#include "Network/ClientEnums/SoundId.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Mail {

// One tab of the mail screen.
struct MailCategoryConfig {
    ::Gameplay::Mail::MailCategoryType MailCategoryType = ::Gameplay::Mail::MailCategoryType::Inbox;
    std::string LocalizationKey;  // the tab title
    std::shared_ptr<Engine::Sprite> Icon;
    bool IsAvailable = true;  // whether the tab is offered

    friend bool operator==(const MailCategoryConfig& a, const MailCategoryConfig& b) {
        return a.MailCategoryType == b.MailCategoryType && a.LocalizationKey == b.LocalizationKey &&
               a.IsAvailable == b.IsAvailable;
    }
};

// One option of the sort dropdown.
struct MailSortTypeConfig {
    ::Gameplay::Mail::MailSortType MailSortType = ::Gameplay::Mail::MailSortType::Date;
    std::string LocalizationKey;
};

// The mail's configuration asset (GlobalConfig::GetConfigOfType<MailModuleConfig>()): the category tabs, the
// sort options and the sound of arriving mail.
class MailModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<std::shared_ptr<MailCategoryConfig>> mailCategoryConfigs;
    std::vector<MailSortTypeConfig> mailSortTypeConfigs;
    Core::Media::SoundId mailReceivedSoundId = Core::Media::SoundId::None;

    const std::vector<std::shared_ptr<MailCategoryConfig>>& MailCategoryConfigs() const {
        return mailCategoryConfigs;
    }
    const std::vector<MailSortTypeConfig>& MailSortTypeConfigs() const { return mailSortTypeConfigs; }
    Core::Media::SoundId MailReceivedSoundId() const { return mailReceivedSoundId; }

    // The first tab of that category; nullptr when none.
    std::shared_ptr<MailCategoryConfig> FindCategory(::Gameplay::Mail::MailCategoryType type) const;

    // The module configuration reader of the global configuration loader ("mail_module.json"): categories
    // and sort types by their numbers, icons by sprite name, the sound by its number.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Mail
