#pragma once

// A UI text label: a graphic that shows a text in its colour. Headless: the text is kept for anyone to
// read; no glyphs are laid out.

#include <string>
#include <utility>

#include "Engine/UI/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        SetVerticesDirty();
    }

private:
    std::string _text;
};

}  // namespace Engine
