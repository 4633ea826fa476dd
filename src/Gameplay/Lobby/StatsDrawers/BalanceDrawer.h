#pragma once

#include <memory>
#include <string>

#include "Engine/NumberCulture.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Lobby/StatsDrawers/ObservableDrawer.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::StatsDrawers {

// The player's token balance, the token's exchange rate and the balance's value, each as parameter "value"
// of its localized text, in the device's number format. The balance is drawn at once ("?" while the wallet
// is not synchronised); the rate is asked without waiting and, when it arrives, the rate and the total are
// drawn (a failed request leaves them as they were). Main thread.
class BalanceDrawer : public ObservableDrawer<double> {
public:
    static constexpr const char* ValueParameter = "value";
    static constexpr const char* UnsynchronizedBalance = "?";
    static constexpr const char* RateFormat = "{0:0.#########}";
    static constexpr const char* CompactRateFormat = "0.0<size=150%><sub>{0}</sub></size>{1}";
    // More zeros than this right after the decimal separator switch to the compact form.
    static constexpr int CompactRateZeros = 3;

    Engine::Ref<Engine::Localize> balanceText;
    Engine::Ref<Engine::Localize> rateText;
    Engine::Ref<Engine::Localize> totalText;

    // The balance rounded to a whole number with spaces between groups of three digits ("1 234 568").
    static std::string BalanceText(double balance);
    // The rate with up to nine decimals in the culture, or the compact form (the number of zeros after
    // the culture's decimal separator as a subscript, then the first significant digit) past three zeros.
    static std::string RateText(double rate, const Engine::NumberCulture& culture);
    // The number with up to nine decimals in the culture.
    static std::string DecimalText(double value, const Engine::NumberCulture& culture);
    // The zeros that directly follow the first decimal separator of the text (0 without one).
    static int ZerosAfterSeparator(const std::string& text, const std::string& decimalSeparator);

protected:
    ObservableSource<double> Source() override;
    void DrawValue(const double& balance) override;

private:
    Tasks::Task<void> DrawRateAsync(double balance, Tasks::CancellationToken token);
};

}  // namespace Gameplay::Lobby::StatsDrawers
