#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"

namespace Engine {
class IStore;
}
namespace GameShared::Static::Core {
struct InAppShopConfig;
}

namespace Gameplay::Shop::Configs {

class InAppProductData;

// What the shop's configuration reads at run time besides its own data: the "purchases" client
// configuration, the app store, the product data of the purchasing manager, the promo rewards of the
// static data and the token rewards of the wallet. Implemented by the purchasing manager's side of the
// shop; the module configuration is bound to it while a gameplay session runs. Main thread.
class IShopContext {
public:
    virtual ~IShopContext() = default;

    // Read afresh on every call (an A/B override first); the default record when there is none.
    virtual GameShared::Static::Core::InAppShopConfig ClientConfig() const = 0;
    // nullptr while there is no store.
    virtual Engine::IStore* Store() const = 0;
    // nullptr (after one error line) when no shop item or ad reward has that id.
    virtual const InAppProductData* GetInAppProductData(const std::string& id) = 0;
    // The recipe's data; an unknown recipe throws with the id.
    virtual const InAppProductData& GetRecipeProductData(const std::string& recipeId) = 0;
    // The store product that sells the recipe's price; none when no product gives exactly it.
    virtual std::optional<std::string> GetRecipeProductId(const std::string& recipeId) = 0;
    // CommonStatic.RewardForSocialNetwork / RewardForGate / RewardForMexc.
    virtual std::vector<Items::InventoryItemPair> SocialNetworkReward() const = 0;
    virtual std::vector<Items::InventoryItemPair> ExchangeReward(
        GameShared::Nft::Data::ZylReward kind) const = 0;
    // ITransactionsService of the wallet manager.
    virtual bool IsZylRewardAvailable(GameShared::Nft::Data::ZylReward kind) const = 0;
    virtual float GetZylReward(GameShared::Nft::Data::ZylReward kind) const = 0;
};

// The slot through which every config of one module configuration reaches the context bound to it.
struct ShopBinding {
    std::weak_ptr<IShopContext> context;
    std::shared_ptr<IShopContext> Context() const { return context.lock(); }
};

}  // namespace Gameplay::Shop::Configs
