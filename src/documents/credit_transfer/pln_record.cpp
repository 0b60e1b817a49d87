/*
 * Holds the credit-transfer order on screen and the three long-lived objects around it: the table
 * schema, the store and the kind's descriptor. Each is built on first use and needs the one before
 * it, PlnKind asking for PlnDocuments and both asking for PlnSchema, so no start-up order has to
 * be kept.
 */
#include "documents/credit_transfer/pln_record.h"

#include "documents/common/order_columns.h"
#include "documents/credit_transfer/pln_lists.h"
#include "find/cls_find.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

// The store gets the address of this record and the kind a reference to it, so they work on the
// same order as the screen. Change it in place.
PlnDocument PlnRecord;
std::int16_t PlnFromArchive = 0;

const storage::TableSchema<PlnDocument>& PlnSchema() {
    using R = PlnDocument;
    // The shared transfer columns take the two party columns as arguments because these carry
    // captions of this form.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnTable"),
        .columns = TransferOrderColumns<R>(
            column(QStringLiteral("poluchatel"), &R::Poluchatel)
                .captioned(QStringLiteral("Платете на - име на получателя")),
            column(QStringLiteral("nareditel"), &R::nareditel)
                .captioned(QStringLiteral("Наредител - име"))),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnIndex"),
    };
    return schema;
}

DocumentStore<PlnDocument>& PlnDocuments() {
    // The date index has kod as its second column, which gives orders with the same pDate a fixed
    // sequence.
    static DocumentStore<PlnDocument> store(
        PlnSchema(),
        {QStringLiteral("PlnDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnRecord);
    return store;
}

Kind<PlnDocument>& PlnKind() {
    // The find lists are passed as functions, so building the kind does not build them. The
    // replace keys 1 and 2 stand for IBANp, the payee's account here, and IBANn, the orderer's.
    static Kind<PlnDocument> kind(
        {
            .tag = QStringLiteral("Pln"),
            .title = QStringLiteral("Преводно нареждане за кредитен превод"),
            .tableKind = core::kPln,
            .findKind = find::kFindPln,
            .sprFindKind = find::kFindSprPln,
            .dateRule = DateRule::LongDateText,
            .ordererColumn = QStringLiteral("nareditel"),
            .sortRank = 4,
            .transferFile = QStringLiteral("Pln.TXT"),
            .transferFields =
                TransferFieldsOf(PlnSchema(), {{QStringLiteral("pDate"), TransferRule::LongDate}}),
            .replaceMode = QStringLiteral("4"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("IBANn")}},
            .upkeep = {.rank = 4,
                       .caption = QStringLiteral("Преводно Нареждане за Кредитет Превод")},
            .lists = {PlnFindList, SprPlnFindList},
        },
        PlnDocuments(), PlnRecord, &PlnFromArchive);
    return kind;
}

} // namespace tandril::documents
