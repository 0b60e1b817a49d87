// The mass-payment kind adds itself to the shared registries: numbering (TableKind 9) and its
// find list (it has no re-index of its own), and the upgrade of an older MassTable that
// start-up runs. Its window is added by RegisterMassWindow.
#pragma once

namespace tandril::documents {

void RegisterMassKind();

} // namespace tandril::documents
