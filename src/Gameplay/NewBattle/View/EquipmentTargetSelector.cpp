/*
 * Defines the selector's destructor out of line, with default behaviour.
 */
#include "Gameplay/NewBattle/View/EquipmentTargetSelector.h"

namespace Gameplay::NewBattle::View {

EquipmentTargetSelector::~EquipmentTargetSelector() = default;

}  // namespace Gameplay::NewBattle::View
