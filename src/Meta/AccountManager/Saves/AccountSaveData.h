#pragma once

// The saved account on the device: one document under the preference key "accountSave". Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Services/Wallets/WalletService.h"
#include "Utils/ObservableVars/Observable.h"

namespace Meta::AccountManager::Saves {

// A document that is not a readable account save: not JSON, nested deeper than the JSON limit, not an
// object, or a value of the wrong type or out of its range. The message never quotes the document (it may
// hold secrets).
class AccountSaveParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A date-time as its ticks (100-nanosecond units since 0001-01-01T00:00:00, no time zone) written as
// "yyyy-MM-ddTHH:mm:ss", followed, when not zero, by "." and up to seven fraction digits without trailing
// zeros. Throws std::out_of_range for ticks outside the years 1 to 9999.
std::string DateTimeTicksToText(std::int64_t ticks);
// The inverse; also takes a trailing "Z". Throws std::invalid_argument for any other text.
std::int64_t DateTimeTicksFromText(const std::string& text);

class AccountSaveData {
public:
    // The values of a new save; the two versions stay empty until the store sets them.
    AccountSaveData();
    AccountSaveData(const AccountSaveData&) = delete;
    AccountSaveData& operator=(const AccountSaveData&) = delete;

    // Raised after any saved value (all but the two versions) changed; an equal value raises nothing.
    Engine::Event<> OnDataChanged;

    // Not observed: the store sets them when it creates or checks a save.
    std::optional<std::string> SaveEnviroment;
    std::optional<std::string> SaveVersion;

    const std::optional<std::string>& EncryptedWords() const { return _encryptedWords.Value(); }
    void SetEncryptedWords(std::optional<std::string> value) { _encryptedWords.SetValue(std::move(value)); }
    const std::optional<std::string>& EncryptedPrivateKey() const { return _encryptedPrivateKey.Value(); }
    void SetEncryptedPrivateKey(std::optional<std::string> value) {
        _encryptedPrivateKey.SetValue(std::move(value));
    }
    Services::Wallets::WalletService WalletService() const { return _walletService.Value(); }
    void SetWalletService(Services::Wallets::WalletService value) { _walletService.SetValue(value); }
    ::Meta::AccountManager::LoginMethod LoginMethod() const { return _loginMethod.Value(); }
    void SetLoginMethod(::Meta::AccountManager::LoginMethod value) { _loginMethod.SetValue(value); }
    const std::optional<std::string>& WalletAddress() const { return _walletAddress.Value(); }
    void SetWalletAddress(std::optional<std::string> value) { _walletAddress.SetValue(std::move(value)); }
    // None, empty or "0x" and 40 hexadecimal digits: the addresses the reader takes back. A sign-in answer's
    // address is checked with it where it arrives.
    static bool IsWalletAddressShape(const std::string& address);
    bool IsGuestAccount() const { return _isGuestAccount.Value(); }
    void SetIsGuestAccount(bool value) { _isGuestAccount.SetValue(value); }
    // Ticks (see DateTimeTicksToText); 0 is the earliest date-time.
    std::int64_t PinInputAttemptDate() const { return _pinInputAttemptDate.Value(); }
    void SetPinInputAttemptDate(std::int64_t ticks) { _pinInputAttemptDate.SetValue(ticks); }
    std::int32_t PinInputsCount() const { return _pinInputsCount.Value(); }
    void SetPinInputsCount(std::int32_t value) { _pinInputsCount.SetValue(value); }
    // Legacy: documents of earlier versions carried the server tokens; the store moves them out.
    const std::string& RefreshToken() const { return _refreshToken.Value(); }
    void SetRefreshToken(std::string value) { _refreshToken.SetValue(std::move(value)); }
    const std::string& AccessToken() const { return _accessToken.Value(); }
    void SetAccessToken(std::string value) { _accessToken.SetValue(std::move(value)); }

    // One compact JSON object with the keys in the save's order.
    std::string ToJson() const;
    // Every known key that is present is read (null for a text gives none; for the legacy tokens, the
    // empty text); a missing key keeps the new save's value; other keys are ignored. The enumerations must
    // name a member, PinInputsCount must be 0 or more, and WalletAddress empty or "0x" and 40 hexadecimal
    // digits. Raises no event. Throws AccountSaveParseError.
    static std::unique_ptr<AccountSaveData> FromJson(const std::string& json);

private:
    template <class T>
    using Value = Utils::ObservableVars::Observable<T>;

    Value<std::optional<std::string>> _encryptedWords{"EncryptedWords", std::nullopt};
    Value<std::optional<std::string>> _encryptedPrivateKey{"EncryptedPrivateKey", std::nullopt};
    Value<Services::Wallets::WalletService> _walletService{"WalletService",
                                                           Services::Wallets::WalletService::None};
    Value<::Meta::AccountManager::LoginMethod> _loginMethod{"LoginMethod",
                                                            ::Meta::AccountManager::LoginMethod::None};
    Value<std::optional<std::string>> _walletAddress{"WalletAddress", std::nullopt};
    Value<bool> _isGuestAccount{"IsGuestAccount", false};
    Value<std::int64_t> _pinInputAttemptDate{"PinInputAttemptDate", 0};
    Value<std::int32_t> _pinInputsCount{"PinInputsCount", 0};
    Value<std::string> _refreshToken{"RefreshToken", std::string()};
    Value<std::string> _accessToken{"AccessToken", std::string()};

    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Meta::AccountManager::Saves
