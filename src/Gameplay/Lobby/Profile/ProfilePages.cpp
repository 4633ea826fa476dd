/*
 * Fills and draws the statistics and equipment pages of the vampire profile. Each view model
 * checks what it is given, keeps the look and the environment, and passes button clicks on to that
 * environment. The statistics numbers are copied once, at construction, from the own player or
 * from a profile record, and nothing here updates them later. The views bind that data in Draw,
 * hook their buttons in OnSubscribe, unhook them in OnUnsubscribe and clean the character preview
 * in OnHide.
 */
#include "Gameplay/Lobby/Profile/ProfilePages.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Player/ActivityPointsModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Lobby::Profile {

namespace {

// Runs in the constructors' initialiser lists, before their bodies, so a missing player is
// reported ahead of missing pages and the bodies may dereference the player without a check of
// their own. The page name goes into the message to tell which constructor failed.
std::shared_ptr<Customization::CustomizationInfo> LookOf(
    const std::shared_ptr<Player::PlayerInfo>& playerInfo, const char* page) {
    if (!playerInfo) throw std::invalid_argument(std::string(page) + ": the player is required");
    // The cast gives null both for a missing look and for one of another type, so the single check
    // below covers both cases.
    auto look =
        std::dynamic_pointer_cast<Customization::CustomizationInfo>(playerInfo->TryCustomizationInfo());
    if (!look) throw std::invalid_argument(std::string(page) + ": the player has no look");
    return look;
}

std::int32_t Total(Player::PlayerInfo& playerInfo, ActivityPoints::ActivityId id) {
    return playerInfo.ActivityPoints().GetEntry(id)->totalCount.Value();
}

// A text object that is not there is skipped, so a prefab may leave out any of the number fields.
void Write(const Engine::Ref<Engine::Text>& text, std::int32_t value) {
    if (auto* live = text.Get()) live->SetText(std::to_string(value));
}

}  // namespace

RivuruvStatisticsPopupViewModel::RivuruvStatisticsPopupViewModel(
    const std::shared_ptr<Player::PlayerInfo>& playerInfo,
    const GameShared::User::Data::PlayerProgressDto& progress, std::int32_t unions,
    std::shared_ptr<IProfilePagesEnvironment> pages)
    : BasePopupViewModel(nullptr),
      _isPlayer(true),
      _customization(LookOf(playerInfo, "RivuruvStatisticsPopupViewModel")),
      _pages(std::move(pages)) {
    if (!_pages) throw std::invalid_argument("RivuruvStatisticsPopupViewModel: the pages are required");
    Victims = Total(*playerInfo, ActivityPoints::ActivityId::VictimKill);
    BattleWon = Total(*playerInfo, ActivityPoints::ActivityId::BattleWon);
    BattleLost = Total(*playerInfo, ActivityPoints::ActivityId::BattleLost);
    PvpWin = static_cast<std::int32_t>(progress.PvpWins);
    PvpLose = static_cast<std::int32_t>(progress.PvpLoses);
    Unions = unions;
    // The count of the player's referral entries, so three entries show as 3.
    ReferralPoints = static_cast<std::int32_t>(playerInfo->Referrals.size());
}

// Leaves _isPlayer at its default of false, which hides the referral button in Draw and makes
// OnReferralButtonClicked do nothing.
RivuruvStatisticsPopupViewModel::RivuruvStatisticsPopupViewModel(
    const std::shared_ptr<const Data::RivuruvProfileData>& profile,
    std::shared_ptr<IProfilePagesEnvironment> pages)
    : BasePopupViewModel(nullptr), _pages(std::move(pages)) {
    if (!profile || !_pages)
        throw std::invalid_argument(
            "RivuruvStatisticsPopupViewModel: the profile and the pages are required");
    _customization = profile->Customization;
    Victims = static_cast<std::int32_t>(profile->PveStatistics.Victims);
    BattleWon = static_cast<std::int32_t>(profile->PveStatistics.FightWins);
    BattleLost = static_cast<std::int32_t>(profile->PveStatistics.FightLoses);
    PvpWin = static_cast<std::int32_t>(profile->PvpWins);
    PvpLose = static_cast<std::int32_t>(profile->PvpLoses);
    Unions = profile->ActiveUnions;
    ReferralPoints = profile->Referrals;
}

