#pragma once

// The music of the sect the player has chosen, for scene objects and actions that play music by provider.

#include <memory>
#include <utility>

#include "Core/Media/Providers.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Player/ICustomizationInfo.h"

namespace Gameplay::Customization {

class SectMusicProvider final : public Core::Media::IMusicProvider {
public:
    // The player's own look (its selected sect is read at each ask).
    explicit SectMusicProvider(std::shared_ptr<const Player::ICustomizationInfo> customizationInfo)
        : _customizationInfo(std::move(customizationInfo)) {}

    // None while no look or no sect is chosen.
    Core::Media::MusicId MusicId() const override {
        const auto* sect = _customizationInfo ? _customizationInfo->SelectedSect() : nullptr;
        return sect ? sect->musicId : Core::Media::MusicId::None;
    }

private:
    std::shared_ptr<const Player::ICustomizationInfo> _customizationInfo;
};

}  // namespace Gameplay::Customization
