/*
 * Plain data types for the wallet module's configuration, filled by WalletModuleConfig::Read and
 * handed out as the ModuleConfig base.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Services/Wallets/IWalletConnectionClient.h"

namespace Engine {
// A forward declaration is enough for the reference parameter of Read and keeps the JSON header
// out of including files.
class JsonNode;
}

namespace Services::Wallets {

// One configured token reward (editor data).
struct ZylRewardTransactionConfig {
    std::string Name;
    std::string Description;
    std::string Background;
    std::string Icon;
    // The braces give the value 0 instead of an indeterminate one.
    GameShared::Nft::Data::ZylReward RewardType{};
};

// The numbers are read from JSON, so existing ones must stay fixed.
enum class TransactionSortType { Date = 0 };

struct TransactionSortTypeConfig {
    TransactionSortType MailSortType = TransactionSortType::Date;
    std::string LocalizationKey;
};

// The wallet's module configuration (editor data).
class WalletModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    IWalletConnectionClient::Settings WalletConnectSettings;
    std::vector<ZylRewardTransactionConfig> ZylRewardTransactionConfigs;
    std::vector<TransactionSortTypeConfig> TransactionSortTypeConfigs;

    // Reads "wallet_module.json" (the fields by their names).
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Services::Wallets
