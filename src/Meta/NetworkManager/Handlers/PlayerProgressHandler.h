#pragma once
// The player's account, progress and economy calls: loading (and on a first login creating) the progress,
// moving a progress to another wallet, linked sign-in identities, referrals, token rewards, currencies,
// recipes, offers, ads, lair, power and other players' progress. Sent through the owner's call path.
//
// The owner (the network manager, or a test double) gives Send<Command>(request) and Execute(command,
// request, resendType, ignoreList) of the call path, ServerTime(), Sign(service, account, message),
// IsReady(), CloseSocketAsync(dispose), ProgressEnvironment() (an IPlayerProgressEnvironment&) and
// Screens() (a Core::UI::IScreenOperations&).
// Each call goes with its command's row of the options table, except where an operation says otherwise.
// Main thread. Unless an operation says otherwise, a server error reaches the caller as
// ExceptionWithCode and other failures are resent by the call path.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/CommandOptions.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "Utils/AccountUtils.h"

namespace Network::Ethereum {
class EthereumAccount;
}

namespace Meta::NetworkManager {

using AccountManager::GetProgressResult;

template <class TOwner>
class PlayerProgressHandler {
    using Code = GameShared::RpcErrorCode;
    template <class TCommand>
    using Response = typename TCommand::Response;
    template <class TCommand>
    using Request = typename TCommand::Request;

public:
    using ResendRPCType = Network::RpcCommands::ResendRPCType;

    // How long a transfer waits for the socket to be ready before it gives up.
    static constexpr std::chrono::milliseconds TransferReadyTimeout{30000};
    static constexpr std::chrono::milliseconds TransferReadyPoll{100};
    // How often the referral link is asked when the server refuses, and the first pause between asks
    // (the n-th pause is n times as long).
    static constexpr std::int32_t ReferralLinkAttempts = 3;
    static constexpr std::chrono::milliseconds ReferralLinkPause{2000};

    explicit PlayerProgressHandler(TOwner& owner) : _networkManager(owner) {}

    // ---- the progress ----

    // The selected progress. An account without one gets its first progress (created, referrer applied,
    // wallet NFTs synchronised, then read again). Each answer sets the server clock. With sendAnalitics
    // the load fires GetProgress with "get" or "new". Other server errors are logged and rethrown.
    Tasks::Task<GetProgressResult> GetProgress(bool sendAnalitics) {
        std::optional<Response<Network::RpcCommands::GetSelectedProgressCommand>> found;
        try {
            found = co_await GetSelectedProgress();
        } catch (const GameShared::ExceptionWithCode& error) {
            if (error.Code != Code::ProgressNotFound) {
                if (error.Code == Code::WalletIsBanned) Environment().ProcessOnWalletBanned();
                Engine::Debug::LogError(Engine::Format("GetSelectedProgressCommand ExceptionWithCode {0}",
                                                       GameShared::ToString(error.Code)));
                throw;
            }
        }
        if (found) {
            if (sendAnalitics) FireGetProgress("get");
            co_await TryApplyReferrer();
            co_return GetProgressResult{false, std::move(found->Progress),
                                        std::move(found->ZylRewardsReceivedOnWallet)};
        }
        co_await Send<Network::RpcCommands::CreateNewProgressCommand>({});
        if (sendAnalitics) FireGetProgress("new");
        co_await TryApplyReferrer();
        co_await SynchronizeWalletNftsAsync();
        auto selected = co_await GetSelectedProgress();
        co_return GetProgressResult{true, std::move(selected.Progress),
                                    std::move(selected.ZylRewardsReceivedOnWallet)};
    }

    // Sends the referrer saved before login once: after the server's answer, accepted or refused, it is
    // cleared; another failure leaves it for a later attempt.
    Tasks::Task<void> TryApplyReferrer() {
        const std::string referrer = Environment().AccountReferrer();
        if (referrer.empty()) co_return;
        Engine::Debug::Log("ApplyReferrer: " + referrer);
        try {
            co_await AssignReferrer(referrer);
            _networkManager.Screens().ShowTermToast("popup/assign_referrer_notification", 2.0f);
        } catch (const GameShared::ExceptionWithCode& error) {
            Engine::Debug::LogError(std::string("TryApplyReferrer catch error: ") + error.what());
        }
        Environment().SetAccountReferrer("");
    }

