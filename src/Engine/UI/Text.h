#pragma once

// A UI text label: a graphic that shows a text in its colour. Headless: the text is kept for anyone to
// read; the laid-out characters are the text's code points outside markup tags ("<...>").

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Graphic.h"

namespace Engine {

// How the lines of a text sit in its rectangle, across; they are always centred vertically here.
enum class HorizontalAlignment { Left, Center, Right };

class Text : public Graphic {
public:
    HorizontalAlignment Alignment() const { return _alignment; }
    void SetAlignment(HorizontalAlignment alignment) { _alignment = alignment; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        SetVerticesDirty();
    }

    // How many laid-out characters are drawn; 99999 for all.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    // Lays the text out now.
    void ForceMeshUpdate() { _laidOut = LayOut(_text); }
    // The characters of the last layout, as UTF-8 pieces.
    const std::vector<std::string>& LaidOutCharacters() const { return _laidOut; }

private:
    static std::vector<std::string> LayOut(const std::string& text) {
        std::vector<std::string> characters;
        bool inTag = false;
        for (std::size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (c == '<' && text.find('>', i) != std::string::npos) inTag = true;
            if (!inTag) characters.push_back(text.substr(i, length));
            if (c == '>') inTag = false;
            i += length;
        }
        return characters;
    }

    std::string _text;
    HorizontalAlignment _alignment = HorizontalAlignment::Center;
    int _maxVisibleCharacters = 99999;
    std::vector<std::string> _laidOut;
};

}  // namespace Engine
