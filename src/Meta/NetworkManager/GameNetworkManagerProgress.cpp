// The account, progress and economy calls of the facade: each awaits its PlayerProgressHandler operation
// and hands back its result.

#include <utility>

#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/PlayerProgressHandler.h"

namespace Meta::NetworkManager {

using GameShared::User::Data::AdWatchedData;

// Forwards account, progress and economy requests to _playerProgressHandler, returning its tasks
// without awaiting them. A few calls do slightly more than repeat the name: the two progress calls
// choose a flag, and some map to a handler method with a different name. Boolean, pair and list
// results are not interpreted here, so the caller has to check them. Shared ownership of
// signAccount is moved on to the handler call, so the facade holds no reference of its own
// afterwards.
Tasks::Task<bool> GameNetworkManager::TryTransferProgressToNewAccountAsync(
    ::Services::Wallets::WalletService signService,
    std::shared_ptr<const Network::Ethereum::EthereumAccount> signAccount, std::string address) {
    return _playerProgressHandler->TryTransferProgressToNewAccountAsync(signService, std::move(signAccount),
                                                                        std::move(address));
}
// Completing without an exception is not the whole answer: the pair's bool and string are passed
// on unread, so the caller must look at them.
Tasks::Task<std::pair<bool, std::string>> GameNetworkManager::TryTransferProgressToFakeAccountAsync() {
    return _playerProgressHandler->TryTransferProgressToFakeAccountAsync();
}
Tasks::Task<bool> GameNetworkManager::SynchronizeWalletNftsAsync() {
    return _playerProgressHandler->SynchronizeWalletNftsAsync();
}
// Passes false, where GetProgressOnLogin passes true to the same handler method. That flag is the
// only difference between the two, so a caller picks the login behaviour by choosing the method,
// not by an argument.
Tasks::Task<AccountManager::GetProgressResult> GameNetworkManager::GetProgress() {
    return _playerProgressHandler->GetProgress(false);
}
Tasks::Task<AccountManager::GetProgressResult> GameNetworkManager::GetProgressOnLogin() {
    return _playerProgressHandler->GetProgress(true);
}
Tasks::Task<GameShared::Vip::Rpc::CheckVipResponse> GameNetworkManager::CheckVip() {
    return _playerProgressHandler->CheckVip();
}
Tasks::Task<std::string> GameNetworkManager::ResolveInternalId() {
    return _playerProgressHandler->ResolveInternalId();
}
Tasks::Task<Wire::List<Wire::Text>> GameNetworkManager::GetAllAuthIds() {
    return _playerProgressHandler->GetAllAuthIds();
}
Tasks::Task<void> GameNetworkManager::LinkAuthId(std::string idToken) {
    return _playerProgressHandler->LinkAuthId(std::move(idToken));
}
Tasks::Task<void> GameNetworkManager::LinkDeviceId(std::string deviceId) {
    return _playerProgressHandler->LinkDeviceId(std::move(deviceId));
}
Tasks::Task<void> GameNetworkManager::RemoveAuthId(std::string authId) {
    return _playerProgressHandler->RemoveAuthId(std::move(authId));
}
Tasks::Task<void> GameNetworkManager::DeleteAccount() {
    return _playerProgressHandler->DeleteAccount();
}
Tasks::Task<void> GameNetworkManager::TryApplyReferrer() {
    return _playerProgressHandler->TryApplyReferrer();
}
// The level is unsigned: a caller's -1 would convert to 4294967295 before reaching the handler.
// UpgradeLairFacility takes a signed level instead, so there -1 stays -1.
Tasks::Task<void> GameNetworkManager::UpgradePowerLevel(std::uint32_t targetLevel) {
    return _playerProgressHandler->UpgradePowerLevel(targetLevel);
}
Tasks::Task<GameShared::User::Data::OtherRivuruvDto> GameNetworkManager::GetOtherRivuruvProgress(
    std::int64_t rivuruvId) {
    return _playerProgressHandler->GetOtherRivuruvProgress(rivuruvId);
}
// The ids are taken by value and moved on, so a caller that still needs its vector should pass a
// copy and one that does not can move it in. An empty vector is forwarded too, not answered here.
Tasks::Task<Wire::List<GameShared::User::Data::OtherShortRivuruvDto>>
GameNetworkManager::GetOtherRivuruvsShortProgress(std::vector<std::int64_t> rivuruvIds) {
    return _playerProgressHandler->GetOtherRivuruvsShortProgress(std::move(rivuruvIds));
}
Tasks::Task<void> GameNetworkManager::UseBloodAsync(std::uint32_t countToHeal) {
    return _playerProgressHandler->UseBloodAsync(countToHeal);
}
Tasks::Task<bool> GameNetworkManager::ClickOnSocialNetwork(
    GameShared::User::Data::SocialNetworkType socialNetworkType) {
    return _playerProgressHandler->ClickOnSocialNetwork(socialNetworkType);
}
// The resend choice is the caller's and is passed through; the facade adds no retry of its own.
Tasks::Task<std::string> GameNetworkManager::ResolveReferralLink(ResendRPCType resendType) {
    return _playerProgressHandler->ResolveReferralLink(resendType);
}
Tasks::Task<void> GameNetworkManager::AssignReferrer(std::string referrer) {
    return _playerProgressHandler->AssignReferrer(std::move(referrer));
}
// The two 64-bit ids are adjacent and share a type, so mexcId must come before gateId. An absent
// value is passed as an empty optional, which differs from 0: a repeatableIndex of 0 arrives as a
// present index.
Tasks::Task<void> GameNetworkManager::TakeZylReward(GameShared::Nft::Data::ZylReward reward,
                                                    std::optional<std::int64_t> mexcId,
                                                    std::optional<std::int64_t> gateId,
                                                    std::optional<std::int32_t> repeatableIndex) {
    return _playerProgressHandler->TakeZylReward(reward, mexcId, gateId, repeatableIndex);
}
// The list holds shared pointers, and the facade does not filter out null ones, so test an entry
// before using it.
Tasks::Task<Wire::List<std::shared_ptr<GameShared::Nft::Data::TokenTransactionDto>>>
GameNetworkManager::GetZylTransactions() {
    return _playerProgressHandler->GetZylTransactions();
}
Tasks::Task<double> GameNetworkManager::GetZylRate() {
    return _playerProgressHandler->GetZylRate();
}
// The amount is what to spend, given as an unsigned number. Passing -5 to mean a deduction would
// convert to 4294967291.
Tasks::Task<void> GameNetworkManager::SpendCurrency(std::string currencyId, std::uint32_t amount) {
    return _playerProgressHandler->SpendCurrency(std::move(currencyId), amount);
}
Tasks::Task<void> GameNetworkManager::UseRecipe(std::string recipeId) {
    return _playerProgressHandler->UseRecipe(std::move(recipeId));
}
Tasks::Task<void> GameNetworkManager::SaveOfferShow(std::string recipeId) {
    return _playerProgressHandler->SaveOfferShow(std::move(recipeId));
}
Tasks::Task<GameShared::User::Rpc::TakeDailyCheckInResponse> GameNetworkManager::TakeDailyCheckInReward(
    std::optional<AdWatchedData> adWatchedData) {
    return _playerProgressHandler->TakeDailyCheckInReward(std::move(adWatchedData));
}
// Maps to TakeRewardForAd in the handler, so a search for the facade's name will not find the
// operation behind it. Ad data may be left empty and is then forwarded empty.
Tasks::Task<void> GameNetworkManager::TakeAdWatchedReward(std::string adWatchedRewardId,
                                                          std::optional<AdWatchedData> adWatchedData) {
    return _playerProgressHandler->TakeRewardForAd(std::move(adWatchedRewardId), std::move(adWatchedData));
}
Tasks::Task<void> GameNetworkManager::BuyItemWithPriceProgression(std::string itemId) {
    return _playerProgressHandler->BuyItemWithPriceProgression(std::move(itemId));
}
// Any 32-bit value is forwarded, zero and negatives included, as no range is applied here. The
// handler's method has the same name without the Async ending, as has the one behind
// SendUserReviewAsync.
Tasks::Task<void> GameNetworkManager::SetUserGameRatingAsync(std::int32_t rating) {
    return _playerProgressHandler->SetUserGameRating(rating);
}
Tasks::Task<void> GameNetworkManager::SendUserReviewAsync(std::string message) {
    return _playerProgressHandler->SendUserReview(std::move(message));
}
Tasks::Task<void> GameNetworkManager::UpgradeLairFacility(std::string facilityId, std::int32_t targetLevel) {
    return _playerProgressHandler->UpgradeLairFacility(std::move(facilityId), targetLevel);
}
// The bool is the handler's answer, so a false result arrives as a normal return and not as an
// exception.
Tasks::Task<bool> GameNetworkManager::TryRefreshLairReward() {
    return _playerProgressHandler->TryRefreshLairReward();
}

}  // namespace Meta::NetworkManager
