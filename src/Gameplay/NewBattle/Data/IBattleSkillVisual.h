#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/CharacterAnimationType.h"

namespace Engine::Addressables {
class Sprite;
}
namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::NewBattle {

// The character animations a skill use plays (the static data's numbering).
using CharacterAnimationType = GameShared::User::Data::CharacterAnimationType;

// How a skill looks in battle and on its card (battle engine).
class IBattleSkillVisual {
public:
    virtual ~IBattleSkillVisual() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& NameLocalizationKey() const = 0;
    virtual const std::string& NarrativeDescriptionLocalizationKey() const = 0;
    // The icon; nullptr when the visual has none. Valid while the assets manager that loaded it lives.
    virtual Engine::Addressables::Sprite* Icon() const = 0;
    virtual CharacterAnimationType AttackType() const = 0;
    virtual const std::vector<std::string>& VFXSpawnDataIds() const = 0;
    virtual const std::vector<std::string>& VFXAnimationSpawnDataIds() const = 0;
};

// The stand-by visual of a skill that has no configured one (and of chat phrase skills).
class MockBattleSkillVisual : public IBattleSkillVisual {
public:
    explicit MockBattleSkillVisual(std::string skillStaticId) : _id(std::move(skillStaticId)) {}
    const std::string& Id() const override { return _id; }
    const std::string& NameLocalizationKey() const override { return _name; }
    const std::string& NarrativeDescriptionLocalizationKey() const override { return _narrative; }
    Engine::Addressables::Sprite* Icon() const override { return nullptr; }
    CharacterAnimationType AttackType() const override {
        return CharacterAnimationType::Action_1_Attack_Direct;
    }
    const std::vector<std::string>& VFXSpawnDataIds() const override { return _none; }
    const std::vector<std::string>& VFXAnimationSpawnDataIds() const override { return _none; }

private:
    std::string _id;
    std::string _name;
    std::string _narrative = "skills/skill_mock_narrative";
    std::vector<std::string> _none;
};

// A configured visual (the editor's skill visual record).
class BattleSkillVisual : public IBattleSkillVisual {
public:
    std::string id;
    std::string nameLocalizationKey;
    std::string narrativeDescriptionLocalizationKey;
    std::string iconName;
    CharacterAnimationType attackType = CharacterAnimationType::None;
    std::vector<std::string> vfxSpawnDataIds;
    std::vector<std::string> vfxFromAnimationSpawnDataIds;

    const std::string& Id() const override { return id; }
    const std::string& NameLocalizationKey() const override { return nameLocalizationKey; }
    const std::string& NarrativeDescriptionLocalizationKey() const override {
        return narrativeDescriptionLocalizationKey;
    }
    // The sprite named iconName, from the application's assets manager; an unknown name throws
    // std::invalid_argument naming it (as does a missing assets manager, std::logic_error).
    Engine::Addressables::Sprite* Icon() const override;
    CharacterAnimationType AttackType() const override { return attackType; }
    const std::vector<std::string>& VFXSpawnDataIds() const override { return vfxSpawnDataIds; }
    const std::vector<std::string>& VFXAnimationSpawnDataIds() const override {
        return vfxFromAnimationSpawnDataIds;
    }

    // The editor's check: the three keys are required (non-empty) texts and iconName names a sprite
    // the assets manager has; each failure adds "BattleSkillVisual [" + id + "] " + field + ": " + why.
    void Validate(::Utils::Extensions::ValidationReport& result) const;
};

}  // namespace Gameplay::NewBattle
