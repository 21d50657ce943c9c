#pragma once
#include "engine/core/world.h"

// Loads the first scene of the game ("Title") at the end of the first frame.
void RVStartFirstScene(engine::World& world);
