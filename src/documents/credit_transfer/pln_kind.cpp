#include "documents/credit_transfer/pln_kind.h"

#include "core/launcher_registry.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

void RegisterPlnKind() {
    RegisterDocumentKind(PlnKind());
    core::RegisterWindow(QStringLiteral("mnuPln"), {.create = [] { return new frmPln(); },
                                                    .offsetTwips = QPoint(2250, 1755)});
}

} // namespace tandril::documents
