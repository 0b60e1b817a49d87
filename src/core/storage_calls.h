// How the program's storage procedures meet a storage error: most show it in the error box
// and report the step as failed; a few pass it over where nothing depends on the step.
#pragma once

#include <QString>
#include <functional>

namespace tandril::core {

// Runs `step`; a StorageError is shown ("N: description", then `kept`: what the failed step
// left standing) and gives false.
bool WithErrorBox(const std::function<void()>& step, const QString& kept = {});
// Runs `step`; a StorageError is passed over and gives false.
bool SkippingErrors(const std::function<void()>& step);

} // namespace tandril::core
