/*
 * Drives the vampire information page, for another vampire's profile record or for the own
 * character. The other vampire's values are fixed copies, the own ones are functions that read the
 * live inventory and power level, so the view asks for both in the same way. Construction starts
 * loading the leaderboard places, AfterShow subscribes to changes and OnHide ends both. A change
 * or a finished load calls Refresh, and the view's Draw writes the whole page from the model.
 */
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"
#include "Gameplay/Player/ActivityPointsModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Lobby::Profile {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// The count is read at each call, not when the function is made. The weak pointer lets the
// function outlive the player, in which case it gives 0.
std::function<std::uint32_t()> InventoryCount(const std::shared_ptr<Player::PlayerInfo>& player,
                                              const char* itemId) {
    return [weak = std::weak_ptr<Player::PlayerInfo>(player), id = std::string(itemId)]() -> std::uint32_t {
        const auto live = weak.lock();
        if (!live) return 0;
        const auto count = live->Inventory().GetItemOrCreate(id)->Count();
        // A negative count becomes 0; a bare cast would turn -3 into 4294967293.
        return count > 0 ? static_cast<std::uint32_t>(count) : 0;
    };
}

// The selected entry, or the first available one of the list (the first of all when none is available).
template <class T>
std::shared_ptr<T> StartOn(std::shared_ptr<T> selected, const std::vector<std::shared_ptr<T>>& list) {
    // A selected entry wins even when it is not available. Otherwise, for a list of an unavailable
    // A and an available B, the loop passes A and returns B; with both unavailable the last line
    // gives A, and an empty list gives null.
    if (selected) return selected;
    for (const auto& entry : list)
        if (entry && entry->Available()) return entry;
    return list.empty() ? nullptr : list.front();
}

}  // namespace

RivuruvInfoPopupViewModel::RivuruvInfoPopupViewModel(std::shared_ptr<const Data::RivuruvProfileData> profile,
                                                     RivuruvInteractionsActionType action,
                                                     Callback closeCallback, std::string enemyStrategyName,
                                                     Parts parts)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1), _parts(std::move(parts)) {
    // The alliances are required here because the interactions panel is given them; the own
    // character's constructor makes no such panel.
    if (!profile || !_parts.interactions || !_parts.pages || !_parts.unions)
        throw std::invalid_argument(
            "RivuruvInfoPopupViewModel: the profile, the interactions, the pages and the alliances are "
            "required");
    _customization = profile->Customization;
    _achievementsRivuruvId = profile->RivuruvId;
    // Each getter holds its own copy of the number and does not keep the record alive.
    _blood = [value = profile->Blood] { return value; };
    _gloryFragments = [value = profile->GloryFragments] { return value; };
    _perkDrafts = [value = profile->PerkDrafts] { return value; };
    _powerLevel = [value = profile->PowerLevel] { return value; };
    // Moves the profile away, so every read from it has to come before this line.
    _interactions = std::make_shared<Interactions::RivuruvInteractionsViewModel>(
        std::move(profile), action, std::move(enemyStrategyName), _parts.unions, _parts.interactions);
    StartAchievements();
}

RivuruvInfoPopupViewModel::RivuruvInfoPopupViewModel(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                     std::int64_t rivuruvId, Callback closeCallback,
                                                     Parts parts)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
      _isPlayer(true),
      _achievementsRivuruvId(rivuruvId),
      _playerInfo(std::move(playerInfo)),
      _parts(std::move(parts)) {
    if (!_playerInfo || !_parts.interactions || !_parts.pages)
        throw std::invalid_argument(
            "RivuruvInfoPopupViewModel: the player, the interactions and the pages are required");
    _customization =
        std::dynamic_pointer_cast<Customization::CustomizationInfo>(_playerInfo->TryCustomizationInfo());
    if (!_customization) throw std::invalid_argument("RivuruvInfoPopupViewModel: the player has no look");
    _blood = InventoryCount(_playerInfo, BloodId);
    _gloryFragments = InventoryCount(_playerInfo, GloryFragmentsId);
    _perkDrafts = InventoryCount(_playerInfo, PerkDraftsId);
    // The power value is asked for at each call, because the environment may have none; the level
    // then reads as 0. The function holds the environment itself, not this page.
    _powerLevel = [pages = _parts.pages]() -> std::uint32_t {
        auto* power = pages->PowerLevel();
        return power ? power->Value() : 0;
    };
    // Comes last, since the load uses the environment and the vampire id set above.
    StartAchievements();
}

// Ends the subscriptions and the load for a page that goes without OnHide, as both hold a bare
// pointer to it.
RivuruvInfoPopupViewModel::~RivuruvInfoPopupViewModel() {
    Unsubscribe();
    _achievementsLoad.Cancel();
}

