/*
 * Keeps the device's account in one process-wide state: the loaded save, its change subscription,
 * the memory-only progress cache and the hooks other subsystems plug in. Initialize loads the
 * stored text and then keeps it, sets it aside or discards it; in the last two cases, and when
 * nothing was stored, a new save takes its place. From then on a setter changes the save object,
 * whose change event leads to SaveDataAccountPrefs, so callers never write explicitly. Tokens
 * bypass that document and go to the credential store. The host address decides whether a save is
 * kept, so the host has to be selected before Initialize runs.
 */
#include "Meta/AccountManager/AccountPrefsManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/UserPrefs/UserPrefs.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/SetAside.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/AccountManager/PinCipher.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Meta/AccountManager/Saves/AccountSaveData.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Task.h"
#include "Utils/AccountUtils.h"

namespace Meta::AccountManager {

namespace {

using GameShared::Nft::Data::TransferStatus;
using GameShared::User::Data::PlayerProgressDto;
using Saves::AccountSaveData;

// Two lifetimes share this struct: Deinitialize clears the save, its subscription and the cached
// values, while the referral prefix and the four hooks stay. RemoveCurrent relies on that, because
// the Initialize at its end asks for the host again.
struct State {
    bool initialized = false;
    std::unique_ptr<AccountSaveData> save;
    // Declared after save, so it is destroyed before the object whose event it is subscribed to.
    Engine::Subscription saveChanged;

    // Points to const data, so a holder of an earlier pointer keeps an unchanged snapshot; a
    // change replaces the pointer, as SetRivuruvId does.
    std::shared_ptr<const PlayerProgressDto> progress;
    std::vector<GameShared::Nft::Data::ZylReward> zylRewardsReceivedOnWallet;
    TransferStatus tempTransferStatus = TransferStatus::NotTransferred;
    std::optional<std::string> internalId;
    std::optional<std::string> nftId;

