/*
 * Turns health numbers into fill amounts, marker positions and animator parameters. HealthRatio is
 * the shared scale: the counter passes the limit as the maximum of both its bars, and the progress
 * bar divides old and new health by that same limit. Each widget part is optional and skipped when
 * its reference is empty.
 */
#include "Gameplay/Lobby/StatsDrawers/HealthDrawers.h"

#include "Engine/Format.h"

namespace Gameplay::Lobby::StatsDrawers {

float HealthRatio(std::uint32_t value, std::uint32_t maxValue) {
    if (maxValue == 0) return 0.0f;
    // The result is not capped: 120 of 100 gives 1.2. The casts keep the division from being a
    // whole-number one.
    return static_cast<float>(value) / static_cast<float>(maxValue);
}

void HpBarDrawer::Draw(std::uint32_t value, std::uint32_t maxValue) {
    const float ratio = HealthRatio(value, maxValue);
    if (auto* text = hpText.Get()) text->SetText(Engine::Format("{0}", value));
    if (auto* fill = hpFill.Get()) fill->SetFillAmount(ratio);
    // The marker needs both rectangles. With ratio 0.75 and a container 200 high it sits (0.75 -
    // 0.5) * 200 = 50 above the centre.
    auto* top = hpTopImage.Get();
    auto* container = hpImageContainer.Get();
    if (top != nullptr && container != nullptr)
        top->SetAnchoredPosition({0.0f, (ratio - 0.5f) * container->GetRect().height});
}

void HpCounter::Draw(std::uint32_t currentHp, std::uint32_t maxHp, std::uint32_t limitHp) {
    if (auto* current = hpDrawer.Get()) current->Draw(currentHp, limitHp);
    if (auto* maximum = maxHpDrawer.Get()) maximum->Draw(maxHp, limitHp);
}

void HpProgressBar::Draw(std::uint32_t hpOld, std::uint32_t hpNew, std::uint32_t /*maxHp*/,
                         std::uint32_t limitHp) {
    if (auto* bar = healthBar.Get()) bar->SetMaxProgress(static_cast<float>(limitHp));
    if (auto* transition = healthBarTransition.Get())
        transition->SetTargetProgress(HealthRatio(hpNew, limitHp), true, nullptr);
    // Going from 80 to 60 with a limit of 100, the background is set to 0.8 at once while the
    // transition heads for 0.6.
    if (auto* background = healthBarBackground.Get()) background->SetFillAmount(HealthRatio(hpOld, limitHp));
}

void HpProgressBar::SetState(State state) {
    // The enumerator's number itself reaches the animator, so renumbering State changes what its
    // conditions see.
    if (auto* live = healthAnimator.Get()) live->SetInteger(StateParameter, static_cast<int>(state));
}

void HpProgressBar::AnimateHill() {
    if (auto* live = healthAnimator.Get()) live->SetTrigger(HealingTrigger);
}

}  // namespace Gameplay::Lobby::StatsDrawers