    Tasks::Task<Response<Network::RpcCommands::GetServerTimeCommand>> GetServerTime() {
        return Send<Network::RpcCommands::GetServerTimeCommand>({});
    }

    // The account's VIP state; a server error gives the empty state (logged unless the account has no
    // progress).
    Tasks::Task<Response<Network::RpcCommands::CheckVipCommand>> CheckVip() {
        try {
            co_return co_await Send<Network::RpcCommands::CheckVipCommand>({});
        } catch (const GameShared::ExceptionWithCode& error) {
            if (error.Code != Code::ProgressNotFound)
                Engine::Debug::LogError(
                    Engine::Format("CheckVip catch exception {0}", GameShared::ToString(error.Code)));
        }
        co_return Response<Network::RpcCommands::CheckVipCommand>{};
    }

    // True when the server synchronised the wallet's NFTs or the account has no progress yet; any other
    // failure is logged and gives false.
    Tasks::Task<bool> SynchronizeWalletNftsAsync() {
        try {
            co_await Send<Network::RpcCommands::SynchronizeWalletNftsCommand>({});
            co_return true;
        } catch (const GameShared::ExceptionWithCode& error) {
            if (error.Code == Code::ProgressNotFound) co_return true;
            Engine::Debug::LogError(std::string("SynchronizeWalletNftsAsync catch exception ") +
                                    error.what());
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("SynchronizeWalletNftsAsync catch exception ") +
                                    error.what());
        }
        co_return false;
    }

    // ---- moving a progress ----

    // Moves the current progress to the wallet at address, which must hold no real progress of its own:
    // signs the address, waits for the socket (at most TransferReadyTimeout), transfers, and closes the
    // socket for a new sign-in. False (after the conflict popup where it applies) when the wallet holds a
    // progress, the signature is empty, the socket stays unready or the server refuses the transfer;
    // failures of the progress lookup, the signing and the close reach the caller.
    Tasks::Task<bool> TryTransferProgressToNewAccountAsync(
        Services::Wallets::WalletService signService,
        std::shared_ptr<const Network::Ethereum::EthereumAccount> signAccount, std::string address) {
        Engine::Debug::Log("Start Transfer");
        Request<Network::RpcCommands::GetUserProgressesByWalletCommand> byWallet;
        byWallet.WalletAddress = address;
        auto progresses =
            co_await Send<Network::RpcCommands::GetUserProgressesByWalletCommand>(std::move(byWallet));
        Engine::Debug::Log(
            Engine::Format("Progresses {0} count: {1}", address, progresses.UserProgresses.size()));
        for (const auto& progress : progresses.UserProgresses) {
            const bool temporary = Utils::AccountUtils::IsAccountTemporary(progress.ProgressId);
            Engine::Debug::Log(Engine::Format("Progresses: {0} temp: {1}", std::string(progress.ProgressId),
                                              temporary ? "True" : "False"));
            if (!temporary) {
                ShowTransferProgressExist();
                co_return false;
            }
        }
        const std::string signature =
            co_await _networkManager.Sign(signService, std::move(signAccount), address);
        if (signature.empty()) co_return false;
        if (!co_await WaitUntilReady()) {
            Engine::Debug::LogError(Engine::Format(
                "TryTransferProgressToNewAccountAsync the connection is not ready after {0} s",
                std::chrono::duration_cast<std::chrono::seconds>(TransferReadyTimeout).count()));
            co_return false;
        }
        Request<Network::RpcCommands::TransferProgressCommand> transfer;
        transfer.WalletAddress = address;
        transfer.SignedWalletAddress = signature;
        try {
            co_await Send<Network::RpcCommands::TransferProgressCommand>(std::move(transfer));
        } catch (const GameShared::ExceptionWithCode& error) {
            Engine::Debug::LogError(std::string("TryTransferProgressToNewAccountAsync catch error: ") +
                                    error.what());
            if (error.Code == Code::TargetWalletAlreadyHaveNftProgress) ShowTransferProgressExist();
            co_return false;
        }
        Engine::Debug::Log("Signature is valid");
        co_await _networkManager.CloseSocketAsync(true);
        co_return true;
    }

