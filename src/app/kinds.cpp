#include "app/kinds.h"

namespace tandril {

void RegisterKinds() {
    // Each kind's module adds its registration call here as it lands.
}

} // namespace tandril
