#pragma once

// The device screen in pixels. Headless: the size is whatever the platform (or a test) sets.

namespace Engine {

struct Screen {
    static float Width() { return Size().width; }
    static float Height() { return Size().height; }
    static void SetSize(float width, float height) { Size() = {width, height}; }

private:
    struct Pixels {
        float width = 1920.0f;
        float height = 1080.0f;
    };
    static Pixels& Size() {
        static Pixels size;
        return size;
    }
};

}  // namespace Engine
