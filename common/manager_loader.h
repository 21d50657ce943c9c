#pragma once
// The persistent managers are made from the object template "Templates/" + their name and named
// after it, once per process (each keeps its own loaded flag).
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"

// At once: instantiates the template, names the copy `name`, sets `loaded`. Does nothing when
// `loaded` is already set.
void RVMakeManager(const std::string& name, bool& loaded);
// The same through an asynchronous template request, checked once a frame.
engine::Routine RVMakeManagerAsync(std::string name, bool& loaded);
