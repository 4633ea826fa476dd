/*
 * Holds the modifier selected for one customization together with its options, and derives from
 * them the visuals, the price and whether anything differs from the server's data. Both Select
 * overloads end in one path that swaps the selection, moves the options subscription and raises
 * OnModifierChanged. That path also remembers the previous modifier, which ApplyCustomization
 * needs in order to reset it.
 */
#include "Gameplay/Customization/EntityCustomizationInfo.h"

#include <algorithm>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationCategory.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/CustomizationVisuals.h"
#include "Gameplay/Customization/VisualizationData.h"
#include "Network/GameShared/Static/Location/CustomizationStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Customization {

// The customization must not be null, as the initializers already dereference it. The default
// modifier is read through _customization, so that member has to be declared first.
EntityCustomizationInfo::EntityCustomizationInfo(std::shared_ptr<const EntityCustomization> customization)
    : _customization(std::move(customization)), _defaultModifier(_customization->GetDefaultModifier()) {
    Select(_defaultModifier);
}

void EntityCustomizationInfo::Select(std::shared_ptr<Modifiers::ICustomizationModifier> modifier) {
    // The options are taken before the next line moves the modifier away.
    auto options = modifier ? modifier->GetDefaultOptions() : nullptr;
    Select(std::move(modifier), std::move(options), true);
}

void EntityCustomizationInfo::Select(std::shared_ptr<Modifiers::ICustomizationModifier> modifier,
                                     std::shared_ptr<Modifiers::IModifierOptions> options, bool migrate) {
    // An unavailable modifier is refused with no change and no event, whereas null is accepted and
    // clears the selection.
    if (modifier && !modifier->Available()) return;
    _lastSelectedModifier = _selectedModifier;
    // The old options stay alive in this local until the end, since both Migrate and the final
    // event use them.
    auto oldOptions = std::move(_modifierOptions);
    _optionsChanged.Unsubscribe();
    _selectedModifier = std::move(modifier);
    _modifierOptions = std::move(options);
    if (_modifierOptions) {
        _optionsChanged = _modifierOptions->onChanged.Subscribe([this] {
            // An edit of the options reports the same modifier as both new and previous, which
            // tells it apart from a change of selection. The callback captures this, so the object
            // must stay at its address while subscribed.
            OnModifierChanged.Invoke(
                {this, _selectedModifier, _selectedModifier, _modifierOptions, _modifierOptions});
        });
        // The subscription already exists here, so if migrating raises onChanged, listeners hear
        // of it before the selection event below.
        if (migrate) _modifierOptions->Migrate(_lastSelectedModifier.get(), oldOptions.get());
    }
    OnModifierChanged.Invoke({this, _selectedModifier, _lastSelectedModifier, _modifierOptions, oldOptions});
}

void EntityCustomizationInfo::ApplyCustomization(const CustomizationVisuals& customizationVisuals) const {
    const auto data = _customization->VisualizationData();
    if (!data) return;
    // The reset comes first so that it cannot undo what the selected modifier applies: after
    // selecting A and then B, A is reset and B applied.
    if (_lastSelectedModifier)
        _lastSelectedModifier->ResetCustomization(customizationVisuals, _modifierOptions.get(), *data);
    if (_selectedModifier)
        _selectedModifier->ApplyCustomization(customizationVisuals, _modifierOptions.get(), *data);
}

const std::vector<Items::InventoryItemPair>& EntityCustomizationInfo::GetCustomizationPrice(
    bool isRecustomize, const GameShared::Static::Statics* statics) {
    // The first call fills both lists and its outcome is kept, even when no record was found: the
    // error is then logged once and both lists stay empty, whatever statics a later call passes.
    if (!_isPricesCached) {
        _isPricesCached = true;
        const auto record =
            statics ? statics->TryGet<GameShared::Static::Location::CustomizationStatic>(_customization->Id())
                    : nullptr;
        if (record) {
            for (const auto& item : record->Price.Items) _price.emplace_back(item);
            for (const auto& item : record->RecustomizePrice.Items) _recustomizePrice.emplace_back(item);
        } else {
            Engine::Debug::LogError("EntityCustomizationInfo static by Id " + _customization->Id() +
                                    " not found ");
        }
    }
    return isRecustomize ? _recustomizePrice : _price;
}

bool EntityCustomizationInfo::HaveToPaid(
    bool isRecustomize, const std::vector<GameShared::User::Data::CustomizationData>& serverCustomizations,
    const CustomizationCategory* category) const {
    // A first customization costs only for a paid modifier, and only within the given category; a
    // null category admits all. When re-customizing, these tests are skipped and any difference
    // from the server's data counts, even with a free modifier.
    if (!isRecustomize) {
        if (!_selectedModifier || !_selectedModifier->IsPaid()) return false;
        if (category) {
            const auto sub = _customization->SubCategory();
            if (!sub || sub->CategoryId() != category->Name()) return false;
        }
    }
    const auto found = std::find_if(
        serverCustomizations.begin(), serverCustomizations.end(),
        [&](const auto& record) { return record.CustomizationId.Str() == _customization->Id(); });
    // A customization absent from the server's list is compared as a default-constructed record.
    return !IsDataEquals(found != serverCustomizations.end() ? *found
                                                             : GameShared::User::Data::CustomizationData{});
}

bool EntityCustomizationInfo::IsDataEquals(
    const GameShared::User::Data::CustomizationData& customizationData) const {
    const bool noModifier = customizationData.ModifierId.empty();
    if (!_selectedModifier) return noModifier;
    // A record without a modifier id stands for the default modifier, so having the default
    // selected counts as no change, whatever its options.
    if (noModifier && _selectedModifier == _defaultModifier) return true;
    // Otherwise the id and the options must both match; a selection without options counts as
    // different.
    return customizationData.ModifierId.Str() == _selectedModifier->Id() && _modifierOptions &&
           _modifierOptions->IsDataEquals(customizationData.ModifierOptions);
}

}  // namespace Gameplay::Customization
