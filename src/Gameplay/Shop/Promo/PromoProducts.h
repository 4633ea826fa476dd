#pragma once

#include <memory>
#include <utility>

#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Shop::Promo {

// The run-time object behind a promo card: its config and whether the player has collected it. The
// purchasing manager keeps IsCompleted in step with the player's progress.
class IPromoProduct {
public:
    virtual ~IPromoProduct() = default;
    virtual std::shared_ptr<const Configs::IPromoProductConfig> Config() const = 0;
    virtual Utils::ObservableVars::Observable<bool>& IsCompleted() = 0;
};

template <class T>
class PromoProductOf : public IPromoProduct {
public:
    explicit PromoProductOf(std::shared_ptr<const T> config)
        : _config(std::move(config)), _isCompleted(_config->Id(), false, false) {}
    std::shared_ptr<const Configs::IPromoProductConfig> Config() const override { return _config; }
    const std::shared_ptr<const T>& TypedConfig() const { return _config; }
    Utils::ObservableVars::Observable<bool>& IsCompleted() override { return _isCompleted; }

private:
    std::shared_ptr<const T> _config;
    Utils::ObservableVars::Observable<bool> _isCompleted;
};

using PromoProduct = PromoProductOf<Configs::PromoConfig>;
using PromoExchangeProduct = PromoProductOf<Configs::PromoExchangeConfig>;

}  // namespace Gameplay::Shop::Promo
