/*
 * Runs the check that the player knows the recovery phrase: some positions are drawn at random and
 * the player drags the matching words into their slots. The controller makes a view model of slots
 * and words, and the screen builds one cell for each of them. A finished drag comes back from
 * ThingsInputController to the controller, which changes the models; the cells follow through
 * their subscriptions, and OnCorrectChanged reports whether all slots are right. Layout builds the
 * screen and must come before the controller's Initialize where the scene has no drag input yet.
 */
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Object.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Layout/LayoutGroups.h"

namespace Meta::AccountManager::UIComponents {

using Plugins::ThingsInput::IThingInfo;

// ---- ConfirmWordsController ----

std::shared_ptr<ConfirmWordsViewModel> ConfirmWordsController::Initialize(
    const std::vector<std::string>& words) {
    // Fewer words than slots could never give distinct positions.
    if (words.size() < static_cast<std::size_t>(SlotsCount))
        throw std::invalid_argument("ConfirmWordsController needs at least 3 words");
    // Ends an earlier subscription first, so that a second Initialize does not handle a drop
    // twice.
    Deinitialize();
    _words = words;
    const int count = static_cast<int>(words.size());
    _randomIndexes.clear();
    // Draws until the positions are distinct: 7, 2, 7, 11 drops the second 7 and keeps 7, 2, 11.
    // The check on the word count above is what lets this loop end.
    while (static_cast<std::int32_t>(_randomIndexes.size()) < SlotsCount) {
        const std::int32_t position = _random.Range(0, count);
        if (std::find(_randomIndexes.begin(), _randomIndexes.end(), position) == _randomIndexes.end())
            _randomIndexes.push_back(position);
    }
    // Slots ask for their words in phrase order: 7, 2, 11 becomes 2, 7, 11, shown as numbers 3, 8
    // and 12. From here on entry i belongs to slot i, which CheckCorrect relies on.
    std::sort(_randomIndexes.begin(), _randomIndexes.end());

    // Each variant stands in the list at its own phrase position. OnSlotFinishDrag uses a dragged
    // word's index to look it up here, so this list must not be shuffled; the screen shuffles its
    // cells instead.
    _viewModel = std::make_shared<ConfirmWordsViewModel>();
    for (int j = 0; j < count; ++j)
        _viewModel->variants.push_back(std::make_shared<ConfirmVariantModel>(j, words[j]));
    for (std::int32_t i = 0; i < SlotsCount; ++i)
        _viewModel->slots.push_back(std::make_shared<ConfirmSlotModel>(i, _randomIndexes[i]));

    // Without a drag controller the view model is still made, but no drop will reach it. The
    // handler holds this, so the subscription must not outlive the controller object.
    if (auto* controller = Plugins::ThingsInput::ThingsInputController::Instance()) {
        _finishDrag = controller->SlotFinishDrag.Subscribe(
            [this](IThingInfo* source, IThingInfo* target) { OnSlotFinishDrag(source, target); });
    }
    return _viewModel;
}

void ConfirmWordsController::Deinitialize() {
    // The view model and the drawn positions stay, so the last arrangement can still be read after
    // the drops are cut off.
    _finishDrag.Unsubscribe();
}

void ConfirmWordsController::OnSlotFinishDrag(IThingInfo* source, IThingInfo* target) {
    // A drag without a source or a target changes nothing and raises no OnCorrectChanged.
    if (source == nullptr || target == nullptr || !_viewModel) return;
    auto& slots = _viewModel->slots;
    auto& variants = _viewModel->variants;
    // Null for an index outside the list, so that a thing with a foreign index is passed over in
    // the branches below.
    const auto slotAt = [&slots](int index) -> ConfirmSlotModel* {
        return index >= 0 && index < static_cast<int>(slots.size()) ? slots[index].get() : nullptr;
    };
    const int from = source->groupId();
    const int to = target->groupId();

    if (from == ConfirmWordGroup::ConfirmVariantGroup && to == ConfirmWordGroup::ConfirmSlotGroup) {
        auto* slot = slotAt(target->index());
        const int wordIndex = source->index();
        if (slot != nullptr && wordIndex >= 0 && wordIndex < static_cast<int>(variants.size())) {
            // The word pushed out of the slot returns to the pool before the new one is hidden. In
            // this order a slot that is given the word it already holds ends with that word
            // hidden, as it should be while it lies in a slot.
            if (const auto& old = slot->variant.Value()) old->visible.SetValue(true);
            const auto& dragged = variants[wordIndex];
            slot->variant.SetValue(dragged);
            dragged->visible.SetValue(false);
        }
    } else if (from == ConfirmWordGroup::ConfirmSlotGroup &&
               (to == ConfirmWordGroup::ConfirmVariantArea || to == ConfirmWordGroup::ConfirmVariantGroup)) {
        if (auto* slot = slotAt(source->index())) {
            // The word is shown in the pool again while the slot still holds it; after the
            // clearing below the slot no longer leads to it.
            if (const auto& word = slot->variant.Value()) word->visible.SetValue(true);
            slot->variant.SetValue(nullptr);
        }
    } else if (from == ConfirmWordGroup::ConfirmSlotGroup && to == ConfirmWordGroup::ConfirmSlotGroup) {
        auto* first = slotAt(source->index());
        auto* second = slotAt(target->index());
        if (first != nullptr && second != nullptr && first != second) {
            // Both words are copied out before either slot changes, because the first SetValue
            // would overwrite one of them. An empty second slot simply takes the word and leaves
            // the first empty. Visibility stays untouched, as both words remain outside the pool.
            auto firstWord = first->variant.Value();
            auto secondWord = second->variant.Value();
            first->variant.SetValue(std::move(secondWord));
            second->variant.SetValue(std::move(firstWord));
        }
    }
    // Also runs when the drop moved nothing, so listeners can receive the same result several
    // times in a row.
    CheckCorrect();
}

// Sets the state of every slot without stopping at the first wrong one, since the glows follow
// these states. An empty slot counts against the result just as a wrong word does.
void ConfirmWordsController::CheckCorrect() {
    if (!_viewModel) return;
    bool allCorrect = true;
    for (std::size_t i = 0; i < _viewModel->slots.size(); ++i) {
        auto& slot = *_viewModel->slots[i];
        const auto& word = slot.variant.Value();
        if (!word) {
            slot.state.SetValue(ConfirmSlotModel::State::empty);
            allCorrect = false;
        } else if (word->index == _randomIndexes[i]) {
            // Compared by phrase position: with 2, 7, 11 drawn, the middle slot turns correct for
            // the word whose index is 7.
            slot.state.SetValue(ConfirmSlotModel::State::correct);
        } else {
            slot.state.SetValue(ConfirmSlotModel::State::incorrect);
            allCorrect = false;
        }
    }
    OnCorrectChanged.Invoke(allCorrect);
}

// ---- ConfirmWordSlot ----

bool ConfirmWordSlot::draggable() const {
    // A word in its right place is locked, and an empty slot has nothing to lift.
    return model && model->variant.Value() && model->state.Value() != ConfirmSlotModel::State::correct;
}

void ConfirmWordSlot::Initialize(std::shared_ptr<ConfirmSlotModel> slotModel) {
    model = std::move(slotModel);
    slotIndex = model->index;
    if (auto* number = numberText.Get()) number->SetText(std::to_string(model->wordIndex + 1));
    // The current values are shown by hand, so that the cell is right even if no change ever
    // follows; the subscriptions take care of later ones.
    OnVariantChanged(model->variant.Value());
    OnStateChanged(model->state.Value());
    _variantChanged = model->variant.OnValueChanged.Subscribe(
        [this](const std::shared_ptr<ConfirmVariantModel>& variant) { OnVariantChanged(variant); });
    _stateChanged = model->state.OnValueChanged.Subscribe(
        [this](const ConfirmSlotModel::State& state) { OnStateChanged(state); });
}

void ConfirmWordSlot::OnVariantChanged(const std::shared_ptr<ConfirmVariantModel>& variant) {
    if (auto* part = container.Get()) part->SetActive(variant != nullptr);
    if (auto* text = wordText.Get()) text->SetText(variant ? variant->word : std::string());
}

void ConfirmWordSlot::OnStateChanged(ConfirmSlotModel::State state) {
    // The state picks its one glow, and the other two are switched off in the same pass.
    if (auto* glow = glowNormal.Get()) glow->SetActive(state == ConfirmSlotModel::State::empty);
    if (auto* glow = glowCorrect.Get()) glow->SetActive(state == ConfirmSlotModel::State::correct);
    if (auto* glow = glowIncorrect.Get()) glow->SetActive(state == ConfirmSlotModel::State::incorrect);
}

void ConfirmWordSlot::OnDestroy() {
    // The handlers hold this cell, while the models are shared and can outlive it; a later change
    // would otherwise call into a destroyed object.
    _variantChanged.Unsubscribe();
    _stateChanged.Unsubscribe();
}

// ---- ConfirmWordVariant ----

void ConfirmWordVariant::Initialize(std::shared_ptr<ConfirmVariantModel> variantModel, bool inside) {
    model = std::move(variantModel);
    insideSlot = inside;
    slotIndex = model->index;
    if (auto* text = wordText.Get()) text->SetText(model->word);
    OnVisibleChanged(model->visible.Value());
    _visibleChanged =
        model->visible.OnValueChanged.Subscribe([this](const bool& visible) { OnVisibleChanged(visible); });
}

void ConfirmWordVariant::OnVisibleChanged(bool visible) {
    // Switches off the word's holder and not the cell, which therefore keeps its place in the
    // grid, and the other words do not shift when one is taken. A cell marked as inside a slot
    // stays shown although its word is hidden from the pool.
    if (auto* part = container.Get()) part->SetActive(visible || insideSlot);
}

void ConfirmWordVariant::OnDestroy() {
    _visibleChanged.Unsubscribe();
}

// ---- ConfirmWordsScreen ----

void ConfirmWordsScreen::Initialize(const std::shared_ptr<ConfirmWordsViewModel>& viewModel) {
    // Clears the old cells before the null check, so a call without a view model leaves an empty
    // screen.
    Deinitialize();
    if (!viewModel) return;
    for (const auto& slotModel : viewModel->slots) {
        auto* object = Engine::Instantiate(*slotTemplate->GetGameObject(), slotsTransform.Get());
        object->SetActive(true);
        auto* slot = object->GetComponent<ConfirmWordSlot>();
        slot->Initialize(slotModel);
        slots.push_back(slot);
    }
    Engine::RandomSource& source = random != nullptr ? *random : Engine::Random::Default();
    std::vector<std::pair<float, std::shared_ptr<ConfirmVariantModel>>> keyed;
    keyed.reserve(viewModel->variants.size());
    // Shuffles by sorting on random keys: keys 0.8, 0.1, 0.5 for words 0, 1, 2 give the order 1,
    // 2, 0. Equal keys keep phrase order. A source set in random makes the order repeatable; the
    // models keep their indexes either way.
    for (const auto& variant : viewModel->variants) keyed.emplace_back(source.Value(), variant);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, variantModel] : keyed) {
        auto* object = Engine::Instantiate(*variantTemplate->GetGameObject(), variantsTransform.Get());
        object->SetActive(true);
        auto* variant = object->GetComponent<ConfirmWordVariant>();
        variant->Initialize(variantModel, false);
        variants.push_back(variant);
    }
    // The new cells take their places in the grids now, before the player reaches for them.
    for (auto* cells : {slotsTransform.Get(), variantsTransform.Get()})
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<Engine::RectTransform*>(cells));
}

