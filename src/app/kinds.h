// The one place where every kind of record adds itself to the shared registries (numbering,
// and later the find list and transfer), so that the core never names a kind's module.
#pragma once

namespace tandril {

void RegisterKinds();

} // namespace tandril
