/*
 * Models a look as nested records: RivuruvCustomization lists CustomizationData entries, and each
 * entry lists its options through shared pointers to the base ModifierOption. The union
 * declaration numbers the derived kinds, so an option's real type can be told on the wire.
 */
#pragma once
// The character's look: per customized part, the chosen modifier and its options.

#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct Color {
    float r{};
    float g{};
    float b{};
    float a{};

    // Leaves all four channels at 0, alpha included, whereas the three-argument form sets alpha to
    // 1.
    Color() = default;
    Color(float red, float green, float blue) : r(red), g(green), b(blue), a(1.0f) {}
    Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    friend bool operator==(const Color&, const Color&) = default;
};
WIRE_RECORD(Color, (0, r), (1, g), (2, b), (3, a));

// Base of the option kinds (reference records, held as std::shared_ptr); a union on the wire.
struct ModifierOption {
    Wire::Text Name;
    virtual ~ModifierOption() = default;

protected:
    // Protected, so that outside code cannot create a bare base object or slice a derived option
    // by copying it as the base.
    ModifierOption() = default;
    ModifierOption(const ModifierOption&) = default;
    ModifierOption& operator=(const ModifierOption&) = default;
};

struct ColorModifierOption : ModifierOption {
    Data::Color Color;
};
// The inherited Name is listed here because the base has no record of its own.
WIRE_RECORD(ColorModifierOption, (0, Name), (1, Color));

struct BodyTypeModifierOption : ModifierOption {
    float Muscle{};
    float Fat{};
};
WIRE_RECORD(BodyTypeModifierOption, (0, Name), (1, Muscle), (2, Fat));

// A new option kind needs its own number here; existing numbers must stay, since they select the
// type to read.
WIRE_UNION(ModifierOption, (0, ColorModifierOption), (1, BodyTypeModifierOption));

struct CustomizationData {
    Wire::Text CustomizationId;
    Wire::Text ModifierId;
    Wire::List<std::shared_ptr<ModifierOption>> ModifierOptions;
};
WIRE_RECORD(CustomizationData, (0, CustomizationId), (1, ModifierId), (2, ModifierOptions));

struct RivuruvCustomization {
    Wire::List<CustomizationData> Customizations;
};
WIRE_RECORD(RivuruvCustomization, (0, Customizations));

}  // namespace GameShared::User::Data
