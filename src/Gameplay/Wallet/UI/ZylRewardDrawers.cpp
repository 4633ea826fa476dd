/*
 * Draws reward transactions into scene objects and keeps them current. The base drawer listens to
 * the claim button and to the transaction's state; a state change redraws the view and then tells
 * the outside. Two views build on it: one fills plain text and object lists, the other is a card
 * that also takes its icon, background and texts from the cached reward configuration. The
 * collection gives each card it creates the callback and environment it needs. Scene references
 * may be empty, so each is tested before use.
 */
#include "Gameplay/Wallet/UI/ZylRewardDrawers.h"

#include <algorithm>
#include <string>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Wallet/UI/ZylRewardFormats.h"

namespace Gameplay::Wallet::UI {

namespace {

using GameShared::Nft::Data::ZylReward;

// Entries whose object is unassigned or gone are skipped, so a partly filled list still works.
void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

void SetParameterOfAll(const std::vector<Engine::Ref<Engine::Localize>>& texts, const std::string& name,
                       const std::string& value) {
    for (const auto& text : texts)
        if (auto* live = text.Get()) live->SetParameterValue(name, value);
}

}  // namespace

// Order matters: the environment is stored first, then the hook lets a card reload its
// configuration, and only then is the view redrawn. Redrawing earlier would use the previous
// configuration. Setting the same environment again does nothing.
void ZylRewardTransactionDrawer::SetEnvironment(std::shared_ptr<IZylRewardScreensEnvironment> value) {
    if (value == _environment) return;
    _environment = std::move(value);
    OnEnvironmentSet();
    Redraw();
}

void ZylRewardTransactionDrawer::Subscribe(const std::shared_ptr<ZylRewardTransaction>& target) {
    // Added before the null test because Unsubscribe removes it whatever the target is; the two
    // must stay paired or a click would run the claim more than once.
    if (auto* button = claimButton.Get()) button->OnClick().AddListener(_claim);
    if (!target) return;
    // The callback captures this, so the subscription must end before the drawer is destroyed.
    _stateChanged =
        target->Transaction.ZylTransactionState.OnValueChanged.Subscribe([this](const ZylTransactionState&) {
            // Redraws before raising the event, so listeners find the view already showing the new
            // state.
            Redraw();
            RaiseStateChanged();
        });
}

void ZylRewardTransactionDrawer::Unsubscribe(const std::shared_ptr<ZylRewardTransaction>&) {
    if (auto* button = claimButton.Get()) button->OnClick().RemoveListener(_claim);
    _stateChanged.Unsubscribe();
}

void RewardTransactionView::Draw(const std::shared_ptr<ZylRewardTransaction>& target) {
    // With no target, the view keeps whatever it last showed.
    if (!target) return;
    const auto& entry = target->Transaction;
    for (auto& visual : stateVisuals) visual.SetState(entry.ZylTransactionState.Value());
    for (const auto& text : nameTexts)
        if (auto* live = text.Get()) live->SetTerm(entry.Name);
    SetAllActive(bloodRewardObjects, entry.BloodAmount != 0);
    SetAllActive(zylRewardObjects, entry.ZylAmount > 0);
    // The texts are written only for a positive amount; at zero they keep their old value while
    // the reward objects are switched off.
    if (entry.ZylAmount > 0) SetParameterOfAll(zylAmountTexts, "value", FormatZylAmount(entry.ZylAmount));
    if (entry.BloodAmount != 0)
        for (const auto& text : bloodRewardTexts)
            if (auto* live = text.Get()) live->SetText(std::to_string(entry.BloodAmount));
    for (const auto& text : dateTexts) {
        auto* live = text.Get();
        if (!live) continue;
        // Set both ways, since the same view may be redrawn for another entry: a text hidden for
        // an entry without a timestamp has to come back for one that has it.
        live->GetGameObject()->SetActive(entry.Timestamp.has_value());
        if (entry.Timestamp) live->SetText(FormatRewardDate(*entry.Timestamp));
    }
    SetAllActive(expireObjects, entry.ExpireDate.has_value());
    if (entry.ExpireDate)
        SetParameterOfAll(localizationParams, "expire_date", FormatRewardDate(*entry.ExpireDate));
}

// Reads the configuration again at each enable, so a list that was still empty when the
// environment was set is picked up; it shows at the next draw.
void WalletRewardCardView::OnEnable() {
    ZylRewardTransactionDrawer::OnEnable();
    CacheConfigs();
}

void WalletRewardCardView::OnEnvironmentSet() {
    CacheConfigs();
}

// Without an environment the list is emptied, not left over from the last one. Draw relies on
// this.
void WalletRewardCardView::CacheConfigs() {
    _configs = Environment() ? Environment()->RewardConfigs()
                             : std::vector<Services::Wallets::ZylRewardTransactionConfig>{};
}

void WalletRewardCardView::Draw(const std::shared_ptr<ZylRewardTransaction>& target) {
    if (!target) return;
    const auto& entry = target->Transaction;
    const auto state = entry.ZylTransactionState.Value();

    // The first entry with the same reward type wins, so a later duplicate has no effect. Without
    // a match the icon, background and texts stay as they are.
    const auto config = std::find_if(_configs.begin(), _configs.end(),
                                     [&](const auto& c) { return c.RewardType == target->ZylReward; });
    if (config != _configs.end()) {
        // Used without a null test because a match needs a non-empty list, and CacheConfigs fills
        // that only from an environment.
        const auto& environment = Environment();
        if (auto* drawer = _backgroundDrawer.Get()) drawer->Bind(environment->GetSprite(config->Background));
        if (auto* icon = _icon.Get()) icon->SetSprite(environment->GetSprite(config->Icon));
        if (auto* title = _title.Get()) title->SetTerm(config->Name);
        if (auto* description = _description.Get()) description->SetTerm(config->Description);
    }

    // At most one of the four groups is switched on. An object listed in two groups ends up as the
    // last call leaves it: in both the claim and success lists, it is switched on and then off
    // again for ReadyToClaim.
    SetAllActive(claimStateObjects, state == ZylTransactionState::ReadyToClaim);
    SetAllActive(expiredStateObjects, state == ZylTransactionState::Expired);
    SetAllActive(inProgressStateObjects, state == ZylTransactionState::InProgress);
    SetAllActive(successStateObjects, state == ZylTransactionState::Success);
    const bool hasExpiry = entry.ExpireDate.has_value();
    // An expiry date alone is not enough: ReadyToClaim shows the "expires" objects, Expired the
    // "expired" ones, and InProgress or Success neither.
    SetAllActive(expiresTextObjects, hasExpiry && state == ZylTransactionState::ReadyToClaim);
    SetAllActive(expiredTextObjects, hasExpiry && state == ZylTransactionState::Expired);
    if (hasExpiry) SetParameterOfAll(_expireDate, "expire_date", FormatRewardDate(*entry.ExpireDate));

    std::vector<Items::InventoryItemPair> items;
    if (entry.BloodAmount != 0)
        items.emplace_back("currency_blooddrop", static_cast<std::int32_t>(entry.BloodAmount));
    // The item count is a whole number, so the cast drops any fraction: an amount of 12.75 is
    // listed as 12. The text views use FormatZylAmount instead.
    if (entry.ZylAmount > 0)
        items.emplace_back("currency_zyl",
                           static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.ZylAmount)));
    if (!items.empty())
        if (auto* rewards = _rewardsView.Get()) rewards->ShowRewards(items);

    // Ready and in-progress cards get their default colours; other states, such as Success or
    // Expired, get the inactive colour. Both branches are needed because a card can change state
    // while shown.
    const bool active =
        state == ZylTransactionState::ReadyToClaim || state == ZylTransactionState::InProgress;
    for (const auto& changer : _colorChangers) {
        auto* live = changer.Get();
        if (!live) continue;
        if (active)
            live->ToDefault();
        else
            live->SetColor(_notActiveColor);
    }
}

void WalletRewardCardsCollection::OnDrawerCreate(::Core::UI::Drawers::UIDrawer<>* drawer, int index,
                                                 int total) {
    UICollectionDrawer::OnDrawerCreate(drawer, index, total);
    // The collection receives its drawers as a general base type; one that is not a reward card
    // gets only the base setup.
    auto* card = dynamic_cast<WalletRewardCardView*>(drawer);
    if (!card) return;
    // Set before the environment, because SetEnvironment redraws the card at once and the callback
    // should already be in place by then.
    card->OnTransactionStateChanged = _onTransactionStateChanged;
    card->SetEnvironment(environment);
}

}  // namespace Gameplay::Wallet::UI
