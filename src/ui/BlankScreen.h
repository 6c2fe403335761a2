#pragma once

#include "ui/ScreenBase.h"

// A screen with nothing of its own: a prefab that needs only the screen base.
class BlankScreen : public ScreenBase {};
