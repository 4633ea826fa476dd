#pragma once

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"

namespace Core::UI::Drawers {

// Shows the translation of the term that its target's string form gives.
class LocalizedTextDrawer : public UIDrawer<> {
public:
    Engine::Ref<Engine::Localize> localize;

protected:
    void Draw(const DrawerTarget& target) override {
        if (auto* text = localize.Get()) text->SetTerm(target.ToString());
    }
};

}  // namespace Core::UI::Drawers
