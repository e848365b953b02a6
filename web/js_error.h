// A mistake of the page reported to it as a JS exception, where it made the call.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// The C++ frames between are left without unwinding: only for calls the game cannot go on from.
[[noreturn]] inline void throwJs(const char* errorType, const std::string& message)
{
    emscripten::val::global(errorType).new_(emscripten::val(message)).throw_();
}

} // namespace web
