#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Media/MusicMessages.h"
#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Battle/BattleModuleConfig.h"

namespace Gameplay::Battle {

// A battle character's visuals (battle presentation); found by id in the item storages.
class CharacterVisualConfig : public Engine::Addressables::Asset {
public:
    Battle::CameraType _cameraType = Battle::CameraType::Near;
    // Started when a location battle against this character begins.
    ::Core::Media::MusicId _battleMusicId = ::Core::Media::MusicId::Battle_Default;
    // The asset id of the character's battle model.
    std::string _battlePrefabReference;
    // Fighters of a team are placed in descending order of this.
    std::int32_t _battlePositionPriority = 0;
    // The portrait of the versus popup; none when the character has no portrait.
    std::shared_ptr<Engine::Addressables::Sprite> _icon;

    Battle::CameraType CameraType() const { return _cameraType; }
    ::Core::Media::MusicId BattleMusicId() const { return _battleMusicId; }
    const std::string& BattlePrefabReference() const { return _battlePrefabReference; }
    std::int32_t BattlePositionPriority() const { return _battlePositionPriority; }
    const std::shared_ptr<Engine::Addressables::Sprite>& Icon() const { return _icon; }
};

}  // namespace Gameplay::Battle
