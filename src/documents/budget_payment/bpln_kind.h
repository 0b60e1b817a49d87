// The budget payment order kind adds itself to the shared registries: numbering (TableKind 3
// on both sides), its two find lists (2 and 21) and the re-index procedures of both files. Its
// window is added by RegisterBPlnWindow.
#pragma once

namespace tandril::documents {

void RegisterBPlnKind();

} // namespace tandril::documents
