#pragma once

// The tab selectors of a tabbed popup laid out in code: one selector per tab, then the pages' container.

#include <initializer_list>
#include <memory>
#include <utility>

#include "Core/UI/Generic/TabSelector.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace UI::uGUIManager::LayoutBuilders {

// Each named selector has a button and its active and passive looks; the pages show under "Content".
template <class TView, class TId>
void TabsOf(TView& view, std::initializer_list<std::pair<TId, const char*>> tabs) {
    for (auto [id, name] : tabs) {
        auto* selector = ChildWith<Core::UI::Generic::TabSelector>(Under(view), name);
        selector->_button = Button(Under(*selector), "Button");
        selector->_activeState = {Child(Under(*selector), "Active")};
        selector->_passiveState = {Child(Under(*selector), "Passive")};
        auto tab = std::make_unique<typename TView::TabSelectorsById>();
        tab->_id = id;
        tab->_tabSelector = selector;
        view._tabSelectors.push_back(std::move(tab));
    }
    view._tabContainer = RectOf(Child(Under(view), "Content"));
}

}  // namespace UI::uGUIManager::LayoutBuilders
