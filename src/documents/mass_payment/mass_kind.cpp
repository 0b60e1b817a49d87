/*
 * Hands the shared registries this kind's descriptor and, under its table name, the upgrade to
 * run.
 */
#include "documents/mass_payment/mass_kind.h"

#include "core/startup.h"
#include "documents/mass_payment/mass_record.h"

namespace tandril::documents {

void RegisterMassKind() {
    RegisterDocumentKind(MassKind());
    core::RegisterTableUpgrade(MassSchema().table, [] { MigrateMassTable(); });
}

} // namespace tandril::documents
