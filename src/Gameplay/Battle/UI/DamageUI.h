#pragma once

// The floating damage, heal and shield numbers: each number is a pooled object (one pool per kind) placed
// over a world point as the cameras see it, rising for its show time and then going back to its pool by
// itself. The layer never blocks the game's input. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"

namespace Engine {
class Sprite;
}
namespace Gameplay::NewBattle::Core {
class IBattleActor;
}
namespace Gameplay::NewBattle::View {
class BattleView;
}

namespace Gameplay::Battle::UI {

enum class DamageTextType : std::int32_t { Damage = 0, Heal = 1, ShieldBreakDamage = 2, ShieldRestore = 3 };

// One floating number.
class DamageText : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> backIcon;
    std::shared_ptr<Engine::Sprite> playerIcon;
    std::shared_ptr<Engine::Sprite> enemyIcon;

    // The amount in decimal (a negative one with its minus sign); the player's or the enemy's back icon.
    void Initialize(int damageAmount, bool isPlayerDamage);
};

class DamageUI : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* Id = "DamageUI";

    // Editor data: the parent of the numbers, the start's screen offset upwards (pixels), how far a number
    // rises (local units of its parent) and how long it lives (seconds).
    Engine::Ref<Engine::Transform> battleCanvasRoot;
    float yOffset = 0.0f;
    float upMovement = 0.0f;
    float showDuration = 0.0f;

    bool IsBlock() const override { return false; }

    // The pool (and asset) id of a kind of number; std::out_of_range naming "damageType" outside the four.
    static const std::string& PoolId(DamageTextType damageType);

    // Shows one number over worldPosition. The kind is checked first: an unknown one shows nothing. Without
    // an object pool, or when the pool gives no object, nothing is shown.
    void Spawn(int damageAmount, Engine::Vector3 worldPosition, DamageTextType damageType,
               bool isPlayerDamage);

    // worldPosition on the gameplay camera's screen, yOffset higher, back into the world on the UI camera,
    // then into the local space of this element's parent. A missing camera leaves its step out.
    Engine::Vector3 SpawnPosition(Engine::Vector3 worldPosition) const;

    // The battle view whose fighters' models the stats drawers follow.
    void Initialize(NewBattle::View::BattleView* battleView) { _battleView = battleView; }
    // Makes the asset statsDrawerId ("PlayerStatsDrawer" or "EnemyStatsDrawer") under battleCanvasRoot,
    // initializes its stats drawer with the fighter and registers it under the fighter, placed over the
    // fighter's model when the battle view has one. nullptr when the asset cannot be made or has no stats
    // drawer.
    NewBattle::View::UI::Drawers::CharacterStatsDrawer* CreateCharacterStatsDrawer(
        NewBattle::Core::IBattleActor& battleActor, const std::string& statsDrawerId);
    // The registered drawer of the fighter; nullptr when it has none.
    NewBattle::View::UI::Drawers::CharacterStatsDrawer* GetStatsDrawer(
        const NewBattle::Core::IBattleActor& actor) const;
    // worldPosition on the gameplay camera's screen, back into the world on the UI camera, then into this
    // element's local space.
    Engine::Vector3 GetStatsDrawerPosition(Engine::Vector3 worldPosition) const;
    // Deinitializes and destroys every registered drawer; empties the registry and forgets the view.
    void Deinitialize();

protected:
    // The drawers follow their fighters sideways.
    void LateUpdate() override;
    // The rise of a number still on the way must not outlive the layer.
    void OnDestroy() override;

private:
    struct CharacterView {
        Engine::Ref<Engine::Transform> followTarget;
        Engine::Ref<NewBattle::View::UI::Drawers::CharacterStatsDrawer> drawer;
    };
    std::unordered_map<const NewBattle::Core::IBattleActor*, CharacterView> _characterViews;
    NewBattle::View::BattleView* _battleView = nullptr;
};

}  // namespace Gameplay::Battle::UI
