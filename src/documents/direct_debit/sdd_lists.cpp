/*
 * Describes the consents' find list as data for MakeFindList: the source of the rows, the columns,
 * the fields the filter looks in and the headings. The table and the key of the consent on screen
 * are given as lambdas, so the store and SDDRecord are read when the list asks for them and not
 * when the description is built.
 */
#include "documents/direct_debit/sdd_lists.h"

#include "documents/direct_debit/sdd_record.h"
#include "find/find_kind.h"
#include "find/list_row.h"

namespace tandril::documents {

using find::field;
using find::textColumn;
using R = SDDDocument;

find::FindListKind SDDFindList() {
    // The filter fields start with the payer and the columns with the bank, so the two lists
    // cannot be reordered together. The second heading ends at 3780 + 3460 = 7240, just before the
    // third at 7250.
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindSDD,
        .table = []() -> storage::TableStore<R>& { return SDDDocuments().main(); },
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 25),
                textColumn(QStringLiteral("Poluchatel"), &R::Poluchatel, 30),
                textColumn(QStringLiteral("Platec"), &R::Platec, 30),
            },
        .filter = find::ListFilter::Document,
        .filterFields =
            {
                field(QStringLiteral("Platec"), &R::Platec),
                field(QStringLiteral("Poluchatel"), &R::Poluchatel),
                field(QStringLiteral("DoBanka"), &R::DoBanka),
            },
        .start = find::StartingLine::DocumentElseRemembered,
        // Three columns, the second and third wider; the fourth heading is not used.
        .header =
            {
                {.label = 2, .width = 2940},
                {.label = 3, .caption = QStringLiteral("Получател"), .left = 3780, .width = 3460},
                {.label = 4, .caption = QStringLiteral("Платец"), .left = 7250, .width = 3330},
                {.label = 5, .visible = false},
            },
        .documentKod = [] { return SDDRecord.Kod; },
    });
}

} // namespace tandril::documents
