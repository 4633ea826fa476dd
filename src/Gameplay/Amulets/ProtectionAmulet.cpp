/*
 * Keeps one amulet's state and end time in its save record and decides which hits should lead to
 * an offer. Later state changes go through SetState, which writes the record before raising the
 * event, so listeners read the new values. The hit counts are not written to that record.
 */
#include "Gameplay/Amulets/ProtectionAmulet.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace Gameplay::Amulets {

ProtectionAmulet::ProtectionAmulet(Config config, std::shared_ptr<Inventory::InventoryItemModel> currency,
                                   std::shared_ptr<Saving::Data::AmuletSaveData> saveData,
                                   std::shared_ptr<IPlayerAmuletsEnvironment> environment)
    : _config(std::move(config)),
      _currency(std::move(currency)),
      _saveData(std::move(saveData)),
      _environment(std::move(environment)),
      _duration(std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::seconds(_config.Duration))) {
    if (!_currency || !_saveData || !_environment)
        throw std::invalid_argument("ProtectionAmulet needs its items, its save record and an environment");
    // A record without a state becomes Passive, the only state UseAmulet accepts.
    if (_saveData->State == AmuletState::None) _saveData->State = AmuletState::Passive;
}

void ProtectionAmulet::SetState(AmuletState state) {
    if (_saveData->State == state) return;
    // Only activation computes a new end; other changes keep the old one.
    auto endTime = _saveData->EndTime;
    if (state == AmuletState::Active)
        endTime = Saving::Data::DateTimeValue::Utc(_environment->ServerNow() + _duration);
    _saveData->SetState(state, endTime);
    OnStateChanged.Invoke(state);
}

bool ProtectionAmulet::IsProtectionFrom(::Core::Gameplay::ImpactType impactType) const {
    return std::find(_config.ProtectImpacts.begin(), _config.ProtectImpacts.end(), impactType) !=
           _config.ProtectImpacts.end();
}

bool ProtectionAmulet::CountHit(const ::Core::Gameplay::Properties::ImpactResult& result) {
    if (result.delta >= 0 || !IsProtectionFrom(result.impactType)) return false;
    // Once each configured threshold has been used, no further offer comes; this also keeps the
    // index in range.
    if (_offerIndex >= _config.OnDamageTics.size()) return false;
    ++_damageCount;
    // The count is never reset here, so thresholds are running totals: with 3 and 10, the third
    // and the tenth hit give an offer. A hit that leaves the value at 0 is counted but gives none;
    // if that is the third, the fourth hit gives it instead.
    if (result.newValue == 0 || _damageCount < _config.OnDamageTics[_offerIndex]) return false;
    ++_offerIndex;
    return true;
}

void ProtectionAmulet::ShowAmuletPurchase(const std::string& buttonId, const std::string& windowId) {
    _environment->ShowPurchasePopup(_config.ProductID, buttonId, windowId);
}

void ProtectionAmulet::ShowAmuletVip() {
    _environment->ShowVipNotice(_config.ProductID);
}

}  // namespace Gameplay::Amulets
