#pragma once
// The game's callback types: RVCallback<> takes nothing, RVCallback<T> one argument,
// RVCallback<T, U> two; RVCallbackR<T> answers a T.
#include <functional>

template <class... Args>
using RVCallback = std::function<void(Args...)>;

template <class R>
using RVCallbackR = std::function<R()>;
