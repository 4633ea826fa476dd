/*
 * Builds the rich text that decorates a VIP level's name or message: a sprite tag, a space, then
 * the text, optionally wrapped in a colour tag whose hex value comes from the level's preset.
 */
#include "Gameplay/Shop/Configs/SubscriptionConfig.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Math.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Shop::Configs {

namespace {

// RRGGBBAA in upper-case hex, each channel clamped and rounded to the nearest byte (halfway to even).
std::string ToHtmlStringRGBA(Engine::Color color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const float clamped = channel > 0.0f ? Engine::Mathf::Clamp01(channel) : 0.0f;  // NaN: 0
        // Rounds instead of truncating: 0.5 gives 127.5, which rounds to 128 and is written as 80.
        const auto byte = static_cast<unsigned>(std::nearbyint(clamped * 255.0f));
        // The high four bits come first, so every channel gives exactly two digits, with a leading
        // zero for values below 16.
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

}  // namespace

std::string SubscriptionConfig::GetLocalizedTextWithIcon(const std::string& text, bool coloredText) const {
    std::string body = text;
    if (coloredText) {
        if (!_colorsPreset) {
            throw std::runtime_error(
                "SubscriptionConfig GetLocalizedTextWithIcon: there is no colour preset");
        }
        const auto* textColor = _colorsPreset->GetConfig(TextColorId);
        if (textColor == nullptr) {
            throw std::runtime_error(
                "SubscriptionConfig GetLocalizedTextWithIcon: the colour preset has no \"text_color\"");
        }
        body = "<color=#" + ToHtmlStringRGBA(textColor->GetValue()) + ">" + body + "</color>";
    }
    // The icon goes in front after the colouring, so its tag stays outside the colour tag.
    return "<sprite name=\"" + _textIcon + "\"> " + body;
}

}  // namespace Gameplay::Shop::Configs
