#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Animator.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Network/ClientEnums/SoundId.h"

namespace Gameplay::NewBattle::Core::Modifiers {

// The slot of a character model where a modifier's effect is shown.
enum class VFXSlotType : std::uint8_t { None = 0, Pivot = 1, AboveHead = 2 };

// How the battle view shows one kind of modifier (editor data of the battle configuration): icons, the value
// text, the effect, the animator flag and the sound on apply. The view takes the positive variant when the
// modifier is positive, else the negative one.
class BattleModifierVisual {
public:
    BattleModifierVisual() = default;

    BattleActorModifierType modifierType = BattleActorModifierType::Defence;
    std::shared_ptr<Engine::Addressables::Sprite> positiveModifierSprite;
    std::shared_ptr<Engine::Addressables::Sprite> negativeModifierSprite;
    std::string valueTranslationKey;
    bool needVfx = false;
    std::string positiveModifierVfxId;
    std::string negativeModifierVfxId;
    VFXSlotType slotType = VFXSlotType::None;
    bool needAnimation = false;
    ::Core::Media::SoundId soundOnApply = ::Core::Media::SoundId::None;

    BattleActorModifierType ModifierType() const { return modifierType; }
    const std::shared_ptr<Engine::Addressables::Sprite>& PositiveModifierSprite() const {
        return positiveModifierSprite;
    }
    const std::shared_ptr<Engine::Addressables::Sprite>& NegativeModifierSprite() const {
        return negativeModifierSprite;
    }
    const std::string& ValueTranslationKey() const { return valueTranslationKey; }
    bool NeedVfx() const { return needVfx; }
    const std::string& PositiveModifierVfxId() const { return positiveModifierVfxId; }
    const std::string& NegativeModifierVfxId() const { return negativeModifierVfxId; }
    VFXSlotType SlotType() const { return slotType; }
    bool NeedAnimation() const { return needAnimation; }
    const std::string& AnimationParameter() const { return _animationParameter; }
    // The animator's hash of AnimationParameter, kept in step with it.
    std::int32_t AnimationParameterHash() const { return _animationParameterHash; }
    ::Core::Media::SoundId SoundOnApply() const { return soundOnApply; }

    // The animator bool that the view sets while the modifier is shown.
    void SetAnimationParameter(std::string name) {
        _animationParameter = std::move(name);
        _animationParameterHash = Engine::Animator::StringToHash(_animationParameter);
    }

    // The variant of a modifier of this kind.
    const std::shared_ptr<Engine::Addressables::Sprite>& SpriteFor(bool isPositive) const {
        return isPositive ? positiveModifierSprite : negativeModifierSprite;
    }
    const std::string& VfxIdFor(bool isPositive) const {
        return isPositive ? positiveModifierVfxId : negativeModifierVfxId;
    }

private:
    std::string _animationParameter;
    std::int32_t _animationParameterHash = Engine::Animator::StringToHash("");
};

}  // namespace Gameplay::NewBattle::Core::Modifiers
