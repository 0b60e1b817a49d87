// The foreign-currency transfer order adds itself to the shared registries: numbering
// (TableKind 14), its find list and its re-index procedures. Its window is added by
// RegisterPlnMWindow.
#pragma once

namespace tandril::documents {

void RegisterPlnMKind();

} // namespace tandril::documents
