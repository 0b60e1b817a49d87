// The credit-transfer kind adds itself to the shared registries: numbering (TableKind 4), its
// two find lists and the re-index procedures. Its window is added by RegisterPlnWindow.
#pragma once

namespace tandril::documents {

void RegisterPlnKind();

} // namespace tandril::documents
