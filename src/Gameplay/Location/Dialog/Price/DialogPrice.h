/*
 * Models what a dialog answer costs. Each price adds its items to a shared container through
 * AddPrice, and the container then holds the full cost as a list of item pairs. The blood price is
 * the concrete kind defined here.
 */
#pragma once

#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"

namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::Location::Dialog {

struct DialogContext;

// The items one answer costs, in the order its prices added them.
class DialogOptionPriceContainer {
public:
    const std::vector<Items::InventoryItemPair>& PriceItems() const { return _priceItems; }
    // Pairs are not merged by item: blood prices of 3 and 5 stay two entries, so a reader that
    // needs the total has to add them up.
    void AddPriceItem(Items::InventoryItemPair pair) { _priceItems.push_back(std::move(pair)); }

private:
    std::vector<Items::InventoryItemPair> _priceItems;
};

class DialogPrice {
public:
    virtual ~DialogPrice() = default;
    virtual std::string GetDescription() const = 0;
    // Appends to the container and leaves the price itself unchanged, so one price can be applied
    // to several containers.
    virtual void AddPrice(const DialogContext& context, DialogOptionPriceContainer& container) const = 0;
    virtual void Validate(Utils::Extensions::ValidationReport& result) const = 0;
};

// The blood currency of dialog prices.
inline constexpr const char* BloodItemId = "currency_blooddrop";

class DialogBloodPrice final : public DialogPrice {
public:
    explicit DialogBloodPrice(int bloodAmount = 0) : _bloodAmount(bloodAmount) {}
    int BloodAmount() const { return _bloodAmount; }

    std::string GetDescription() const override;
    void AddPrice(const DialogContext& context, DialogOptionPriceContainer& container) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;

private:
    int _bloodAmount = 0;
};

}  // namespace Gameplay::Location::Dialog
