// The cash receipt order kind adds itself to the shared registries: numbering (TableKind 11),
// its two find lists and the re-index procedures. Its window is added by RegisterPKOWindow.
#pragma once

namespace tandril::cash_desk {

void RegisterPKOKind();

} // namespace tandril::cash_desk
