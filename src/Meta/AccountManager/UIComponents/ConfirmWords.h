#pragma once

// The recovery-phrase confirmation: three asked positions, a shuffled pool of the phrase's words and the
// slots the player drags them into (through the scene's ThingsInputController). The models and the
// controller hold the logic; the screen, its slots and its words only follow the models. Main thread. No
// word is ever written to the log.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Plugins/ThingsInput/ThingsInput.h"
#include "Utils/ObservableVars/Observable.h"

namespace Meta::AccountManager::UIComponents {

// The drag groups: a slot, a word of the pool, and the pool's own drop area.
struct ConfirmWordGroup {
    static constexpr std::int32_t ConfirmSlotGroup = 0;
    static constexpr std::int32_t ConfirmVariantGroup = 1;
    static constexpr std::int32_t ConfirmVariantArea = 2;
};

// A word of the phrase: its position, its text, and whether it is in the pool (false while in a slot).
struct ConfirmVariantModel {
    ConfirmVariantModel(std::int32_t index, std::string word) : index(index), word(std::move(word)) {}

    std::int32_t index;
    std::string word;
    Utils::ObservableVars::Observable<bool> visible{"ConfirmVariantModel", true};
};

struct ConfirmSlotModel {
    enum class State : std::int32_t { empty = 0, correct = 1, incorrect = 2 };

    ConfirmSlotModel(std::int32_t index, std::int32_t wordIndex) : index(index), wordIndex(wordIndex) {}

    std::int32_t index;
    // The asked position (0-based).
    std::int32_t wordIndex;
    // The word placed in the slot; null while empty.
    Utils::ObservableVars::Observable<std::shared_ptr<ConfirmVariantModel>> variant{"ConfirmSlotModel",
                                                                                    nullptr};
    Utils::ObservableVars::Observable<State> state{"ConfirmSlotModel", State::empty};
};

struct ConfirmWordsViewModel {
    std::vector<std::shared_ptr<ConfirmSlotModel>> slots;        // in slot order
    std::vector<std::shared_ptr<ConfirmVariantModel>> variants;  // in phrase order
};

class ConfirmWordsController {
public:
    static constexpr std::int32_t SlotsCount = 3;

    // The positions are drawn from random (the engine's shared source by default).
    explicit ConfirmWordsController(Engine::RandomSource& random = Engine::Random::Default())
        : _random(random) {}
    ~ConfirmWordsController() { Deinitialize(); }
    ConfirmWordsController(const ConfirmWordsController&) = delete;
    ConfirmWordsController& operator=(const ConfirmWordsController&) = delete;

    // Raised after every check: whether every slot holds the word of its position.
    Engine::Event<bool> OnCorrectChanged;

    // Draws SlotsCount distinct positions (ascending), builds the models and listens to the drops of the
    // scene's drag controller. std::invalid_argument for a phrase of fewer than SlotsCount words.
    std::shared_ptr<ConfirmWordsViewModel> Initialize(const std::vector<std::string>& words);
    void Deinitialize();

    // Applies a drop of source onto target, then CheckCorrect.
    void OnSlotFinishDrag(Plugins::ThingsInput::IThingInfo* source, Plugins::ThingsInput::IThingInfo* target);
    // Sets every slot's state by position and raises OnCorrectChanged.
    void CheckCorrect();

    const std::vector<std::int32_t>& RandomIndexes() const { return _randomIndexes; }
    const std::shared_ptr<ConfirmWordsViewModel>& ViewModel() const { return _viewModel; }

private:
    Engine::RandomSource& _random;
    std::vector<std::string> _words;
    std::vector<std::int32_t> _randomIndexes;
    std::shared_ptr<ConfirmWordsViewModel> _viewModel;
    Engine::Subscription _finishDrag;
};

class ConfirmWordSlot : public Engine::Component, public Plugins::ThingsInput::IThingInfo {
public:
    // Editor data.
    Engine::Ref<Engine::Text> numberText;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Text> wordText;
    Engine::Ref<Engine::GameObject> glowNormal;
    Engine::Ref<Engine::GameObject> glowCorrect;
    Engine::Ref<Engine::GameObject> glowIncorrect;

    std::shared_ptr<ConfirmSlotModel> model;
    std::int32_t slotIndex = 0;

    int groupId() const override { return ConfirmWordGroup::ConfirmSlotGroup; }
    int index() const override { return slotIndex; }
    // A slot with a word that is not correct yet.
    bool draggable() const override;

    void Initialize(std::shared_ptr<ConfirmSlotModel> slotModel);
    void OnVariantChanged(const std::shared_ptr<ConfirmVariantModel>& variant);
    void OnStateChanged(ConfirmSlotModel::State state);

protected:
    void OnDestroy() override;

private:
    Engine::Subscription _variantChanged, _stateChanged;
};

class ConfirmWordVariant : public Engine::Component, public Plugins::ThingsInput::IThingInfo {
public:
    // Editor data.
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Text> wordText;

    // For a pool word, its position in the phrase.
    std::int32_t slotIndex = 0;
    bool insideSlot = false;
    std::shared_ptr<ConfirmVariantModel> model;

    int groupId() const override {
        return insideSlot ? ConfirmWordGroup::ConfirmSlotGroup : ConfirmWordGroup::ConfirmVariantGroup;
    }
    int index() const override { return slotIndex; }
    bool draggable() const override { return insideSlot || (model && model->visible.Value()); }

    void Initialize(std::shared_ptr<ConfirmVariantModel> variantModel, bool inside);
    void OnVisibleChanged(bool visible);

protected:
    void OnDestroy() override;

private:
    Engine::Subscription _visibleChanged;
};

// The pool's drop area.
class ConfirmVariantArea : public Engine::Component, public Plugins::ThingsInput::IThingInfo {
public:
    int groupId() const override { return ConfirmWordGroup::ConfirmVariantArea; }
    int index() const override { return 0; }
    bool draggable() const override { return false; }
};

class ConfirmWordsScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "ConfirmWordsScreen";

    // Editor data.
    Engine::Ref<Engine::Transform> slotsTransform;
    Engine::Ref<Engine::Transform> variantsTransform;
    Engine::Ref<ConfirmWordSlot> slotTemplate;
    Engine::Ref<ConfirmWordVariant> variantTemplate;
    Engine::Ref<Engine::Localize> headerLocalize;

    // The pool's order is drawn from random (the engine's shared source unless set).
    Engine::RandomSource* random = nullptr;

    Engine::Localize* HeaderLocalize() const { return headerLocalize.Get(); }
    bool IsBlock() const override { return IsVisible(); }
    const std::vector<ConfirmWordSlot*>& Slots() const { return slots; }
    // The pool, in its shuffled order.
    const std::vector<ConfirmWordVariant*>& Variants() const { return variants; }

    // Makes a slot per slot model and a pool word per word model, in shuffled order.
    void Initialize(const std::shared_ptr<ConfirmWordsViewModel>& viewModel);
    void Deinitialize();

    static void Layout(ConfirmWordsScreen& screen);

protected:
    void OnDestroy() override;

private:
    std::vector<ConfirmWordSlot*> slots;
    std::vector<ConfirmWordVariant*> variants;
};

}  // namespace Meta::AccountManager::UIComponents
