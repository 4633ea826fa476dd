/*
 * Builds a WalletModuleConfig from a JSON node: the connection settings field by field, then the
 * reward and sort lists through one converter per entry. The top-level keys start in lower case
 * and the nested ones in upper case, and they have to match the data exactly.
 */
#include "Services/Wallets/WalletModuleConfig.h"

#include "Engine/JsonData.h"

namespace Services::Wallets {

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> WalletModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<WalletModuleConfig>();
    // Without this object the settings keep the values of a newly constructed config.
    if (auto settings = node.Optional("walletConnectSettings")) {
        auto& s = config->WalletConnectSettings;
        s.projectId = settings->Get<std::string>("ProjectId", "");
        s.name = settings->Get<std::string>("Name", "");
        s.description = settings->Get<std::string>("Description", "");
        s.url = settings->Get<std::string>("Url", "");
        s.iconUrl = settings->Get<std::string>("IconUrl", "");
        // The keys "Native" and "Universal" are shorter than the fields they fill.
        s.nativeLink = settings->Get<std::string>("Native", "");
        s.universalLink = settings->Get<std::string>("Universal", "");
    }
    config->ZylRewardTransactionConfigs = node.List<ZylRewardTransactionConfig>(
        "zylRewardTransactionConfigs", [](const Engine::JsonNode& entry) {
            ZylRewardTransactionConfig reward;
            reward.Name = entry.Get<std::string>("Name", "");
            reward.Description = entry.Get<std::string>("Description", "");
            reward.Background = entry.Get<std::string>("Background", "");
            reward.Icon = entry.Get<std::string>("Icon", "");
            // The data stores the enumerator's number, so renumbering ZylReward changes what
            // existing files mean.
            reward.RewardType =
                static_cast<GameShared::Nft::Data::ZylReward>(entry.Get<int>("RewardType", 0));
            return reward;
        });
    config->TransactionSortTypeConfigs =
        node.List<TransactionSortTypeConfig>("transactionSortTypeConfigs", [](const Engine::JsonNode& entry) {
            TransactionSortTypeConfig sort;
            // The fallback 0 is TransactionSortType::Date, the same default the struct has.
            sort.MailSortType = static_cast<TransactionSortType>(entry.Get<int>("MailSortType", 0));
            sort.LocalizationKey = entry.Get<std::string>("LocalizationKey", "");
            return sort;
        });
    return config;
}

}  // namespace Services::Wallets
