// The order-receipt kind adds itself to the shared registries: numbering (TableKind 6), its two
// find lists and its re-index procedures. Its window is added by RegisterRazWindow.
#pragma once

namespace tandril::documents {

void RegisterRazKind();

} // namespace tandril::documents
