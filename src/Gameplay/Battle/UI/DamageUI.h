#pragma once

// The floating damage, heal and shield numbers: each number is a pooled object (one pool per kind) placed
// over a world point as the cameras see it, rising for its show time and then going back to its pool by
// itself. The layer never blocks the game's input. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
class Sprite;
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

protected:
    // The rise of a number still on the way must not outlive the layer.
    void OnDestroy() override;
};

}  // namespace Gameplay::Battle::UI
