#include "Meta/AccountManager/AccountPrefsManager.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include "Core/UserPrefs/UserPrefs.h"
#include "Engine/Debug.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Meta::AccountManager {

namespace {

constexpr const char* PreferredLanguageKey = "preferredLanguage";
constexpr const char* AccountReferrerKey = "accountReferrer";

std::int64_t& CachedRivuruvId() {
    static std::int64_t id = 0;
    return id;
}

struct Stored {
    std::mutex mutex;
    std::optional<std::string> access;
    std::optional<std::string> refresh;
    std::optional<std::string> walletAddress;
    LoginMethod loginMethod = LoginMethod::None;
    Services::Wallets::WalletService walletService = Services::Wallets::WalletService::None;
    bool isGuest = false;
};

Stored& Tokens() {
    static Stored stored;
    return stored;
}

bool& InitializedFlag() {
    static bool initialized = false;
    return initialized;
}

AccountPrefsManager::PlayerProgressRefresher& Refresher() {
    static AccountPrefsManager::PlayerProgressRefresher refresher;
    return refresher;
}

}  // namespace

void AccountPrefsManager::Initialize() {
    InitializedFlag() = true;
    Engine::Debug::Log("AccountPrefsManager Initialize");
}

bool AccountPrefsManager::IsInitialized() {
    return InitializedFlag();
}

Tasks::Task<void> AccountPrefsManager::RefreshPlayerProgressDtoAsync() {
    // A copy: the refresher may be replaced while the refresh runs.
    auto refresher = Refresher();
    if (!refresher)
        throw std::logic_error(
            "AccountPrefsManager RefreshPlayerProgressDtoAsync: no player progress source");
    auto refresh = refresher();
    co_await std::move(refresh);
}

void AccountPrefsManager::SetPlayerProgressRefresher(PlayerProgressRefresher refresher) {
    Refresher() = std::move(refresher);
}

std::string AccountPrefsManager::PreferredLanguage() {
    return Core::UserPrefs::UserPrefString(PreferredLanguageKey, std::string()).Value();
}

void AccountPrefsManager::SetPreferredLanguage(const std::string& language) {
    Core::UserPrefs::UserPrefString(PreferredLanguageKey, std::string()).SetValue(language);
}

std::string AccountPrefsManager::AccountReferrer() {
    return Core::UserPrefs::UserPrefString(AccountReferrerKey, std::string()).Value();
}

void AccountPrefsManager::SetAccountReferrer(const std::string& referrer) {
    Core::UserPrefs::UserPrefString(AccountReferrerKey, std::string()).SetValue(referrer);
}

std::int64_t AccountPrefsManager::RivuruvId() {
    return CachedRivuruvId();
}

void AccountPrefsManager::SetRivuruvId(std::int64_t rivuruvId) {
    CachedRivuruvId() = rivuruvId;
}

static std::shared_ptr<const GameShared::User::Data::PlayerProgressDto>& CachedProgress() {
    static std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> progress;
    return progress;
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AccountPrefsManager::PlayerProgressDto() {
    return CachedProgress();
}

void AccountPrefsManager::SetPlayerProgressDto(
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> progress) {
    CachedProgress() = std::move(progress);
}

std::string AccountPrefsManager::LoggedInProgressId() {
    if (!IsPlayerLogined()) return {};
    const auto& progress = CachedProgress();
    return progress ? std::string(progress->ProgressId) : std::string();
}

std::optional<std::string> AccountPrefsManager::AccessToken() {
    std::lock_guard lock(Tokens().mutex);
    return Tokens().access;
}

void AccountPrefsManager::SetAccessToken(std::optional<std::string> token) {
    std::lock_guard lock(Tokens().mutex);
    Tokens().access = std::move(token);
}

std::optional<std::string> AccountPrefsManager::RefreshToken() {
    std::lock_guard lock(Tokens().mutex);
    return Tokens().refresh;
}

void AccountPrefsManager::SetRefreshToken(std::optional<std::string> token) {
    std::lock_guard lock(Tokens().mutex);
    Tokens().refresh = std::move(token);
}

std::optional<std::string> AccountPrefsManager::WalletAddress() {
    std::lock_guard lock(Tokens().mutex);
    return Tokens().walletAddress;
}

void AccountPrefsManager::SetWalletAddress(std::optional<std::string> address) {
    std::lock_guard lock(Tokens().mutex);
    Tokens().walletAddress = std::move(address);
}

Meta::AccountManager::LoginMethod AccountPrefsManager::LoginMethod() {
    std::lock_guard lock(Tokens().mutex);
    return Tokens().loginMethod;
}

void AccountPrefsManager::SetLoginMethod(Meta::AccountManager::LoginMethod method) {
    std::lock_guard lock(Tokens().mutex);
    Tokens().loginMethod = method;
}

Services::Wallets::WalletService AccountPrefsManager::WalletService() {
    std::lock_guard lock(Tokens().mutex);
    return Tokens().walletService;
}

void AccountPrefsManager::SetWalletService(Services::Wallets::WalletService service) {
    std::lock_guard lock(Tokens().mutex);
    Tokens().walletService = service;
}

bool AccountPrefsManager::IsGuestAccount() {
    std::lock_guard lock(Tokens().mutex);
    return Tokens().isGuest;
}

void AccountPrefsManager::SetIsGuestAccount(bool isGuest) {
    std::lock_guard lock(Tokens().mutex);
    Tokens().isGuest = isGuest;
}

}  // namespace Meta::AccountManager
