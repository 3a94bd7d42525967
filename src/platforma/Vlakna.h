#pragma once
// Threads where the platform has them. WebAssembly as the browser edition builds it has none (a page
// runs its work in Web Workers instead), and its C++ library lacks std::stop_token and std::jthread:
// there a computation runs on the calling thread and is never asked to stop.

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TARNIK_VLAKNA 0
struct TZastaveni {
    bool stop_requested() const noexcept { return false; }
};
#else
#define TARNIK_VLAKNA 1
#include <stop_token>
using TZastaveni = std::stop_token;
#endif
