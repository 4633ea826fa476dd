#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Network/GameShared/User/Data/VipCategory.h"

namespace Utils::ValueChangers {
class ColorsPreset;
}

namespace Gameplay::Shop::Configs {

// The shop's product of one VIP level, with the look that decorates texts of that level.
class SubscriptionConfig {
public:
    // The preset entry whose colour texts of this level are written in.
    static constexpr const char* TextColorId = "text_color";

    GameShared::User::Data::VipCategory VipCategory() const { return _vipCategory; }
    // Sprite name of the level's icon in rich text.
    const std::string& TextIcon() const { return _textIcon; }
    const std::shared_ptr<const Utils::ValueChangers::ColorsPreset>& ColorsPreset() const {
        return _colorsPreset;
    }

    // Editor data.
    void SetVipCategory(GameShared::User::Data::VipCategory value) { _vipCategory = value; }
    void SetTextIcon(std::string value) { _textIcon = std::move(value); }
    void SetColorsPreset(std::shared_ptr<const Utils::ValueChangers::ColorsPreset> value) {
        _colorsPreset = std::move(value);
    }

    // "<sprite name=\"<icon>\"> " + text; with coloredText the text is first wrapped in
    // "<color=#RRGGBBAA>" ... "</color>" with the preset's "text_color". Coloured without a preset, or with a
    // preset that lacks the entry (the preset logs that), it fails with std::runtime_error.
    std::string GetLocalizedTextWithIcon(const std::string& text, bool coloredText) const;

private:
    GameShared::User::Data::VipCategory _vipCategory{};
    std::string _textIcon;
    std::shared_ptr<const Utils::ValueChangers::ColorsPreset> _colorsPreset;
};

}  // namespace Gameplay::Shop::Configs
