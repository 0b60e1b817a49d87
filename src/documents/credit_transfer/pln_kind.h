// The credit-transfer kind adds itself to the shared registries: numbering (TableKind 4), its
// two find lists, the re-index procedures and the menu item that opens frmPln.
#pragma once

namespace tandril::documents {

void RegisterPlnKind();

} // namespace tandril::documents