void RivuruvInfoPopupViewModel::StartAchievements() {
    LoadAchievementsAsync(_achievementsRivuruvId, _achievementsLoad.Token()).Forget();
}

// The id and the token are taken by value, so they live in the coroutine itself and the check
// after the wait needs no member of the page.
Tasks::Task<void> RivuruvInfoPopupViewModel::LoadAchievementsAsync(std::int64_t rivuruvId,
                                                                   Tasks::CancellationToken token) {
    // Nothing of the page is touched once the token is cancelled: the page may be gone by then.
    auto places = co_await _parts.pages->GetRivuruvLeaderboardEntries(rivuruvId, token);
    if (token.IsCancellationRequested()) co_return;
    // The list is filled on the side and put in place whole, replacing the former one, before
    // Refresh asks for a redraw.
    auto achievements =
        std::make_shared<std::vector<std::shared_ptr<Leaderboards::LeaderboardAchievement>>>();
    for (auto& [leaderboard, position] : places)
        achievements->push_back(
            std::make_shared<Leaderboards::LeaderboardAchievement>(std::move(leaderboard), position));
    _achievements = std::move(achievements);
    Refresh();
}

void RivuruvInfoPopupViewModel::Dispose() {
    _achievementsLoad.Cancel();
    BasePopupViewModel::Dispose();
}

std::shared_ptr<Customization::ClanConfig> RivuruvInfoPopupViewModel::Clan() const {
    const auto catalogue = _parts.pages->Catalogue();
    return catalogue ? catalogue->ClanByID(_customization->ClanId()) : nullptr;
}

std::shared_ptr<Customization::SectConfig> RivuruvInfoPopupViewModel::Sect() const {
    // Sect id 0 stands for no sect, so the catalogue is not asked.
    if (_customization->SectId() == 0) return nullptr;
    const auto catalogue = _parts.pages->Catalogue();
    return catalogue ? catalogue->SectById(_customization->SectId()) : nullptr;
}

std::string RivuruvInfoPopupViewModel::VipText() const {
    const auto& category = _customization->VipCategory().Value();
    return category ? _parts.pages->VipText(*category) : std::string();
}

bool RivuruvInfoPopupViewModel::IsPowerUpgradeAvailable() const {
    auto* available = _parts.pages->PowerUpgradeAvailable();
    return available && available->Value();
}

void RivuruvInfoPopupViewModel::OnShowClanInfoClicked() {
    const auto catalogue = _parts.pages->Catalogue();
    if (!catalogue) return;
    const auto& clans = catalogue->AvailableClans();
    // A clan id of 0 or less gives no selection, and the popup then starts on the first available
    // clan, or on the first of all.
    auto selected = _customization->ClanId() > 0 ? catalogue->ClanByID(_customization->ClanId()) : nullptr;
    // Weak: the environment may keep the popup it shows.
    std::weak_ptr<IProfilePagesEnvironment> pages = _parts.pages;
    _parts.pages->ShowClanExploration(std::make_shared<Exploration::BloodlineClanExplorationPopupViewModel>(
        clans, StartOn(std::move(selected), clans),
        [pages](std::shared_ptr<Customization::UI::ClanInfoPopupViewModel> info) {
            if (const auto live = pages.lock()) live->ShowClanInfo(std::move(info));
        }));
}

void RivuruvInfoPopupViewModel::OnShowSectInfoClicked() {
    const auto catalogue = _parts.pages->Catalogue();
    if (!catalogue) return;
    const auto& sects = catalogue->AvailableSects();
    _parts.pages->ShowSectExploration(
        std::make_shared<Exploration::BloodlineSectExplorationPopupViewModel>(sects, StartOn(Sect(), sects)));
}

void RivuruvInfoPopupViewModel::OnPowerButtonClicked() {
    _parts.pages->OpenPowerPanel();
}

void RivuruvInfoPopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    // Clears what an earlier showing left, so that showing twice does not call Refresh twice for
    // one change.
    Unsubscribe();
    // Only the own page follows live data: _playerInfo is set by that constructor alone, and the
    // other page's numbers are fixed.
    if (_isPlayer) {
        const auto refresh = [this] { Refresh(); };
        _subscriptions.push_back(_playerInfo->Inventory().OnInventoryUpdated.Subscribe(refresh));
        _subscriptions.push_back(_playerInfo->ActivityPoints().OnValueChanged.Subscribe(refresh));
        if (auto* power = _parts.pages->PowerLevel())
            _subscriptions.push_back(power->OnValueChanged.Subscribe([refresh](const auto&) { refresh(); }));
        _subscriptions.push_back(
            _customization->VipCategory().OnValueChanged.Subscribe([refresh](const auto&) { refresh(); }));
    }
    // On both kinds of page, a sent PvP invite closes the popup through the same path as a close
    // click.
    _subscriptions.push_back(_parts.interactions->SubscribeSendPvpInvite([this] { ProcessClickClose(); }));
}