    // Moves a guest's progress to a wallet the server makes: (true, its address) and a closed socket, or
    // (false, "") after any failure, which is logged.
    Tasks::Task<std::pair<bool, std::string>> TryTransferProgressToFakeAccountAsync() {
        try {
            Engine::Debug::Log("Start Transfer to fake account");
            Request<Network::RpcCommands::TransferProgressCommand> transfer;
            transfer.WalletAddress = std::string();
            transfer.SignedWalletAddress = std::string();
            // The plain call, not the command's row: this move writes the error line of any refusal.
            auto response =
                co_await _networkManager.Execute(Network::RpcCommands::TransferProgressCommand{},
                                                 std::move(transfer), ResendRPCType::Exception, IgnoreList{});
            std::string newWalletAddress = std::move(response.NewWalletAddress);
            Engine::Debug::Log("Signature is valid");
            co_await _networkManager.CloseSocketAsync(true);
            co_return std::pair<bool, std::string>{true, std::move(newWalletAddress)};
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("TryTransferProgressToFakeAccountAsync catch exception ") +
                                    error.what());
        }
        co_return std::pair<bool, std::string>{false, std::string()};
    }

    // The info popup that says the target wallet already holds a progress.
    void ShowTransferProgressExist() {
        _networkManager.Screens().ShowInfoPopup("popup/error_transfer_target_has_player_progress_title",
                                                "popup/error_transfer_target_has_player_progress_text",
                                                "popup/error_transfer_target_has_player_progress_yes",
                                                nullptr);
    }

    // ---- account identity ----

    Tasks::Task<std::string> ResolveInternalId() {
        auto response = co_await Send<Network::RpcCommands::ResolveInternalIdCommand>({});
        co_return std::string(response.InternalId);
    }
    Tasks::Task<decltype(Response<Network::RpcCommands::GetAllAuthIdsCommand>::AuthIds)> GetAllAuthIds() {
        auto response = co_await Send<Network::RpcCommands::GetAllAuthIdsCommand>({});
        co_return std::move(response.AuthIds);
    }
    Tasks::Task<void> LinkAuthId(std::string idToken) {
        Request<Network::RpcCommands::LinkFirebaseCommand> request;
        request.IdToken = std::move(idToken);
        co_await Send<Network::RpcCommands::LinkFirebaseCommand>(std::move(request));
    }
    Tasks::Task<void> LinkDeviceId(std::string deviceId) {
        Request<Network::RpcCommands::LinkDeviceIdCommand> request;
        request.DeviceId = std::move(deviceId);
        co_await Send<Network::RpcCommands::LinkDeviceIdCommand>(std::move(request));
    }
    Tasks::Task<void> RemoveAuthId(std::string authId) {
        Request<Network::RpcCommands::RemoveAuthIdCommand> request;
        request.AuthId = std::move(authId);
        co_await Send<Network::RpcCommands::RemoveAuthIdCommand>(std::move(request));
    }
    Tasks::Task<void> DeleteAccount() { co_await Send<Network::RpcCommands::DeleteAccountCommand>({}); }

    // ---- referrals, social networks ----

    Tasks::Task<void> AssignReferrer(std::string referrer) {
        Request<Network::RpcCommands::AssignReferrerCommand> request;
        request.ReferrerWallet = std::move(referrer);
        co_await Send<Network::RpcCommands::AssignReferrerCommand>(std::move(request));
    }
    // Sent with the caller's resend type. With ExceptionWithCode a server refusal is asked again, at most
    // ReferralLinkAttempts times in all with growing pauses; the last refusal is logged and reaches the
    // caller.
    Tasks::Task<std::string> ResolveReferralLink(ResendRPCType resendType) {
        const bool resendRefusals = resendType == ResendRPCType::ExceptionWithCode;
        for (std::int32_t attempt = 1;; ++attempt) {
            try {
                auto response = co_await _networkManager.Execute(
                    Network::RpcCommands::ResolveReferralLinkCommand{},
                    Request<Network::RpcCommands::ResolveReferralLinkCommand>{},
                    resendRefusals ? ResendRPCType::Exception : resendType, IgnoreList{});
                co_return std::string(response.Link);
            } catch (const GameShared::ExceptionWithCode& error) {
                if (!resendRefusals) throw;
                if (attempt >= ReferralLinkAttempts) {
                    Engine::Debug::LogError(Engine::Format(
                        "ResolveReferralLink gave up after {0} attempts: {1}", attempt, error.what()));
                    throw;
                }
            }
            co_await Tasks::Delay(ReferralLinkPause * attempt);
        }
    }
    // The answer's RewardGiven: false when the server gave nothing for the click.
    Tasks::Task<bool> ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType socialNetworkType) {
        Request<Network::RpcCommands::ClickOnSocialNetworkCommand> request;
        request.SocialNetworkType = socialNetworkType;
        auto response = co_await Send<Network::RpcCommands::ClickOnSocialNetworkCommand>(std::move(request));
        co_return response.RewardGiven;
    }

    // ---- other players ----

    Tasks::Task<decltype(Response<Network::RpcCommands::GetOtherRivuruvCommand>::Rivuruv)>
    GetOtherRivuruvProgress(std::int64_t rivuruvId) {
        Request<Network::RpcCommands::GetOtherRivuruvCommand> request;
        request.RivuruvId = rivuruvId;
        auto response = co_await Send<Network::RpcCommands::GetOtherRivuruvCommand>(std::move(request));
        co_return std::move(response.Rivuruv);
    }
    // No ids: an empty list at once, without a call.
    Tasks::Task<decltype(Response<Network::RpcCommands::GetOthersRivuruvsShortCommand>::Rivuruvs)>
    GetOtherRivuruvsShortProgress(std::vector<std::int64_t> rivuruvIds) {
        using Result = decltype(Response<Network::RpcCommands::GetOthersRivuruvsShortCommand>::Rivuruvs);
        if (rivuruvIds.empty()) {
            Result none;
            none.SetEmpty();
            co_return none;
        }
        Request<Network::RpcCommands::GetOthersRivuruvsShortCommand> request;
        request.RivuruvIds = Wire::List<std::int64_t>(std::move(rivuruvIds));
        auto response =
            co_await Send<Network::RpcCommands::GetOthersRivuruvsShortCommand>(std::move(request));
        co_return std::move(response.Rivuruvs);
    }

    // ---- tokens ----

    // gateId is not sent.
    Tasks::Task<void> TakeZylReward(GameShared::Nft::Data::ZylReward reward,
                                    std::optional<std::int64_t> mexcId,
                                    [[maybe_unused]] std::optional<std::int64_t> gateId,
                                    std::optional<std::int32_t> repeatableIndex) {
        Request<Network::RpcCommands::TakeZylRewardCommand> request;
        request.Reward = reward;
        request.MexcUid = mexcId;
        request.RepeatableIndex = repeatableIndex;
        co_await Send<Network::RpcCommands::TakeZylRewardCommand>(std::move(request));
    }
    Tasks::Task<decltype(Response<Network::RpcCommands::GetZylTransactionsCommand>::Transactions)>
    GetZylTransactions() {
        auto response = co_await Send<Network::RpcCommands::GetZylTransactionsCommand>({});
        co_return std::move(response.Transactions);
    }
    Tasks::Task<double> GetZylRate() {
        auto response = co_await Send<Network::RpcCommands::GetZylRateCommand>({});
        co_return response.Rate;
    }

    // ---- economy ----

    Tasks::Task<void> SpendCurrency(std::string currencyId, std::uint32_t amount) {
        Request<Network::RpcCommands::SpendCurrencyCommand> request;
        request.CurrencyId = std::move(currencyId);
        request.Amount = amount;
        co_await Send<Network::RpcCommands::SpendCurrencyCommand>(std::move(request));
    }
    Tasks::Task<void> UseRecipe(std::string recipeId) {
        Request<Network::RpcCommands::UseRecipeCommand> request;
        request.RecipeId = std::move(recipeId);
        co_await Send<Network::RpcCommands::UseRecipeCommand>(std::move(request));
    }
    Tasks::Task<void> SaveOfferShow(std::string recipeId) {
        Request<Network::RpcCommands::SaveOfferShowCommand> request;
        request.RecipeId = std::move(recipeId);
        co_await Send<Network::RpcCommands::SaveOfferShowCommand>(std::move(request));
    }
    Tasks::Task<Response<Network::RpcCommands::TakeDailyCheckInRewardCommand>> TakeDailyCheckInReward(
        std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
        Request<Network::RpcCommands::TakeDailyCheckInRewardCommand> request;
        request.AdWatchedData = std::move(adWatchedData);
        return Send<Network::RpcCommands::TakeDailyCheckInRewardCommand>(std::move(request));
    }
    Tasks::Task<void> TakeRewardForAd(std::string rewardForAdId,
                                      std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
        Request<Network::RpcCommands::TakeRewardForAdCommand> request;
        request.RewardForAdId = std::move(rewardForAdId);
        request.AdWatchedData = std::move(adWatchedData);
        co_await Send<Network::RpcCommands::TakeRewardForAdCommand>(std::move(request));
    }
    Tasks::Task<void> BuyItemWithPriceProgression(std::string itemId) {
        Request<Network::RpcCommands::BuyItemWithPriceProgressionCommand> request;
        request.ItemId = std::move(itemId);
        co_await Send<Network::RpcCommands::BuyItemWithPriceProgressionCommand>(std::move(request));
    }
    Tasks::Task<void> UseBloodAsync(std::uint32_t countToHeal) {
        Request<Network::RpcCommands::UseBloodCommand> request;
        request.CountToHeal = countToHeal;
        co_await Send<Network::RpcCommands::UseBloodCommand>(std::move(request));
    }
    Tasks::Task<void> UpgradeLairFacility(std::string facilityId, std::int32_t targetLevel) {
        Request<Network::RpcCommands::UpgradeLairFacilityCommand> request;
        request.FacilityId = std::move(facilityId);
        request.TargetLevel = targetLevel;
        co_await Send<Network::RpcCommands::UpgradeLairFacilityCommand>(std::move(request));
    }
    // The answer's Lair is not passed on.
    Tasks::Task<bool> TryRefreshLairReward() {
        auto response = co_await Send<Network::RpcCommands::TryRefreshLairRewardCommand>({});
        co_return response.Success;
    }
    Tasks::Task<void> UpgradePowerLevel(std::uint32_t targetLevel) {
        Request<Network::RpcCommands::UpgradePowerLevelCommand> request;
        request.TargetPowerLevel = targetLevel;
        co_await Send<Network::RpcCommands::UpgradePowerLevelCommand>(std::move(request));
    }

    // ---- rating and review ----

    // The rating goes out as one byte: a rating outside 0..255 is refused with std::out_of_range and
    // nothing is sent.
    Tasks::Task<void> SetUserGameRating(std::int32_t rating) {
        if (rating < 0 || rating > 255)
            throw std::out_of_range(Engine::Format("SetUserGameRating rating {0} is outside 0..255", rating));
        Request<Network::RpcCommands::SetUserGameRatingCommand> request;
        request.Rating = static_cast<std::uint8_t>(rating);
        co_await Send<Network::RpcCommands::SetUserGameRatingCommand>(std::move(request));
    }
    Tasks::Task<void> SendUserReview(std::string message) {
        Request<Network::RpcCommands::SendUserReviewCommand> request;
        request.Message = std::move(message);
        co_await Send<Network::RpcCommands::SendUserReviewCommand>(std::move(request));
    }

