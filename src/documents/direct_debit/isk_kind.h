// The direct-debit order adds itself to the shared registries: numbering (TableKind 5), its
// two find lists and its re-index procedure. Its window is added by RegisterIskWindow.
#pragma once

namespace tandril::documents {

void RegisterIskKind();

} // namespace tandril::documents
