// The budget transfer kind adds itself to the shared registries: numbering (TableKind 2, its
// orders and its copies for reports apart), its two find lists and the re-index procedures of
// both sides. Its window is added by RegisterPlnBWindow.
#pragma once

namespace tandril::documents {

void RegisterPlnBKind();

} // namespace tandril::documents
