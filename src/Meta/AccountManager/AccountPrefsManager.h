#pragma once

// The account on the device: the saved account ("accountSave"), the server tokens in the protected
// credential store, a few further preference keys, and the cache of the player's progress. Static; main
// thread only. Every change of a saved value writes the save at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Meta/AccountManager/LoginMethod.h"
#include "Network/GameShared/Nft/Data/TransferStatus.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Task.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Meta::AccountManager {

struct GetProgressResult;

class AccountPrefsManager {
public:
    static constexpr const char* PrefsSaveKey = "accountSave";
    static constexpr const char* PrefsLanguageKey = "preferredLanguage";
    static constexpr const char* PrefsReferrerKey = "accountReferrer";
    static constexpr const char* EncryptedMigratedWordsKey = "encryptedMigratedWordsKey";
    static constexpr const char* EncryptedMigratedPrivateKeyKey = "encryptedMigratedPrivateKeyKey";
    static constexpr const char* ProdEnvironmentVersion = "PROD";
    static constexpr const char* DevEnvironmentVersion = "DEV";
    static constexpr const char* FakeWalletPrefix = "0x00000000";
    static constexpr const char* MinSavesVersion = "0.0.1";
    // The player's local save (subsystem 8), deleted with a discarded account save.
    static constexpr const char* LocalSaveKey = "_saveUserPref";
    // Entries of the protected credential store that belong to the account save.
    static constexpr const char* AccessTokenEntry = "accountSave.AccessToken";
    static constexpr const char* RefreshTokenEntry = "accountSave.RefreshToken";
    // Where an account save that cannot be read is set aside: this prefix and the UTC time of the find.
    static constexpr const char* UnreadableSavePrefix = "accountSave.unreadable.";

    // The PIN of accounts without stored wallet secrets (guest, device id, social, external wallet).
    static std::string GuestAccountPin() { return "9426"; }

    // ---- lifecycle ----

    // Loads the account save, or, when there is none, it is too old, belongs to another environment or
    // cannot be read, starts a new one for HostUrl() (written at its first change). A legacy save's
    // tokens move to the protected credential store. Called at start-up after the host was chosen.
    static void Initialize();
    static bool IsInitialized();
    // Forgets the loaded save and the progress cache; nothing when not loaded.
    static void Deinitialize();
    // Deletes the account on the device (local save, account save, referrer, tokens) and starts a new one.
    static void RemoveCurrent();
    // Whether the loaded save belongs to the current server environment; a legacy "DEV"/"PROD" marker
    // that matches the host is replaced by HostUrl(). False when no save is loaded.
    static bool IsEnvironmentCorrect();
    // Deletes "accountSave" and the player's local save, and the stored tokens when a credential store is
    // set.
    static void DeleteAccountPrefs();
    // Writes the loaded save to "accountSave"; nothing when none is loaded.
    static void SaveDataAccountPrefs();

    // ---- the saved account: none / None / false while no save is loaded ----
    // The setters throw std::logic_error while no save is loaded.

    static std::optional<std::string> EncryptedWords();
    static void SetEncryptedWords(std::optional<std::string> value);
    static std::optional<std::string> EncryptedPrivateKey();
    static void SetEncryptedPrivateKey(std::optional<std::string> value);
    static Services::Wallets::WalletService WalletService();
    static void SetWalletService(Services::Wallets::WalletService service);
    static Meta::AccountManager::LoginMethod LoginMethod();
    static void SetLoginMethod(Meta::AccountManager::LoginMethod method);
    static std::optional<std::string> WalletAddress();
    static void SetWalletAddress(std::optional<std::string> address);
    static bool IsGuestAccount();
    static void SetIsGuestAccount(bool isGuest);
    // UTC ticks of the last failed PIN entry (0: none since the last correct one).
    static std::int64_t PinInputAttemptDate();
    static void SetPinInputAttemptDate(std::int64_t ticks);
    static std::int32_t PinInputsCount();
    static void SetPinInputsCount(std::int32_t count);