void ConfirmWordsScreen::Deinitialize() {
    // The drag controller must not keep pointing at a slot or word that is about to go: a hovered one is
    // forgotten, a dragged one ends as a cancelled drag.
    if (auto* controller = Plugins::ThingsInput::ThingsInputController::Instance()) {
        // Matches by address against this screen's own cells, so a drag or hover that belongs to
        // something else is left alone. It has to run before the cells are destroyed and the lists
        // emptied.
        const auto isOurs = [this](const IThingInfo* thing) {
            return thing != nullptr && (std::find(slots.begin(), slots.end(), thing) != slots.end() ||
                                        std::find(variants.begin(), variants.end(), thing) != variants.end());
        };
        // The hover goes first, so that none of these cells is still marked as hovered when the
        // drag is ended.
        if (isOurs(controller->HoveredThing())) controller->OnSlotEnter(nullptr);
        if (IThingInfo* dragged = controller->DraggingThing(); isOurs(dragged))
            controller->OnSlotEndDrag(dragged);
    }
    // Destroyed at once and not at the end of the frame, so old cells do not share the grid with
    // the new ones that Initialize adds next.
    for (auto* slot : slots) Engine::Object::DestroyImmediate(slot->GetGameObject());
    for (auto* variant : variants) Engine::Object::DestroyImmediate(variant->GetGameObject());
    slots.clear();
    variants.clear();
}

