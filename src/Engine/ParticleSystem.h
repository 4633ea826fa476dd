#pragma once

// A particle system's settings as game logic reads and changes them. Headless: nothing is simulated.

#include <memory>

#include "Engine/AnimationCurve.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Mesh.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Engine {

// How a MinMaxCurve value is given; other numbers may come from stored data.
enum class ParticleSystemCurveMode : int { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A value that is a constant, a curve, or a random pick between two constants or two curves.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve;     // Curve mode
    AnimationCurve curveMin;  // TwoCurves mode: the lower curve
    AnimationCurve curveMax;  // TwoCurves mode: the upper curve

    static MinMaxCurve Constant(float value) {
        MinMaxCurve c;
        c.constant = value;
        return c;
    }
    static MinMaxCurve TwoConstants(float min, float max) {
        MinMaxCurve c;
        c.mode = ParticleSystemCurveMode::TwoConstants;
        c.constantMin = min;
        c.constantMax = max;
        return c;
    }
    static MinMaxCurve FromCurve(AnimationCurve value, float multiplier = 1.0f) {
        MinMaxCurve c;
        c.mode = ParticleSystemCurveMode::Curve;
        c.curve = std::move(value);
        c.curveMultiplier = multiplier;
        return c;
    }
    static MinMaxCurve TwoCurves(AnimationCurve min, AnimationCurve max, float multiplier = 1.0f) {
        MinMaxCurve c;
        c.mode = ParticleSystemCurveMode::TwoCurves;
        c.curveMin = std::move(min);
        c.curveMax = std::move(max);
        c.curveMultiplier = multiplier;
        return c;
    }
};

// How a MinMaxGradient colour is given; other numbers may come from stored data.
enum class ParticleSystemGradientMode : int {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4
};

// A colour that is a constant or a random pick between two constants. Gradients are not kept headless.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Engine::Color color = Engine::Color::White();  // Color mode: the constant colour
    Engine::Color colorMin = Engine::Color::White();
    Engine::Color colorMax = Engine::Color::White();

    static MinMaxGradient Constant(Engine::Color value) {
        MinMaxGradient g;
        g.color = value;
        return g;
    }
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        // Seconds a particle lives.
        MinMaxCurve startLifetime = MinMaxCurve::Constant(5.0f);
        // The colour a particle is born with.
        MinMaxGradient startColor;
    };

    // Where particles are emitted from: a mesh, or the surface of a skinned mesh renderer.
    struct ShapeModule {
        std::shared_ptr<Mesh> mesh;
        Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    };

    // Whether the system emits new particles.
    struct EmissionModule {
        bool enabled = true;
    };

    MainModule& Main() { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }
    const MainModule& Main() const { return _main; }
    ShapeModule& Shape() { return _shape; }
    const ShapeModule& Shape() const { return _shape; }

    // Whether it is playing (headless: only the flag that game logic switches).
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

private:
    MainModule _main;
    ShapeModule _shape;
    EmissionModule _emission;
    bool _playing = true;
};

}  // namespace Engine