    // The server tokens, in the protected credential store. None while no save is loaded or when none is
    // stored; none or empty removes the entry. std::logic_error without a credential store. Never log them.
    static std::optional<std::string> AccessToken();
    static void SetAccessToken(std::optional<std::string> token);
    static std::optional<std::string> RefreshToken();
    static void SetRefreshToken(std::optional<std::string> token);

    // The saved wallet address is none, empty or a placeholder (starts with FakeWalletPrefix).
    static bool IsFakeWallet();

    // ---- further preference keys (saved at once; the empty text when absent) ----

    static std::string PreferredLanguage();
    static void SetPreferredLanguage(const std::string& language);
    // A referral code taken from a link before the account could use it.
    static std::string AccountReferrer();
    static void SetAccountReferrer(const std::string& referrer);
    static std::string EncryptedMigratedWords();
    static void SetEncryptedMigratedWords(const std::string& value);
    static std::string EncryptedMigratedPrivateKey();
    static void SetEncryptedMigratedPrivateKey(const std::string& value);

    // Keeps the code of a link that starts with the referral base address (others are ignored) and, when
    // a player is in the game, applies it on the server without awaiting.
    static void RegisterReferralLink(const std::string& link);
    // The referral base address of the configuration; empty (every link ignored) until set.
    static std::string ReferralLinkPrefix();
    static void SetReferralLinkPrefix(std::string prefix);

    // ---- the progress cache (memory only) ----

    // Loads the progress from the server, caches it and its paid-out token rewards, then hands it to the
    // player model. Failures reach the caller and leave the cache as it was.
    static Tasks::Task<void> RefreshPlayerProgressDtoAsync();

    // The last progress received; nullptr before the first one and after Deinitialize.
    static std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto();
    static void SetPlayerProgressDto(
        std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> progress);
    // The cached progress's character id; 0 without one. SetRivuruvId changes only that id of the cache.
    static std::int64_t RivuruvId();
    static void SetRivuruvId(std::int64_t rivuruvId);
    // The cached progress has a character.
    static bool IsPlayerLogined() { return RivuruvId() != 0; }
    // The cached progress's ProgressId while a player is logged in; empty otherwise.
    static std::string LoggedInProgressId();
    // The cached ProgressId is temporary (none, empty or "tmp_...").
    static bool IsTempAccount();
    // The cached progress is owned on the blockchain.
    static bool IsTransferred();
    static bool HaveToUpdateNftCard();
    // An NFT id set explicitly, else the cached ProgressId.
    static std::string NftID();
    static std::vector<GameShared::Nft::Data::ZylReward> ZylRewardsReceivedOnWallet();
    static void SetZylRewardsReceivedOnWallet(std::vector<GameShared::Nft::Data::ZylReward> rewards);
    static GameShared::Nft::Data::TransferStatus TempTransferStatus();
    static void SetTempTransferStatus(GameShared::Nft::Data::TransferStatus status);
    static std::optional<std::string> InternalId();
    static void SetInternalId(std::optional<std::string> internalId);

    // ---- neighbours ----

    // The current server host address ("https://" + host); by default the selected host of
    // App::NetworkManager(), the empty text without one.
    static std::string HostUrl();
    using HostUrlSource = std::function<std::string()>;
    // nullptr restores the default.
    static void SetHostUrlSource(HostUrlSource source);

    // Where RefreshPlayerProgressDtoAsync gets the progress; by default App::NetworkManager()'s GetProgress
    // (std::logic_error without a game network manager). nullptr restores the default.
    using ProgressSource = std::function<Tasks::Task<GetProgressResult>()>;
    static void SetProgressSource(ProgressSource source);
    // Who takes the refreshed progress into the player model (nothing until one is set).
    using ProgressSink = std::function<void(const GameShared::User::Data::PlayerProgressDto&)>;
    static void SetPlayerProgressSink(ProgressSink sink);
    // Removes the player's local save by RemoveCurrent: the current record, else the one under the given
    // wallet address (nothing until one is set).
    using LocalSaveRemover = std::function<void(const std::optional<std::string>& walletAddress)>;
    static void SetLocalSaveRemover(LocalSaveRemover remover);
};

}  // namespace Meta::AccountManager
