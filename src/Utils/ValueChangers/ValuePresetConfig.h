/*
 * Pairs an id with a value that a subclass supplies through GetValue; the colour version returns
 * the colour it was built with. Neither id nor colour has a setter, so changing one means building
 * another config.
 */
#pragma once

#include <string>
#include <utility>

#include "Engine/Math.h"

namespace Utils::ValueChangers {

template <class T>
class ValuePresetConfig {
public:
    explicit ValuePresetConfig(std::string id) : _id(std::move(id)) {}
    virtual ~ValuePresetConfig() = default;

    const std::string& Id() const { return _id; }
    virtual T GetValue() const = 0;

private:
    std::string _id;
};

class ColorPresetConfig : public ValuePresetConfig<Engine::Color> {
public:
    ColorPresetConfig(std::string id, Engine::Color color)
        : ValuePresetConfig(std::move(id)), _color(color) {}

    Engine::Color GetValue() const override { return _color; }

private:
    Engine::Color _color;
};

}  // namespace Utils::ValueChangers
