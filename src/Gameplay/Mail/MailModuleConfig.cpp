/*
 * Builds the mail configuration from a JSON node and finds a tab's entry by category. Read fills a
 * fresh object and returns it as the base ModuleConfig pointer, with a fallback value given for
 * every scalar key it reads.
 */
#include "Gameplay/Mail/MailModuleConfig.h"

#include "Engine/JsonData.h"

namespace Gameplay::Mail {

std::shared_ptr<MailCategoryConfig> MailModuleConfig::FindCategory(
    ::Gameplay::Mail::MailCategoryType type) const {
    // Entries are shared pointers in a public vector, so a null one is skipped. With two entries
    // for the same category the earlier one wins, which makes the list order significant.
    for (const auto& config : mailCategoryConfigs)
        if (config && config->MailCategoryType == type) return config;
    return nullptr;
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> MailModuleConfig::Read(const Engine::JsonNode& node) {
    auto config = std::make_shared<MailModuleConfig>();
    config->mailCategoryConfigs = node.List<std::shared_ptr<MailCategoryConfig>>(
        "mailCategoryConfigs", [](const Engine::JsonNode& entry) {
            auto category = std::make_shared<MailCategoryConfig>();
            // The number is cast straight to the enumeration: 2 becomes Allies, and the fallback 0
            // is Inbox. Renumbering MailCategoryType would therefore change the meaning of
            // existing configuration data.
            category->MailCategoryType = static_cast<MailCategoryType>(entry.Get<int>("MailCategoryType", 0));
            category->LocalizationKey = entry.Get<std::string>("LocalizationKey", "");
            const auto icon = entry.Get<std::string>("Icon", "");
            // An empty name leaves Icon null, so code that draws the tab has to allow for a tab
            // without a sprite.
            if (!icon.empty())
                category->Icon = std::make_shared<Engine::Sprite>(icon, Engine::Rect{}, Engine::Vector2{});
            category->IsAvailable = entry.Get<bool>("IsAvailable", true);
            return category;
        });
    config->mailSortTypeConfigs =
        node.List<MailSortTypeConfig>("mailSortTypeConfigs", [](const Engine::JsonNode& entry) {
            MailSortTypeConfig sort;
            sort.MailSortType = static_cast<MailSortType>(entry.Get<int>("MailSortType", 0));
            sort.LocalizationKey = entry.Get<std::string>("LocalizationKey", "");
            return sort;
        });
    config->mailReceivedSoundId = static_cast<Core::Media::SoundId>(node.Get<int>("mailReceivedSoundId", 0));
    return config;
}

}  // namespace Gameplay::Mail
