#pragma once

#include <memory>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Utils/TimerTool.h"

namespace UI::UIElements {

// Shows a random hint (title and body terms numbered from 1) while enabled, changing it every
// changeHintSeconds, rounded up to whole seconds of game time. A change time not above 0 is refused with one
// error: the first hint stays.
class HintDrawer : public Engine::Component {
public:
    static constexpr const char* HintsCountKey = "hints/hints_count";
    static constexpr const char* HintTitleFormat = "hints/hint_title_{0}";
    static constexpr const char* HintBodyFormat = "hints/hint_body_{0}";

    Engine::Ref<Engine::Localize> titleLocalize;
    Engine::Ref<Engine::Localize> bodyLocalize;
    float changeHintSeconds = 5.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowRandomHint();
    void StartTimer();

    std::unique_ptr<Utils::TimerTool> _changeHintTimer = std::make_unique<Utils::TimerTool>();
    Utils::TimeSpan _changeHintTime{};
    bool _refusedChangeTime = false;  // logged once
};

}  // namespace UI::UIElements
