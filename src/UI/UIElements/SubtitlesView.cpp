/*
 * Brings the displayed subtitle in line with the wanted index, one step per Apply call.
 */
#include "UI/UIElements/SubtitlesView.h"

namespace UI::UIElements {

void SubtitlesView::Awake() {
    if (auto* group = _transitionGroup.Get()) group->Hide(false, nullptr);
    // The two indices are set apart on purpose: equal values would make Apply return at once.
    _animationLocalizationIndex = -1;
    _currentLocalizationIndex = 0;
    Apply();
}

void SubtitlesView::Apply() {
    if (_animationLocalizationIndex == _currentLocalizationIndex) return;
    auto* group = _transitionGroup.Get();
    if (group != nullptr && group->IsVisible()) {
        group->Hide(true, nullptr);
        // The applied index stays unchanged, so later frames come back here until the old line is
        // hidden.
        return;
    }
    const int last = static_cast<int>(_localizations.size()) - 1;
    // With three lines, a wanted 5 becomes 2; with none, last is -1 and nothing is shown.
    if (_animationLocalizationIndex > last) _animationLocalizationIndex = last;
    _currentLocalizationIndex = _animationLocalizationIndex;
    if (!_localizations.empty() && _animationLocalizationIndex >= 0 &&
        !_localizations[_animationLocalizationIndex].LocalizationKey.empty()) {
        const auto& line = _localizations[_animationLocalizationIndex];
        if (group != nullptr) group->Show(true, nullptr);
        if (auto* layout = _layoutGroup.Get()) layout->SetChildAlignment(line.Alignment);
        if (auto* shadow = _shadowObject.Get()) shadow->SetActive(line.IsShadow);
        if (auto* text = _localizeText.Get()) text->SetTerm(line.LocalizationKey);
    } else if (group != nullptr) {
        // No line selected, or one with an empty key: the group stays hidden.
        group->Hide(true, nullptr);
    }
}

}  // namespace UI::UIElements
