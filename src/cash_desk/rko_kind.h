// The cash expense order kind adds itself to the shared registries: numbering (TableKind 12),
// its two find lists and the re-index procedures. Its window is added by RegisterRKOWindow.
#pragma once

namespace tandril::cash_desk {

void RegisterRKOKind();

} // namespace tandril::cash_desk
