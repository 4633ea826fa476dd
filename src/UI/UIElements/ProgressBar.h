#pragma once

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace UI::UIElements {

// Fills its images to the progress and shows it as a number (the progress times the maximum, rounded
// half to even) in its texts; a virtual progress moves it with a tween while real progress is unknown.
class ProgressBar : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> images;
    std::vector<Engine::Ref<Engine::Text>> texts;
    std::string textFormat = "{0}%";

    ~ProgressBar() override { StopVirtualProgress(); }

    float CurrentProgress() const { return _currentProgress; }
    float ProgressMax() const { return _progressMax; }

    void SetProgress(float value);
    // Stores the maximum and applies the current progress again.
    void SetMaxProgress(float value);
    // Tweens from the current progress to targetProgress over duration seconds of game time; a running one
    // is not stopped first.
    void StartVirtualProgress(float targetProgress, float duration);
    // Stops every virtual progress of this bar where it is.
    void StopVirtualProgress();

protected:
    void OnDisable() override { StopVirtualProgress(); }
    void OnDestroy() override { StopVirtualProgress(); }

private:
    float _currentProgress = 0.0f;
    float _progressMax = 100.0f;
};

}  // namespace UI::UIElements
