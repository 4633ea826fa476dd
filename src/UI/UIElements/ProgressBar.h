#pragma once

#include "Engine/Component.h"

namespace UI::UIElements {

// A progress bar (UI framework): the fraction shown, 0 to 1.
class ProgressBar : public Engine::Component {
public:
    virtual void SetProgress(float value) { _progress = value; }
    float Progress() const { return _progress; }

private:
    float _progress = 0.0f;
};

}  // namespace UI::UIElements
