#pragma once

#include <string>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Ref.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"

namespace SkillsTest {

// The name a shipped skill card shows (the static id of a skill without a configured look), or a marker
// when the slot holds no skill card.
inline std::string CardName(
    const Engine::Ref<Core::UI::Drawers::UIDrawer<const Gameplay::Battle::Skills::ISkillData>>& slot) {
    auto* card = dynamic_cast<Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer*>(slot.Get());
    if (card == nullptr || card->skillNameText.Get() == nullptr) return "<no skill card>";
    return card->skillNameText->GetText();
}

}  // namespace SkillsTest
