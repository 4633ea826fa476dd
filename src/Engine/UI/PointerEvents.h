#pragma once

// The pointer events of the UI canvas live with their event data.

#include "Engine/UI/PointerEventData.h"