// Looked up anew on each call, with null when there is no catalogue; Draw passes that null on to
// the clan drawer.
std::shared_ptr<Customization::ClanConfig> RivuruvStatisticsPopupViewModel::Clan() const {
    const auto catalogue = _pages->Catalogue();
    return catalogue ? catalogue->ClanByID(_customization->ClanId()) : nullptr;
}

void RivuruvStatisticsPopupViewModel::OnReferralButtonClicked() {
    if (_isPlayer) _pages->ShowReferralProgram();
}

void RivuruvStatisticsPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The listener is the member _referral, so OnUnsubscribe can remove the very one added here.
    if (auto* button = referralButton.Get()) button->OnClick().AddListener(_referral);
}

void RivuruvStatisticsPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = referralButton.Get()) button->OnClick().RemoveListener(_referral);
}

void RivuruvStatisticsPopupView::Draw(const std::shared_ptr<RivuruvStatisticsPopupViewModel>& model) {
    // Without a model the page keeps what it last drew.
    if (!model) return;
    if (auto* viewer = characterViewer.Get()) viewer->Bind(model->Customization());
    if (auto* button = referralButton.Get()) button->GetGameObject()->SetActive(model->IsPlayer());
    if (auto* drawer = clanDrawer.Get()) drawer->Bind(model->Clan());
    Write(victimsText, model->Victims);
    Write(battleWonText, model->BattleWon);
    Write(battleLostText, model->BattleLost);
    Write(pvpWinText, model->PvpWin);
    Write(pvpLoseText, model->PvpLose);
    Write(unionsText, model->Unions);
    Write(referralPointsText, model->ReferralPoints);
}

// The close callback goes to the base, where the statistics page passes none.
RivuruvEquipmentPopupViewModel::RivuruvEquipmentPopupViewModel(
    const std::shared_ptr<Player::PlayerInfo>& playerInfo, std::shared_ptr<IProfilePagesEnvironment> pages,
    Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      _customization(LookOf(playerInfo, "RivuruvEquipmentPopupViewModel")),
      _pages(std::move(pages)) {
    if (!_pages) throw std::invalid_argument("RivuruvEquipmentPopupViewModel: the pages are required");
}

void RivuruvEquipmentPopupViewModel::OnDatabaseButtonClicked() {
    _pages->OpenEquipmentDatabasePopup();
}

void RivuruvEquipmentPopupViewModel::OnHelpButtonClicked() {
    // A new help model for each click; it carries no data of the player.
    _pages->ShowPlayerProgressFAQ(std::make_shared<PlayerProgressFAQPopupViewModel>());
}

void RivuruvStatisticsPopupView::OnHide() {
    // The preview is cleaned before the base class hides the page; Draw binds it again.
    if (auto* viewer = characterViewer.Get()) viewer->Clean();
    BasePopupView::OnHide();
}

void RivuruvEquipmentPopupView::Draw(const std::shared_ptr<RivuruvEquipmentPopupViewModel>& model) {
    if (!model) return;
    if (auto* viewer = characterViewer.Get()) viewer->Bind(model->Customization());
}

void RivuruvEquipmentPopupView::OnHide() {
    if (auto* viewer = characterViewer.Get()) viewer->Clean();
    BasePopupView::OnHide();
}

void RivuruvEquipmentPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = databaseButton.Get()) button->OnClick().AddListener(_database);
    if (auto* button = helpButton.Get()) button->OnClick().AddListener(_help);
}

void RivuruvEquipmentPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = databaseButton.Get()) button->OnClick().RemoveListener(_database);
    if (auto* button = helpButton.Get()) button->OnClick().RemoveListener(_help);
}

}  // namespace Gameplay::Lobby::Profile
