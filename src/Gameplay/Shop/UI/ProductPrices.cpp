/*
 * Computes and formats the shop's price and sale texts from a localized price and a sale
 * percentage, with no state of its own.
 */
#include "Gameplay/Shop/UI/ProductPrices.h"

#include <cmath>

#include "Engine/Format.h"

namespace Gameplay::Shop::UI {

std::string ProductPrices::PriceText(float localizedPrice, const std::string& isoCurrencyCode) {
    return Engine::Format("{0:0.##} {1}", localizedPrice, isoCurrencyCode);
}

std::optional<float> ProductPrices::FullPrice(float localizedPrice, float sale) {
    // Keeps the divisor above zero; written negated so that a NaN sale also gives none. A price of
    // 5 at a sale of 75 gives 100 / 25 x 5 = 20.
    if (!(sale < 100.0f)) return std::nullopt;
    return 100.0f / (100.0f - sale) * localizedPrice;
}

std::string ProductPrices::FullPriceText(float localizedPrice, float sale) {
    const auto full = FullPrice(localizedPrice, sale);
    return full ? Engine::FormatValue(*full, "0.##") : std::string();
}

std::string ProductPrices::SaleText(float sale) {
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return Engine::Format("-{0}%", static_cast<long long>(std::nearbyint(static_cast<double>(sale))));
}

std::string ProductPrices::SaleValue(float sale) {
    return Engine::Format("{0}", sale);
}

}  // namespace Gameplay::Shop::UI
