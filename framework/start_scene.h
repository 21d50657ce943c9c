#pragma once
#include "engine/core/world.h"
#include "framework/scene.h"

// Loads the first scene of the game ("Title") at once, before the first frame.
void RVStartFirstScene(engine::World& world);

// The developers' start in another scene (rvgame --scene): the game starts up as a scene would,
// loads the saved player (a new one when this machine has none) and then loads `scene`, so the
// hub opens on the saved record. Title starts as RVStartFirstScene does.
void RVStartScene(engine::World& world, SCENE scene);
