#pragma once

#include <functional>

// Calls `on_signal` on the GUI thread when SIGTERM or SIGINT arrives (the desktop logging out,
// Ctrl-C in the terminal that started the window), instead of dying on the spot.
void on_termination_signal(std::function<void()> on_signal);
