#pragma once

#include <optional>
#include <string>

namespace Gameplay::Shop::UI {

// The price texts of the shop's cards (starter packs, product cards). Main thread.
struct ProductPrices {
    // "{0:0.##} {1}": the localized price and the currency code ("4.99 USD").
    static std::string PriceText(float localizedPrice, const std::string& isoCurrencyCode);
    // The price before the discount, 100 / (100 - sale) x price; none for a sale of 100 or more (no
    // price is that much off, or more than free).
    static std::optional<float> FullPrice(float localizedPrice, float sale);
    // The full price as "0.##", empty when there is none.
    static std::string FullPriceText(float localizedPrice, float sale);
    // "-{0}%" with the sale rounded to the nearest integer, halves to the even neighbour ("-12%" for 12.5,
    // "-14%" for 13.5).
    static std::string SaleText(float sale);
    // The sale value as the system writes a number ("12.5", "25").
    static std::string SaleValue(float sale);
};

}  // namespace Gameplay::Shop::UI
