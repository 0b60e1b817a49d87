// The deposit-slip kind adds itself to the shared registries: numbering (TableKind 7), its two
// find lists and its re-index procedures. Its window is added by RegisterVnosWindow.
#pragma once

namespace tandril::documents {

void RegisterVnosKind();

} // namespace tandril::documents
