#pragma once

#include <cstdlib>
#include <string>
#include <utility>

namespace InspectorGUI {

// Marks a method to be offered as a button in the editor's inspector.
struct ButtonAttribute {
    ButtonAttribute(std::string method, std::string label = "", std::string tooltip = "", float width = -1,
                    float minWidth = -1, int fontSize = 0)
        : Method(std::move(method)),
          Label(std::move(label)),
          Tooltip(std::move(tooltip)),
          Width(width),
          MinWidth(minWidth),
          FontSize(std::abs(fontSize)) {}

    std::string Method;
    std::string Label;
    std::string Tooltip;
    float Width;
    float MinWidth;
    int FontSize;
};

}  // namespace InspectorGUI
