/*
 * Starts the given sequence on the observer's scene object under its lifetime token; without an
 * observer in the arguments nothing runs.
 */
#include "Core/Gameplay/ObservationSystem/ObservationChangeEventActionHandler.h"

namespace Core::Gameplay::ObservationSystem {

void ObservationChangeEventActionHandler::Start(Actions::ActionsSequence& sequence,
                                                const ObserveEventArgs& args) {
    if (!args.Observer) return;
    sequence.Execute(args.Observer->SceneObject(), args.Observer->LifetimeToken()).Forget();
}

}  // namespace Core::Gameplay::ObservationSystem
