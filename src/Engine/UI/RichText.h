#pragma once

// A text label whose text holds links with ids. Headless: no glyphs are laid out, so whatever lays the
// text out gives each link the rectangle it covers.

#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {

class RichText : public Text {
public:
    struct Link {
        std::string id;
        Ref<RectTransform> area;
    };

    std::vector<Link>& Links() { return _links; }
    const std::vector<Link>& Links() const { return _links; }

    // The index of the first link whose area holds the screen point seen through camera; -1 for none.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
        for (std::size_t i = 0; i < _links.size(); ++i) {
            const auto* area = _links[i].area.Get();
            if (area && RectTransformUtility::RectangleContainsScreenPoint(area, screenPoint, camera))
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::vector<Link> _links;
};

}  // namespace Engine
