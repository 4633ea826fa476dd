#pragma once

// The battle HUD laid over the battle scene (battle presentation): so far its round counter and the
// fighters' stats drawers, which the damage layer keeps. The battle view initializes it once per battle; the
// battle instances write the round number into it. Main thread.

#include <cstdint>

#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"

namespace Gameplay::Battle::UI {
class DamageUI;
}
namespace Gameplay::NewBattle::Core {
class IBattleProcessor;
}

namespace Gameplay::NewBattle::View {
class BattleView;
}

namespace Gameplay::NewBattle::View::UI {

class NewBattleUI : public ::Core::UI::UIElement {
public:
    static constexpr const char* Id = "NewBattleUI";

    // Editor data; optional.
    Engine::Ref<Engine::Text> roundIndexText;

    // A second call without Deinitialize logs "[NewBattleUI Initialize] there is initialized already!" and
    // starts clean. The processor and the damage layer must outlive the HUD's battle.
    void Initialize(Core::BattleType battleType, Core::IBattleProcessor* battleProcessor,
                    BattleView* battleView, Battle::UI::DamageUI* damageUI);
    // Nothing when not initialized; also runs when the element is disabled or destroyed.
    void Deinitialize();
    // Shows the number in decimal when the round text exists.
    void UpdateRoundIndex(std::uint32_t roundIndex);

    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _isInitialized = false;
    Core::BattleType _battleType = Core::BattleType::PvE;
    Core::IBattleProcessor* _battleProcessor = nullptr;
    Battle::UI::DamageUI* _damageUI = nullptr;
};

}  // namespace Gameplay::NewBattle::View::UI
