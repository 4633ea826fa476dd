/*
 * Shows the coming turns as a strip of rows, one per round, with a card for each turn that can
 * still be played. UpdateTurnsQueue copies the round data, binds the rows, returns the strip to
 * its first row and marks the cards as next. Later calls walk the rows in order, mark cards as
 * previous, active or next, and scroll to the active one. The strip's position is shared by the
 * reset and the scroll, so both first kill the tween tagged with this view.
 */
#include "Gameplay/NewBattle/View/UI/BattleTurnsQueueView.h"

#include "Engine/Tween.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"

namespace Gameplay::NewBattle::View::UI {

namespace {
using Core::Strategies::BattleStrategyRoundTurnsData;
using Core::Strategies::BattleStrategyTurnData;

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Keeps the collection's order and leaves out items of another type; a missing collection gives an
// empty list. The pointers are borrowed from the collection, so use them at once and fetch them
// again after a new Bind.
template <class T>
std::vector<T*> ItemsOf(const Engine::Ref<::Core::UI::Drawers::UICollectionDrawer>& collection) {
    std::vector<T*> items;
    if (auto* live = collection.Get())
        for (auto* item : live->Items())
            if (auto* typed = dynamic_cast<T*>(item)) items.push_back(typed);
    return items;
}
}  // namespace

// ---- one card ----

void BattleSkillUseDataDrawer::Init(BattleSkillUseState state) {
    _state = state;
    // An object belongs in one of the three lists: the calls run in sequence, so for an object
    // listed twice the later call decides.
    SetActive(previousStateObjects, state == BattleSkillUseState::Previous);
    SetActive(activeStateObjects, state == BattleSkillUseState::Active);
    SetActive(nextStateObjects, state == BattleSkillUseState::Next);
}

void BattleSkillUseDataDrawer::Draw(const std::shared_ptr<BattleStrategyTurnData>& turn) {
    if (!turn) return;
    for (const auto& drawer : skillDataDrawers)
        if (auto* card = drawer.Get()) card->Bind(turn->Skill);
    if (auto* colors = skillUserColorsHandler.Get(); colors && turn->SkillUser)
        colors->ApplyValues(turn->SkillUser->VisualConfig().ColorPreset);
}

// ---- one row ----

void BattleStrategyRoundTurnsView::Draw(const std::shared_ptr<BattleStrategyRoundTurnsData>& round) {
    auto* collection = uiCollectionDrawer.Get();
    if (collection == nullptr || !round) return;
    auto shown = std::make_shared<std::vector<std::shared_ptr<BattleStrategyTurnData>>>();
    for (const auto& turn : round->Turns) {
        // The user is checked here because the next line dereferences it.
        if (!turn.Skill || turn.SkillUser == nullptr) continue;
        const auto& character = turn.SkillUser->BattleCharacter();
        // Fallen characters and those about to miss their step get no card, so a row can hold
        // fewer cards than its round has turns.
        if (character.Health == 0 || character.SkipNextStep) continue;
        shown->push_back(std::make_shared<BattleStrategyTurnData>(turn));
    }
    collection->Bind(shown);
}

std::vector<BattleSkillUseDataDrawer*> BattleStrategyRoundTurnsView::Cards() const {
    return ItemsOf<BattleSkillUseDataDrawer>(uiCollectionDrawer);
}

// Marks the cards up to the match as previous, the match as active and the rest as next. For round
// 5, cards with indices 4, 5 and 6 become previous, active and next, and the second is returned.
// With isNext set, the match lies in an earlier row: every card becomes next and the result is
// null.
BattleSkillUseDataDrawer* BattleStrategyRoundTurnsView::SetCurrentPlayingSkill(std::uint32_t round,
                                                                               bool isNext) {
    BattleSkillUseDataDrawer* skillDrawer = nullptr;
    for (auto* card : Cards()) {
        const auto turn = card->Target();
        if (isNext) {
            // Tested first, so cards after the match stay next even when they are equipment or
            // carry the same index.
            card->Init(BattleSkillUseState::Next);
        } else if (turn && turn->IsEquipment) {
            card->Init(BattleSkillUseState::Previous);
        } else if (turn && turn->RoundIndex == round) {
            card->Init(BattleSkillUseState::Active);
            skillDrawer = card;
            // Changes the local copy, which switches the remaining cards of this row to next.
            isNext = true;
        } else {
            card->Init(BattleSkillUseState::Previous);
        }
    }
    return skillDrawer;
}

BattleSkillUseDataDrawer* BattleStrategyRoundTurnsView::ShowEquipmentSkill() {
    BattleSkillUseDataDrawer* skillDrawer = nullptr;
    for (auto* card : Cards()) {
        const auto turn = card->Target();
        if (turn && turn->IsEquipment) {
            card->Init(BattleSkillUseState::Active);
            // With several equipment cards all turn active, and the last one is returned.
            skillDrawer = card;
        } else {
            card->Init(BattleSkillUseState::Next);
        }
    }
    return skillDrawer;
}

void BattleStrategyRoundTurnsView::ResetDrawers() {
    for (auto* card : Cards()) card->Init(BattleSkillUseState::Next);
}

// ---- the strip ----

std::vector<BattleStrategyRoundTurnsView*> BattleTurnsQueueView::Rows() const {
    return ItemsOf<BattleStrategyRoundTurnsView>(turnsCollectionDrawer);
}

// Measured in the strip's own space, so the result does not change as the strip scrolls. Negated,
// it is the strip position that brings the element to the origin: an element at 300 needs the
// strip at -300, at unit scale.
float BattleTurnsQueueView::ContentX(Engine::Transform& element) const {
    auto* strip = content.Get();
    return strip ? strip->InverseTransformPoint(element.Position()).x : element.LocalPosition().x;
}

void BattleTurnsQueueView::UpdateTurnsQueue(
    const std::vector<BattleStrategyRoundTurnsData>& roundSkillsData) {
    auto* collection = turnsCollectionDrawer.Get();
    if (collection == nullptr) return;
    auto rows = std::make_shared<std::vector<std::shared_ptr<BattleStrategyRoundTurnsData>>>();
    rows->reserve(roundSkillsData.size());
    for (const auto& round : roundSkillsData)
        rows->push_back(std::make_shared<BattleStrategyRoundTurnsData>(round));
    collection->Clear();
    collection->Bind(rows);
    auto* strip = content.Get();
    if (strip != nullptr) {
        // New rows have no settled positions until the layout has run, and ContentX below reads
        // them.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(strip);
        const auto placed = Rows();
        if (!placed.empty()) {
            auto position = strip->LocalPosition();
            position.x = -ContentX(*placed.front()->GetTransform());
            // A scroll still running would overwrite the position set next.
            Engine::Tweens::KillByTag(this);
            strip->SetLocalPosition(position);
        }
    }
    ResetAllTurnDrawers();
}

void BattleTurnsQueueView::ResetAllTurnDrawers() {
    for (auto* row : Rows()) row->ResetDrawers();
}

void BattleTurnsQueueView::TryShowCurrentSkill(std::uint32_t skillIndex) {
    BattleSkillUseDataDrawer* found = nullptr;
    for (auto* row : Rows()) {
        // Once a row has found the card, the rows after it are told to mark theirs as next. If no
        // row finds it, the cards end as previous and the strip stays put.
        auto* card = row->SetCurrentPlayingSkill(skillIndex, found != nullptr);
        if (found == nullptr) found = card;
    }
    if (found != nullptr) ShowAndScrollToSkill(*found);
}

void BattleTurnsQueueView::ShowEquipmentSkill() {
    BattleSkillUseDataDrawer* found = nullptr;
    for (auto* row : Rows())
        if (auto* card = row->ShowEquipmentSkill()) found = card;
    if (found != nullptr) ShowAndScrollToSkill(*found);
}

void BattleTurnsQueueView::ShowAndScrollToSkill(BattleSkillUseDataDrawer& skillDrawer) {
    auto* strip = content.Get();
    if (strip == nullptr) return;
    const auto start = strip->LocalPosition();
    const float target = -ContentX(*skillDrawer.GetTransform());
    // The kill has to precede the new tween, which carries the same tag and would be killed with
    // the old one.
    Engine::Tweens::KillByTag(this);
    Engine::Tweens::To(start.x, target, ScrollDuration,
                       [moved = Engine::Ref<Engine::RectTransform>(strip), start](float x) {
                           if (auto* live = moved.Get()) live->SetLocalPosition({x, start.y, start.z});
                       },
                       nullptr, {0.0f, false, "", this});
}

void BattleTurnsQueueView::OnDestroy() {
    // The tag is this view's address, so no tween may keep it once the view is gone.
    Engine::Tweens::KillByTag(this);
}

}  // namespace Gameplay::NewBattle::View::UI
