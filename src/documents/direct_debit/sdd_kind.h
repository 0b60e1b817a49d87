// The direct-debit consent adds itself to the shared registries: numbering (TableKind 10), its
// find list and its re-index procedure. Its window is added by RegisterSDDWindow.
#pragma once

namespace tandril::documents {

void RegisterSDDKind();

} // namespace tandril::documents
