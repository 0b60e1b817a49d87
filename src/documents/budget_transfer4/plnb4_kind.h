// The four-payment budget kind adds itself to the shared registries: numbering (TableKind 13),
// its two find lists (13 and 28) and the re-index procedures of both sides. Its window is added
// by RegisterPlnB4Window.
#pragma once

namespace tandril::documents {

void RegisterPlnB4Kind();

} // namespace tandril::documents
