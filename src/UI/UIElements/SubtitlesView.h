#pragma once

#include <vector>

#include "Core/Media/MediaModuleConfig.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Localize.h"

namespace UI::UIElements {

// The subtitle line of a cutscene: holds the wanted line and the applied one and reconciles them once per
// frame, fading the old line out before the new one fades in.
class SubtitlesView : public Engine::Component {
public:
    Engine::Ref<Core::Transition::TransitionsGroup> _transitionGroup;
    Engine::Ref<Engine::Localize> _localizeText;
    Engine::Ref<Engine::LayoutGroup> _layoutGroup;
    Engine::Ref<Engine::GameObject> _shadowObject;

    void Initialize(std::vector<Core::Media::SubtitleLocalization> localizations) {
        _localizations = std::move(localizations);
        _animationLocalizationIndex = -1;
        _currentLocalizationIndex = -1;
    }
    void SetSubtitleIndex(int index) { _animationLocalizationIndex = index; }
    void Clear() { _animationLocalizationIndex = -1; }

    int WantedIndex() const { return _animationLocalizationIndex; }
    int CurrentIndex() const { return _currentLocalizationIndex; }

protected:
    void Awake() override;
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    std::vector<Core::Media::SubtitleLocalization> _localizations;
    int _animationLocalizationIndex = -1;
    int _currentLocalizationIndex = -1;
};

}  // namespace UI::UIElements
