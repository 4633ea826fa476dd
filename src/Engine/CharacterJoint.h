#pragma once

// A joint of a ragdoll's skeleton: while physics moves the body on this object (Engine/Rigidbody.h), the
// object's origin stays where it was on the connected body when both first took part together, so the
// limbs hang from each other. Without a connected body the joint holds nothing.

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Rigidbody.h"

namespace Engine {

class CharacterJoint final : public Component {
public:
    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body) { _connectedBody = body; }
    // The physics engine's extra pass over the joint before solving; kept for the skeleton's set-up.
    bool EnablePreprocessing() const { return _enablePreprocessing; }
    void SetEnablePreprocessing(bool enabled) { _enablePreprocessing = enabled; }

private:
    Ref<Rigidbody> _connectedBody;
    bool _enablePreprocessing = true;
};

}  // namespace Engine