void RivuruvInfoPopupViewModel::OnHide() {
    Unsubscribe();
    _achievementsLoad.Cancel();
    BasePopupViewModel::OnHide();
}

// Clearing the list makes a second call do nothing, which matters as AfterShow, OnHide and the
// destructor all come here.
void RivuruvInfoPopupViewModel::Unsubscribe() {
    for (auto& subscription : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
}

void RivuruvInfoPopupView::Draw(const std::shared_ptr<RivuruvInfoPopupViewModel>& model) {
    if (!model) return;
    auto& look = *model->Customization();
    if (auto* viewer = characterViewer.Get()) viewer->Bind(model->Customization());
    const bool hasVip = look.VipCategory().Value().has_value();
    // The offer to get VIP and the VIP level exclude each other: the offer needs a look without a
    // category.
    SetActive(getVipGroup, !hasVip && model->GetVipAvailable());
    if (auto* text = vipLevelText.Get()) {
        text->GetGameObject()->SetActive(hasVip);
        text->SetText(hasVip ? model->VipText() : std::string());
    }
    if (auto* level = levelTitleDrawer.Get()) level->DrawFixedLevel(look.Level());
    if (auto* power = powerDrawer.Get()) power->DrawFixedPower(model->PowerLevel());
    if (auto* name = nameText.Get()) {
        name->GetGameObject()->SetActive(model->IsPlayer());
        if (model->IsPlayer()) name->SetText(Utils::AccountUtils::GetLocalizedName(look));
    }
    // Goes by the clan id alone, while clanGroup also needs the clan from the catalogue to be
    // available. With clan id 3 and no catalogue, these objects show and clanGroup stays hidden.
    SetAll(clanOnlyObjects, look.ClanId() > 0);
    const auto clan = model->Clan();
    if (auto* drawer = clanDrawer.Get()) drawer->Bind(clan);
    SetActive(clanGroup, clan && clan->Available());
    const auto sect = model->Sect();
    if (auto* drawer = sectDrawer.Get()) {
        drawer->Bind(sect);
        drawer->GetGameObject()->SetActive(sect && sect->Available());
    }
    if (auto* text = bloodText.Get()) text->SetText(std::to_string(model->Blood()));
    if (auto* text = gloryFragmentsText.Get()) text->SetText(std::to_string(model->GloryFragments()));
    if (auto* text = perkDraftsText.Get()) text->SetText(std::to_string(model->PerkDrafts()));
    SetAll(additionalCurrencyObjects, model->AdditionalCurrenciesAvailable());
    if (auto* panel = interactionsView.Get()) {
        const auto& interactions = model->Interactions();
        // The own character's constructor makes no interactions model, so its panel is hidden.
        panel->GetGameObject()->SetActive(interactions != nullptr);
        if (interactions) panel->Bind(interactions);
    }
    if (auto* list = achievementsList.Get()) {
        // Emptied first, so a repeated Draw does not leave entries of the former list.
        list->Clear();
        list->Bind(Core::UI::Drawers::DrawerTarget(model->Achievements()));
    }
    SetAll(powerButtonObjects, model->UpgradePowerAvailable());
    // While the power buttons are hidden, the two upgrade groups keep their state; otherwise one
    // group is switched on and the other off.
    if (model->UpgradePowerAvailable()) {
        const bool upgrade = model->IsPowerUpgradeAvailable();
        SetAll(upgradeAvailableObjects, upgrade);
        SetAll(noUpgradeObjects, !upgrade);
    }
}

void RivuruvInfoPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = clanInfoButton.Get()) button->OnClick().AddListener(_clanInfo);
    if (auto* button = sectInfoButton.Get()) button->OnClick().AddListener(_sectInfo);
    // Several buttons share the one listener, and OnUnsubscribe goes through the same list to
    // remove it.
    for (const auto& button : powerButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_power);
}

void RivuruvInfoPopupView::OnHide() {
    if (auto* viewer = characterViewer.Get()) viewer->Clean();
    BasePopupView::OnHide();
}

void RivuruvInfoPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = clanInfoButton.Get()) button->OnClick().RemoveListener(_clanInfo);
    if (auto* button = sectInfoButton.Get()) button->OnClick().RemoveListener(_sectInfo);
    for (const auto& button : powerButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_power);
}

}  // namespace Gameplay::Lobby::Profile