void ConfirmWordsScreen::OnDestroy() {
    // The made objects are children of the screen and go with it.
    slots.clear();
    variants.clear();
}

namespace {

constexpr Engine::Vector2 CellSize{200.0f, 60.0f};
constexpr Engine::Vector2 CellSpacing{20.0f, 20.0f};

// Creates the object with a RectTransform; the static casts to that type further down depend on
// it.
Engine::GameObject* Child(Engine::Transform* parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

// Pointer events reach the drag controller through a ThingInput on each draggable or drop target.
void MakeThing(Engine::GameObject* object, bool drag) {
    auto* input = object->AddComponent<Plugins::ThingsInput::ThingInput>();
    // Everything made here can be hovered and so be dropped on; drag is given just to cells that
    // hold a word.
    input->hover = true;
    input->drag = drag;
}

// The word's text is what a drag lifts out of the cell: its holder stays under the screen's control. It is
// built as a prefab of its own, so that the drag can copy it onto the effects canvas.
Engine::Text* WordText(Engine::Transform* parent) {
    auto* word = Engine::Prefab::Build(
        [](Engine::Transform* under) {
            auto* text = Child(under, "Text");
            text->AddComponent<Engine::Text>();
            return text;
        },
        parent);
    return word->GetComponent<Engine::Text>();
}

void MakeGhost(Engine::GameObject* object, Engine::Text* word) {
    object->AddComponent<Plugins::ThingsInput::ThingDragGhost>()->draggableObject = word->GetGameObject();
}

// The canvas over the screen that carries the dragged word.
void MakeDragFx(Engine::Transform* root) {
    // An existing ghost controller is kept, so a second screen adds no second effects canvas.
    if (Plugins::ThingsInput::ThingDragGhostController::Instance() != nullptr) return;
    auto* fx = Child(root, "DragFx");
    auto* stretched = static_cast<Engine::RectTransform*>(fx->GetTransform());
    // Anchors at 0 and 1 with no extra size make the rectangle fill its parent at any resolution;
    // the container below does the same inside it.
    stretched->SetAnchorMin({0.0f, 0.0f});
    stretched->SetAnchorMax({1.0f, 1.0f});
    stretched->SetSizeDelta({0.0f, 0.0f});
    auto* container =
        static_cast<Engine::RectTransform*>(Child(fx->GetTransform(), "Container")->GetTransform());
    container->SetAnchorMin({0.0f, 0.0f});
    container->SetAnchorMax({1.0f, 1.0f});
    container->SetSizeDelta({0.0f, 0.0f});
    auto* ghosts = fx->AddComponent<Plugins::ThingsInput::ThingDragGhostController>();
    ghosts->fxCanvas = fx->AddComponent<Engine::Canvas>();
    // The dragged word must not hide the slot under the finger from the drop.
    fx->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    ghosts->fxCanvasContainer = container;
}

// A row of cells centred on the screen at height y: the asked slots above, the pool of words below.
Engine::GameObject* Cells(Engine::Transform* root, const std::string& name, float y, int columns) {
    auto* object = Child(root, name);
    auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
    rect->SetAnchoredPosition({0.0f, y});
    // Each column takes 200 + 20 units, so 3 columns are 660 wide and 4 are 880; the height of 4 *
    // (60 + 20) = 320 leaves room for four rows.
    rect->SetSizeDelta({columns * (CellSize.x + CellSpacing.x), 4.0f * (CellSize.y + CellSpacing.y)});
    auto* grid = object->AddComponent<::UI::Layout::CentredGridLayoutGroup>();
    grid->cellSize = CellSize;
    grid->spacing = CellSpacing;
    grid->constraint = ::UI::Layout::CentredGridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return object;
}

Engine::GameObject* BuildSlot(Engine::Transform* parent) {
    return Engine::Prefab::Build(
        [](Engine::Transform* under) {
            auto* object = Child(under, "ConfirmWordSlot");
            auto* slot = object->AddComponent<ConfirmWordSlot>();
            // The number stands beside the word's holder, not in it, so an empty slot still tells
            // which word it asks for.
            slot->numberText = Child(object->GetTransform(), "Number")->AddComponent<Engine::Text>();
            auto* part = Child(object->GetTransform(), "Word");
            slot->container = part;
            slot->wordText = WordText(part->GetTransform());
            slot->glowNormal = Child(object->GetTransform(), "GlowNormal");
            slot->glowCorrect = Child(object->GetTransform(), "GlowCorrect");
            slot->glowIncorrect = Child(object->GetTransform(), "GlowIncorrect");
            // The input allows dragging even though a new slot is empty; draggable() decides from
            // the slot's current state.
            MakeThing(object, true);
            MakeGhost(object, slot->wordText.Get());
            return object;
        },
        parent);
}

// The pool's counterpart of BuildSlot, with neither number nor glows. The ghost is added after
// wordText is set, because it takes the text's object from there.
Engine::GameObject* BuildVariant(Engine::Transform* parent) {
    return Engine::Prefab::Build(
        [](Engine::Transform* under) {
            auto* object = Child(under, "ConfirmWordVariant");
            auto* variant = object->AddComponent<ConfirmWordVariant>();
            auto* part = Child(object->GetTransform(), "Word");
            variant->container = part;
            variant->wordText = WordText(part->GetTransform());
            MakeThing(object, true);
            MakeGhost(object, variant->wordText.Get());
            return object;
        },
        parent);
}

}  // namespace

void ConfirmWordsScreen::Layout(ConfirmWordsScreen& screen) {
    auto* root = screen.GetGameObject()->GetTransform();
    auto* header = Child(root, "Header");
    header->AddComponent<Engine::Text>();
    screen.headerLocalize = header->AddComponent<Engine::Localize>();
    // As many columns as slots, so the asked words stand in one row.
    screen.slotsTransform = Cells(root, "Slots", 250.0f, ConfirmWordsController::SlotsCount)->GetTransform();
    auto* pool = Cells(root, "Variants", -150.0f, 4);
    // The pool itself is a drop target, so a word can be given back between the cells too; it
    // cannot be dragged.
    pool->AddComponent<ConfirmVariantArea>();
    MakeThing(pool, false);
    screen.variantsTransform = pool->GetTransform();
    // The drops reach the controller through the scene's drag input; the login scene has none of its own.
    // It is made awake at once, before the screen is first shown.
    if (Plugins::ThingsInput::ThingsInputController::Instance() == nullptr)
        Engine::GameObject::Create("ThingsInput")
            ->AddComponent<Plugins::ThingsInput::ThingsInputController>();
    // The holder is switched off before the templates are built in it, so they stay out of sight;
    // their copies are made under the two grids and are active there.
    auto* templates = Child(root, "Templates");
    templates->SetActive(false);
    screen.slotTemplate = BuildSlot(templates->GetTransform())->GetComponent<ConfirmWordSlot>();
    screen.variantTemplate = BuildVariant(templates->GetTransform())->GetComponent<ConfirmWordVariant>();
    // Last, so that the dragged word is drawn over the cells.
    MakeDragFx(root);
}

}  // namespace Meta::AccountManager::UIComponents
