#pragma once

#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Sets the start colour of a particle system to a constant colour. The particle system must be set
// (Engine::MissingReferenceException otherwise).
class ParticleColorChanger : public ColorChanger {
public:
    void SetParticleSystem(Engine::ParticleSystem* system) { particleSystem = system; }
    Engine::Color Default() const { return defaultColor; }

    // Editor set-up: without a particle system, the one on this object; the constant colour of its start
    // colour becomes the default.
    void OnValidate() {
        if (!particleSystem) particleSystem = GetComponent<Engine::ParticleSystem>();
        if (particleSystem) defaultColor = particleSystem->Main().startColor.color;
    }

    void SetColor(Engine::Color color) override {
        particleSystem->Main().startColor = Engine::MinMaxGradient::Constant(color);
    }
    void ToDefault() override { SetColor(defaultColor); }

private:
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Color defaultColor;
};

}  // namespace Utils::ValueChangers