private:
    using IgnoreList = std::span<const Code>;

    // Reads the selected progress and sets the server clock from the answer.
    Tasks::Task<Response<Network::RpcCommands::GetSelectedProgressCommand>> GetSelectedProgress() {
        auto selected = co_await Send<Network::RpcCommands::GetSelectedProgressCommand>({});
        _networkManager.ServerTime().SetTime(selected.ServerTime);
        co_return selected;
    }

    // True once the owner is ready: a first poll after TransferReadyPoll, then one per poll period until
    // TransferReadyTimeout has passed (false then).
    Tasks::Task<bool> WaitUntilReady() {
        auto waited = TransferReadyPoll;
        co_await Tasks::Delay(TransferReadyPoll);
        while (!_networkManager.IsReady()) {
            if (waited >= TransferReadyTimeout) co_return false;
            co_await Tasks::Delay(TransferReadyPoll);
            waited += TransferReadyPoll;
        }
        co_return true;
    }

    // With the options of the command's row in the one table (CommandOptions.h): its resend type and the
    // codes it writes no error line for.
    template <class TCommand>
    Tasks::Task<Response<TCommand>> Send(Request<TCommand> request) {
        return _networkManager.template Send<TCommand>(std::move(request));
    }

    IPlayerProgressEnvironment& Environment() { return _networkManager.ProgressEnvironment(); }
    // The analytics event GetProgress with LoginMethod = loginMethod ("get" or "new").
    void FireGetProgress(const char* loginMethod) {
        using namespace ::Services::Analytics;
        _networkManager.Screens().FireEvent(AnalyticEventId::GetProgress,
                                            {{AnaliticParameterId::LoginMethod, std::string(loginMethod)}});
    }

    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
