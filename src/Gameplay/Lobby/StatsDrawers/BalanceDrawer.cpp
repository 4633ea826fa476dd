/*
 * Draws the player's token balance, the exchange rate and the balance multiplied by that rate. The
 * balance text is set at once, while the rate is requested asynchronously and fills the other two
 * labels when it arrives. Very small rates get a compact form that gives the number of zeros and
 * the first digit after them.
 */
#include "Gameplay/Lobby/StatsDrawers/BalanceDrawer.h"

#include <cmath>
#include <exception>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Services/Wallets/ITransactionsService.h"
#include "Services/Wallets/IWalletManager.h"

namespace Gameplay::Lobby::StatsDrawers {

// Uses fixed separators, not the current culture as the rate and total do.
std::string BalanceDrawer::BalanceText(double balance) {
    return Engine::NumberCulture(".", " ").Localize(Engine::FormatValue(balance, "N0"));
}

std::string BalanceDrawer::DecimalText(double value, const Engine::NumberCulture& culture) {
    return culture.Localize(Engine::Format(RateFormat, value));
}

// Counts the zeros directly after the separator: "0.00042" with "." gives 3, "0.5" gives 0. An
// empty separator returns early, because find would match it at position 0.
int BalanceDrawer::ZerosAfterSeparator(const std::string& text, const std::string& decimalSeparator) {
    if (decimalSeparator.empty()) return 0;
    const auto at = text.find(decimalSeparator);
    if (at == std::string::npos) return 0;
    int zeros = 0;
    for (auto i = at + decimalSeparator.size(); i < text.size() && text[i] == '0'; ++i) ++zeros;
    return zeros;
}

std::string BalanceDrawer::RateText(double rate, const Engine::NumberCulture& culture) {
    const std::string text = DecimalText(rate, culture);
    const int zeros = ZerosAfterSeparator(text, culture.NumberDecimalSeparator());
    if (zeros <= CompactRateZeros) return text;
    // Moves the first nonzero digit to the units place. For 0.00042 with 3 zeros the scale is
    // 10000, the product 4.2, and the cast keeps 4.
    const float scale = std::pow(10.0f, static_cast<float>(zeros + 1));
    const auto firstDigit = static_cast<std::int64_t>(rate * static_cast<double>(scale));
    return Engine::Format(CompactRateFormat, zeros, firstDigit);
}

ObservableSource<double> BalanceDrawer::Source() {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    if (!player) return {};
    // The player's shared pointer goes along with the address of its field, tying the field to its
    // owner.
    return {&player->ZylTokens, player};
}

void BalanceDrawer::DrawValue(const double& balance) {
    auto wallet = ::Core::App::WalletManager();
    const bool synchronized = wallet && wallet->IsWalletSynchronized();
    if (auto* label = balanceText.Get())
        label->SetParameterValue(ValueParameter, synchronized ? BalanceText(balance) : UnsynchronizedBalance);
    DrawRateAsync(balance, DestroyCancellationToken()).Forget();
}

// Takes the balance by value, because a reference might not outlive the wait for the rate.
Tasks::Task<void> BalanceDrawer::DrawRateAsync(double balance, Tasks::CancellationToken token) {
    auto wallet = ::Core::App::WalletManager();
    auto* transactions = wallet ? wallet->TransactionsService() : nullptr;
    if (transactions == nullptr) co_return;
    double rate = 0.0;
    try {
        rate = co_await transactions->GetRate();
    } catch (const std::exception& error) {
        // The rate and the total stay as they were.
        Engine::Debug::LogWarning(std::string("BalanceDrawer GetRate failed: ") + error.what());
        co_return;
    }
    // The drawer may be destroyed during the wait, so this check must come before its labels are
    // touched.
    if (token.IsCancellationRequested()) co_return;
    const auto culture = Engine::NumberCulture::Current();
    if (auto* label = rateText.Get()) label->SetParameterValue(ValueParameter, RateText(rate, culture));
    if (auto* label = totalText.Get())
        label->SetParameterValue(ValueParameter, DecimalText(balance * rate, culture));
}

}  // namespace Gameplay::Lobby::StatsDrawers
