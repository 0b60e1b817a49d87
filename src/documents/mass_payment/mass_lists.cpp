/*
 * Builds the find list of the mass-payment orders as one ListRow description, which MakeFindList
 * turns into a FindListKind. The table and the current document's key are given as functions, so
 * both are looked up when called and not when the list is built.
 */
#include "documents/mass_payment/mass_lists.h"

#include "core/number_text.h"
#include "documents/mass_payment/mass_record.h"
#include "find/find_kind.h"
#include "find/list_row.h"

namespace tandril::documents {

find::FindListKind MassFindList() {
    using R = MassDocument;
    using find::field;
    find::ListColumn<R> amount{12, {{QStringLiteral("suma")}, [](const R& r) {
                                        // The 12 repeats the width of the column itself, so the
                                        // two change together.
                                        return core::FormatRight(r.suma, 12, 2);
                                    }}};
    // The header entries lie over DesignHeaderLabel: label 3 becomes the orderer and ends at 4660
    // + 4320 = 8980, exactly where label 4, now the amount, begins.
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindMass,
        .table = []() -> storage::TableStore<R>& { return MassDocuments().main(); },
        .columns = {find::textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 34),
                    find::textColumn(QStringLiteral("nareditel"), &R::nareditel, 38), amount},
        .filter = find::ListFilter::Document,
        // The order has no payee: the payee choice searches the orderer too.
        .filterFields = {field(QStringLiteral("nareditel"), &R::nareditel),
                         field(QStringLiteral("nareditel"), &R::nareditel),
                         field(QStringLiteral("DoBanka"), &R::DoBanka)},
        .start = find::StartingLine::DocumentElseRemembered,
        .header =
            {{.label = 2, .width = 3900},
             {.label = 3, .caption = QStringLiteral("Наредител"), .left = 4660, .width = 4320},
             {.label = 4, .caption = QStringLiteral("Сума"), .left = 8980, .width = 1530},
             {.label = 5, .visible = false}},
        .documentKod = [] { return MassRecord.Kod; },
    });
}

} // namespace tandril::documents