    std::string referralLinkPrefix;
    AccountPrefsManager::HostUrlSource hostUrlSource;
    AccountPrefsManager::ProgressSource progressSource;
    AccountPrefsManager::ProgressSink progressSink;
    AccountPrefsManager::LocalSaveRemover localSaveRemover;
};

// Built on first use, so hooks and the referral prefix can be set before Initialize has run.
State& Current() {
    static State state;
    return state;
}

// Used by the setters: a value set without a loaded save would be lost unnoticed, so this throws,
// whereas the getters answer with a neutral value.
AccountSaveData& RequireSave() {
    auto& save = Current().save;
    if (!save) throw std::logic_error("AccountPrefsManager: no account save is loaded");
    return *save;
}

// May be null; each caller here checks it before use.
std::shared_ptr<Meta::NetworkManager::GameNetworkManager> GameNetwork() {
    return Core::App::GameNetwork();
}

// "1.2.3" as numbers; nullopt for anything that is not a dotted version.
std::optional<std::vector<unsigned long>> VersionParts(const std::string& text) {
    // Works part by part: "0.10" gives {0, 10}, while "1.", "1..2", "1a" and the empty text give
    // nullopt.
    std::vector<unsigned long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string part =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Nine digits at most keeps stoul in range even where unsigned long has 32 bits: 999999999
        // fits, a ten-digit number might not and would throw.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        parts.push_back(std::stoul(part));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// minimum <= version, both dotted; a version that is not dotted is never accepted.
bool IsAtLeast(const std::string& version, const std::string& minimum) {
    auto have = VersionParts(version);
    auto need = VersionParts(minimum);
    if (!have || !need) return false;
    // Both lists are padded with zeros to one length, because the vector comparison ranks a
    // shorter list below a longer one with the same start. "1.0" against "1.0.0" becomes {1,0,0}
    // on both sides and is accepted; without the padding it would be refused.
    const std::size_t count = std::max(have->size(), need->size());
    have->resize(count, 0);
    need->resize(count, 0);
    // Compares from the left as numbers, not text: against "0.0.1", "0.1" passes as {0,1,0} and
    // "0.0" fails as {0,0,0}.
    return *have >= *need;
}

// Tolerates an absent credential store, so that a save can be discarded before one is set;
// StoreToken lets the same exception through to its caller.
void RemoveStoredTokens() {
    std::shared_ptr<Saves::IProtectedCredentialStore> store;
    try {
        store = Saves::CurrentCredentialStore();
    } catch (const std::logic_error&) {
        return;  // nothing can have been stored
    }
    store->Remove(AccountPrefsManager::AccessTokenEntry);
    store->Remove(AccountPrefsManager::RefreshTokenEntry);
}

// An empty token removes the entry instead of being written, so a later read gives none rather
// than an empty text.
void StoreToken(const char* entry, const std::optional<std::string>& token) {
    auto store = Saves::CurrentCredentialStore();
    if (!token || token->empty())
        store->Remove(entry);
    else
        store->Write(entry, *token);
}

// Documents of earlier versions carried the tokens; they move to the protected store and the document
// is written again without them.
void MoveLegacyTokens(AccountSaveData& save) {
    // Nothing is touched for a document without tokens, which avoids a needless write at start-up.
    if (save.AccessToken().empty() && save.RefreshToken().empty()) return;
    // The tokens are stored before the document's copies are blanked: if the store throws, the
    // document still holds them.
    if (!save.AccessToken().empty()) StoreToken(AccountPrefsManager::AccessTokenEntry, save.AccessToken());
    if (!save.RefreshToken().empty()) StoreToken(AccountPrefsManager::RefreshTokenEntry, save.RefreshToken());
    save.SetAccessToken("");
    save.SetRefreshToken("");
}

// Keeps a save that cannot be used under a key of its own, so that nothing is lost, drops it from its key
// and tells why at the given level.
void SetAside(const std::string& text, Engine::LogType level, const std::string& why) {
    // Takes the raw stored text, not a re-serialized save, so even text that failed to parse is
    // preserved exactly. The copy is written before the original key is deleted.
    const std::string key = AccountPrefsManager::UnreadableSavePrefix + Engine::UtcStamp();
    Engine::PlayerPrefs::SetString(key, text);
    Engine::PlayerPrefs::DeleteKey(AccountPrefsManager::PrefsSaveKey);
    Engine::Debug::Write(level, "AccountPrefsManager Initialize the account save " + why +
                                    "; it is kept as " + key + " and a new save is started");
}

// Secrets of the current format open only with the device key of the credential store that sealed them:
// a store renewed (a damaged one set aside) or wiped since holds none, and the wallet has to be imported
// again.
bool SecretsCannotBeOpened(const AccountSaveData& save) {
    // Without a credential store nothing can be said about the device key, so the save is kept
    // instead of being set aside.
    const auto store = Saves::TryCurrentCredentialStore();
    if (!store) return false;
    // Secrets without the cipher's marker do not count here, so a save holding only such secrets
    // is kept even when the device key is absent.
    const auto sealed = [](const std::optional<std::string>& secret) {
        return secret && PinCipher::HasMarker(*secret);
    };
    if (!sealed(save.EncryptedWords()) && !sealed(save.EncryptedPrivateKey())) return false;
    return !store->Read(PinCipher::DeviceKeyName).has_value();
}

// A save of a version or an environment that is not kept, or none: the account and its local save go.
void Discard(const std::string& version) {
    // The version is passed in for the log line only; it is empty when there was no save or the
    // save named no version.
    Engine::Debug::Log(
        std::string("AccountPrefsManager InitializeAccountPrefs DeleteAccountPrefs MinSavesVersion: ") +
        AccountPrefsManager::MinSavesVersion + " SaveVersion: " + version);
    AccountPrefsManager::DeleteAccountPrefs();
}

// Assigning to the state keeps the subscription alive. The handler captures nothing and looks the
// save up again through Current(), so it writes whichever save is loaded at that moment.
void Subscribe(AccountSaveData& save) {
    Current().saveChanged = save.OnDataChanged.Subscribe([] { AccountPrefsManager::SaveDataAccountPrefs(); });
}

// Without a configuration the answer is no, which leaves exact equality of the two addresses as
// the remaining way for IsEnvironmentCorrect to accept a saved address.
bool SameEnvironment(const std::string& saved, const std::string& host) {
    const auto global = Core::App::GlobalConfig();
    const auto config = global ? global->GetConfigOfType<AccountModuleConfig>() : nullptr;
    return config && config->IsSameEnvironment(saved, host);
}

// Default source of RefreshPlayerProgressDtoAsync. The local shared pointer lives in the coroutine
// frame and so keeps the network manager alive until the load ends.
Tasks::Task<GetProgressResult> ProgressFromGameNetwork() {
    auto network = GameNetwork();
    if (!network)
        throw std::logic_error("AccountPrefsManager RefreshPlayerProgressDtoAsync: no game network");
    auto pending = network->GetProgress();
    co_return co_await std::move(pending);
}

}  // namespace

// ---- lifecycle ----

void AccountPrefsManager::Initialize() {
    // The outcome depends on the stored text: absent, too old or of another environment means
    // Discard, which also deletes the player's local save; unparsable or with secrets that cannot
    // be opened means SetAside, which leaves the local save alone; anything else is kept and the
    // method returns early.
    auto& state = Current();
    if (state.initialized) {
        Engine::Debug::LogError("[AccountPrefsManager Initialize] but not Deinitialized");
        Deinitialize();
    }
    state.initialized = true;

    const std::string text = Engine::PlayerPrefs::GetString(PrefsSaveKey);
    bool unreadable = false;
    if (!text.empty()) {
        try {
            // The save goes into the state before it is judged, because IsEnvironmentCorrect reads
            // it from there.
            state.save = AccountSaveData::FromJson(text);
        } catch (const Saves::AccountSaveParseError& error) {
            SetAside(text, Engine::LogType::Error, std::string("cannot be read (") + error.what() + ")");
            unreadable = true;
        }
    }
    if (state.save) {
        const std::string version = state.save->SaveVersion.value_or("");
        // A save without a version is refused, while one without an environment is kept unchecked.
        // The order matters: the environment is compared only once the version has passed.
        const bool keep = !version.empty() && IsAtLeast(version, MinSavesVersion) &&
                          (state.save->SaveEnviroment.value_or("").empty() || IsEnvironmentCorrect());
        if (keep && !SecretsCannotBeOpened(*state.save)) {
            // Subscribed before the tokens move, so that blanking them in the save triggers the
            // write that takes them out of the stored document.
            Subscribe(*state.save);
            MoveLegacyTokens(*state.save);
            return;
        }
        if (keep) {
            // The start screen then offers the wallet's import instead of a sign-in that cannot succeed.
            SetAside(text, Engine::LogType::Warning,
                     "holds secrets that the credential store has no device key for (the wallet is to be "
                     "imported again)");
            // The text was readable, but the flag sends this save down the same path as an
            // unparsable one: tokens removed, local save kept.
            unreadable = true;
        } else {
            Discard(version);
        }
    } else if (!unreadable) {
        // No stored text at all. The local save and tokens are still deleted, since no account is
        // left for them to belong to.
        Discard("");
    }
    // Needed for the set-aside cases alone; Discard has already removed the tokens through
    // DeleteAccountPrefs.
    if (unreadable) {
        // The tokens of an account whose save is gone would sign in to an account the device no longer
        // knows; the player's local save stays, in case the set-aside save is restored.
        RemoveStoredTokens();
    }

    // Replaces a rejected save that may still be in the state. Version and environment are filled
    // in before Subscribe, so a fresh save reaches the disk with its first later change and not
    // here.
    state.save = std::make_unique<AccountSaveData>();
    state.save->SaveVersion = MinSavesVersion;
    // With no host known this is empty, and the next start then keeps the save without an
    // environment check.
    state.save->SaveEnviroment = HostUrl();
    Subscribe(*state.save);
}

bool AccountPrefsManager::IsInitialized() {
    return Current().initialized;
}

void AccountPrefsManager::Deinitialize() {
    auto& state = Current();
    if (!state.initialized) return;
    state.initialized = false;
    state.progress.reset();
    state.tempTransferStatus = TransferStatus::NotMinted;
    state.zylRewardsReceivedOnWallet.clear();
    // Unsubscribed while the save that owns the event still exists, hence before the reset below.
    state.saveChanged.Unsubscribe();
    state.save.reset();
    state.internalId.reset();
    state.nftId.reset();
}

void AccountPrefsManager::RemoveCurrent() {
    Engine::Debug::Log("AccountPrefsManager RemoveCurrent");
    // Read first, because after Deinitialize the address is gone and the remover could no longer
    // find a record by it.
    const auto walletAddress = WalletAddress();
    if (auto remover = Current().localSaveRemover) remover(walletAddress);
    // Comes before the keys are deleted: with the subscription gone, no late change can write the
    // old save back.
    Deinitialize();
    Engine::PlayerPrefs::DeleteKey(PrefsSaveKey);
    Engine::PlayerPrefs::DeleteKey(PrefsReferrerKey);
    RemoveStoredTokens();
    // Finds no stored text, so it takes the discard path, which also deletes the local save key,
    // and starts a new save. The preferred language and the migrated secrets are untouched.
    Initialize();
}

// Can modify the save as well as judge it. Three ways to pass: a legacy marker whose name occurs
// in the host, an address equal to the host, or two addresses that the configuration puts in one
// environment.
bool AccountPrefsManager::IsEnvironmentCorrect() {
    auto& save = Current().save;
    if (!save) return false;
    const std::string host = HostUrl();
    const std::string saved = save->SaveEnviroment.value_or("");
    if ((saved == DevEnvironmentVersion && host.find("dev") != std::string::npos) ||
        (saved == ProdEnvironmentVersion && host.find("prod") != std::string::npos)) {
        // Replaces the marker with the address, so later checks compare addresses. During
        // Initialize no subscription exists yet, so the new value is stored with the next write of
        // the save.
        save->SaveEnviroment = host;
        return true;
    }
    if (saved != host && !SameEnvironment(saved, host)) {
        Engine::Debug::Log(
            Engine::Format("AccountPrefsManager IsEnvironmentCorrect result: {0} SaveEnviroment: {1} "
                           "EnvironmentVersion: {2}",
                           "False", saved, host));
        return false;
    }
    return true;
}

void AccountPrefsManager::DeleteAccountPrefs() {
    Engine::Debug::Log("AccountPrefsManager DeleteAccountPrefs");
    Engine::PlayerPrefs::DeleteKey(PrefsSaveKey);
    Engine::PlayerPrefs::DeleteKey(LocalSaveKey);
    RemoveStoredTokens();
}

void AccountPrefsManager::SaveDataAccountPrefs() {
    const auto& save = Current().save;
    if (!save) return;
    // Writes the whole document each time, not just the changed value.
    Core::UserPrefs::UserPrefString(PrefsSaveKey, std::nullopt).SetValue(save->ToJson());
}

// ---- the saved account ----

std::optional<std::string> AccountPrefsManager::EncryptedWords() {
    const auto& save = Current().save;
    return save ? save->EncryptedWords() : std::nullopt;
}
// Pattern of the setters in this section: RequireSave throws without a save, and otherwise the
// save object takes the value and its change event causes the write.
void AccountPrefsManager::SetEncryptedWords(std::optional<std::string> value) {
    RequireSave().SetEncryptedWords(std::move(value));
}
std::optional<std::string> AccountPrefsManager::EncryptedPrivateKey() {
    const auto& save = Current().save;
    return save ? save->EncryptedPrivateKey() : std::nullopt;
}
void AccountPrefsManager::SetEncryptedPrivateKey(std::optional<std::string> value) {
    RequireSave().SetEncryptedPrivateKey(std::move(value));
}
Services::Wallets::WalletService AccountPrefsManager::WalletService() {
    const auto& save = Current().save;
    return save ? save->WalletService() : Services::Wallets::WalletService::None;
}
void AccountPrefsManager::SetWalletService(Services::Wallets::WalletService service) {
    RequireSave().SetWalletService(service);
}
Meta::AccountManager::LoginMethod AccountPrefsManager::LoginMethod() {
    const auto& save = Current().save;
    // Before "::" the language looks up types and namespaces but not functions, so this names the
    // type although the method has the same name. The signatures need the qualified form.
    return save ? save->LoginMethod() : LoginMethod::None;
}
void AccountPrefsManager::SetLoginMethod(Meta::AccountManager::LoginMethod method) {
    RequireSave().SetLoginMethod(method);
}
std::optional<std::string> AccountPrefsManager::WalletAddress() {
    const auto& save = Current().save;
    return save ? save->WalletAddress() : std::nullopt;
}
void AccountPrefsManager::SetWalletAddress(std::optional<std::string> address) {
    RequireSave().SetWalletAddress(std::move(address));
}
bool AccountPrefsManager::IsGuestAccount() {
    const auto& save = Current().save;
    return save && save->IsGuestAccount();
}
void AccountPrefsManager::SetIsGuestAccount(bool isGuest) {
    RequireSave().SetIsGuestAccount(isGuest);
}
std::int64_t AccountPrefsManager::PinInputAttemptDate() {
    const auto& save = Current().save;
    return save ? save->PinInputAttemptDate() : 0;
}
void AccountPrefsManager::SetPinInputAttemptDate(std::int64_t ticks) {
    RequireSave().SetPinInputAttemptDate(ticks);
}
std::int32_t AccountPrefsManager::PinInputsCount() {
    const auto& save = Current().save;
    return save ? save->PinInputsCount() : 0;
}
void AccountPrefsManager::SetPinInputsCount(std::int32_t count) {
    RequireSave().SetPinInputsCount(count);
}

std::optional<std::string> AccountPrefsManager::AccessToken() {
    // The store could still hold an entry while no save is loaded; this check keeps it from being
    // handed out then.
    if (!Current().save) return std::nullopt;
    return Saves::CurrentCredentialStore()->Read(AccessTokenEntry);
}
void AccountPrefsManager::SetAccessToken(std::optional<std::string> token) {
    // Called just for its exception: a token must not be stored for an account that is not loaded.
    // The save itself does not change, so no document is written.
    RequireSave();
    StoreToken(AccessTokenEntry, token);
}
std::optional<std::string> AccountPrefsManager::RefreshToken() {
    if (!Current().save) return std::nullopt;
    return Saves::CurrentCredentialStore()->Read(RefreshTokenEntry);
}
void AccountPrefsManager::SetRefreshToken(std::optional<std::string> token) {
    RequireSave();
    StoreToken(RefreshTokenEntry, token);
}

bool AccountPrefsManager::IsFakeWallet() {
    const auto address = WalletAddress();
    return !address || address->empty() || address->starts_with(FakeWalletPrefix);
}

// ---- further preference keys ----

std::string AccountPrefsManager::PreferredLanguage() {
    return Core::UserPrefs::UserPrefString(PrefsLanguageKey, std::string()).Value();
}
void AccountPrefsManager::SetPreferredLanguage(const std::string& language) {
    Core::UserPrefs::UserPrefString(PrefsLanguageKey, std::string()).SetValue(language);
}
std::string AccountPrefsManager::AccountReferrer() {
    return Core::UserPrefs::UserPrefString(PrefsReferrerKey, std::string()).Value();
}
void AccountPrefsManager::SetAccountReferrer(const std::string& referrer) {
    Core::UserPrefs::UserPrefString(PrefsReferrerKey, std::string()).SetValue(referrer);
}
std::string AccountPrefsManager::EncryptedMigratedWords() {
    return Core::UserPrefs::UserPrefString(EncryptedMigratedWordsKey, std::nullopt).Value();
}
void AccountPrefsManager::SetEncryptedMigratedWords(const std::string& value) {
    Core::UserPrefs::UserPrefString(EncryptedMigratedWordsKey, std::nullopt).SetValue(value);
}
std::string AccountPrefsManager::EncryptedMigratedPrivateKey() {
    return Core::UserPrefs::UserPrefString(EncryptedMigratedPrivateKeyKey, std::nullopt).Value();
}
void AccountPrefsManager::SetEncryptedMigratedPrivateKey(const std::string& value) {
    Core::UserPrefs::UserPrefString(EncryptedMigratedPrivateKeyKey, std::nullopt).SetValue(value);
}

void AccountPrefsManager::RegisterReferralLink(const std::string& link) {
    Engine::Debug::Log("AccountPrefsManager RegisterReferralLink " + link);
    const std::string prefix = ReferralLinkPrefix();
    // The empty prefix is tested separately because every text starts with the empty text, and any
    // link would otherwise be taken as a referral.
    if (prefix.empty() || !link.starts_with(prefix)) return;
    // Keeps what follows the prefix: with prefix "P/" the link "P/AB12" stores "AB12". It is
    // stored before the network is asked, so the code remains available when no player is in the
    // game yet.
    SetAccountReferrer(link.substr(prefix.size()));
    auto network = GameNetwork();
    if (network && ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>())
        network->TryApplyReferrer().Forget();
}

std::string AccountPrefsManager::ReferralLinkPrefix() {
    return Current().referralLinkPrefix;
}
void AccountPrefsManager::SetReferralLinkPrefix(std::string prefix) {
    Current().referralLinkPrefix = std::move(prefix);
}

// ---- the progress cache ----

Tasks::Task<void> AccountPrefsManager::RefreshPlayerProgressDtoAsync() {
    // Copies: the hooks may be replaced while the load runs.
    auto source =
        Current().progressSource ? Current().progressSource : ProgressSource(ProgressFromGameNetwork);
    // The copied source stays in this coroutine's frame until the load ends. That matters for a
    // lambda coroutine, whose captures live in the function object.
    auto pending = source();
    // A failed load throws here, before the state is touched, which is why the old cache survives.
    GetProgressResult result = co_await std::move(pending);
    auto& state = Current();
    state.progress =
        std::make_shared<const GameShared::User::Data::PlayerProgressDto>(std::move(result.Progress));
    state.zylRewardsReceivedOnWallet.assign(result.ZylRewardsReceivedOnWallet.begin(),
                                            result.ZylRewardsReceivedOnWallet.end());
    // Runs after the cache is filled, so a sink that calls the getters sees the new progress. The
    // copy keeps the function alive if the sink replaces itself.
    if (auto sink = state.progressSink) sink(*state.progress);
}

std::shared_ptr<const PlayerProgressDto> AccountPrefsManager::PlayerProgressDto() {
    return Current().progress;
}
// Replaces the cache without calling the sink; nullptr empties it, after which RivuruvId gives 0
// and no player counts as logged in.
void AccountPrefsManager::SetPlayerProgressDto(
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> progress) {
    Current().progress = std::move(progress);
}
std::int64_t AccountPrefsManager::RivuruvId() {
    const auto& progress = Current().progress;
    return progress ? progress->RivuruvId : 0;
}
void AccountPrefsManager::SetRivuruvId(std::int64_t rivuruvId) {
    auto& progress = Current().progress;
    // Changes a copy, because the cached object is const and may be shared. Without a cache it
    // starts from a default object, so a nonzero id alone makes IsPlayerLogined true.
    auto changed = progress ? std::make_shared<GameShared::User::Data::PlayerProgressDto>(*progress)
                            : std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    changed->RivuruvId = rivuruvId;
    progress = std::move(changed);
}
std::string AccountPrefsManager::LoggedInProgressId() {
    if (!IsPlayerLogined()) return {};
    // The pointer is set here: IsPlayerLogined is true for a nonzero id alone, and RivuruvId gives
    // 0 without a cached progress.
    return std::string(Current().progress->ProgressId);
}
bool AccountPrefsManager::IsTempAccount() {
    const auto& progress = Current().progress;
    return Utils::AccountUtils::IsAccountTemporary(progress ? std::string_view(progress->ProgressId)
                                                            : std::string_view());
}
bool AccountPrefsManager::IsTransferred() {
    const auto& progress = Current().progress;
    return progress &&
           progress->Ownership == GameShared::User::Data::ProgressOwnershipStatus::BlockchainNftOwnership;
}
bool AccountPrefsManager::HaveToUpdateNftCard() {
    // The locally set status covers the time in which the cached progress does not yet show
    // blockchain ownership.
    const auto status = Current().tempTransferStatus;
    return IsTransferred() || status == TransferStatus::InProgress || status == TransferStatus::Transferred;
}
std::string AccountPrefsManager::NftID() {
    const auto& state = Current();
    // An empty explicit id counts as unset: with "" set and a cached ProgressId "p7" the result is
    // "p7", and without a cache it is the empty text.
    if (state.nftId && !state.nftId->empty()) return *state.nftId;
    return state.progress ? std::string(state.progress->ProgressId) : std::string();
}
std::vector<GameShared::Nft::Data::ZylReward> AccountPrefsManager::ZylRewardsReceivedOnWallet() {
    return Current().zylRewardsReceivedOnWallet;
}
void AccountPrefsManager::SetZylRewardsReceivedOnWallet(
    std::vector<GameShared::Nft::Data::ZylReward> rewards) {
    Current().zylRewardsReceivedOnWallet = std::move(rewards);
}
TransferStatus AccountPrefsManager::TempTransferStatus() {
    return Current().tempTransferStatus;
}
void AccountPrefsManager::SetTempTransferStatus(TransferStatus status) {
    Current().tempTransferStatus = status;
}
std::optional<std::string> AccountPrefsManager::InternalId() {
    return Current().internalId;
}
void AccountPrefsManager::SetInternalId(std::optional<std::string> internalId) {
    Current().internalId = std::move(internalId);
}

// ---- neighbours ----

std::string AccountPrefsManager::HostUrl() {
    // A set hook wins outright: even an empty answer from it is returned and the network manager
    // is not asked.
    if (const auto& source = Current().hostUrlSource) return source();
    const auto network = GameNetwork();
    return network ? network->NetworkDataProvider().HostUrl() : std::string();
}
void AccountPrefsManager::SetHostUrlSource(HostUrlSource source) {
    Current().hostUrlSource = std::move(source);
}
void AccountPrefsManager::SetProgressSource(ProgressSource source) {
    Current().progressSource = std::move(source);
}
void AccountPrefsManager::SetPlayerProgressSink(ProgressSink sink) {
    Current().progressSink = std::move(sink);
}
void AccountPrefsManager::SetLocalSaveRemover(LocalSaveRemover remover) {
    Current().localSaveRemover = std::move(remover);
}

}  // namespace Meta::AccountManager
