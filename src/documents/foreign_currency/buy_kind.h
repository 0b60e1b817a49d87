// The currency buy or sell order adds itself to the shared registries: numbering (TableKind
// 15) and its find list; nothing re-indexes its table. Its window is added by
// RegisterBuyValutaWindow.
#pragma once

namespace tandril::documents {

void RegisterBuyValutaKind();

} // namespace tandril::documents
