// How the program's storage procedures meet a storage error: they show it in the error box and
// report the step as failed.
#pragma once

#include <functional>

namespace tandril::core {

// Runs `step`; a StorageError is shown ("N: description") and gives false.
bool WithErrorBox(const std::function<void()>& step);

} // namespace tandril::core
