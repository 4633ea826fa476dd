/*
 * Implements the blood price of an answer, which adds one item pair to the answer's cost and
 * reports a zero amount.
 */
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"

#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Location::Dialog {

std::string DialogBloodPrice::GetDescription() const {
    return "Цена крови";
}

void DialogBloodPrice::AddPrice(const DialogContext&, DialogOptionPriceContainer& container) const {
    container.AddPriceItem(Items::InventoryItemPair(BloodItemId, _bloodAmount));
}

void DialogBloodPrice::Validate(Utils::Extensions::ValidationReport& result) const {
    // Zero is also the constructor's default, so an amount that was not set is reported here.
    if (_bloodAmount == 0)
        result.items.push_back({"Blood amount is 0", Utils::Extensions::ValidationResultType::Error, {}});
}

}  // namespace Gameplay::Location::Dialog
