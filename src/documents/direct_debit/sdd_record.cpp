#include "documents/direct_debit/sdd_record.h"

#include "documents/direct_debit/sdd_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

SDDDocument SDDRecord;

const storage::TableSchema<SDDDocument>& SDDSchema() {
    using R = SDDDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("SDDTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("clon"), &R::Clon),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("Grad"), &R::Grad),
                column(QStringLiteral("pDate"), &R::pDate),
                column(QStringLiteral("Poluchatel"), &R::Poluchatel),
                column(QStringLiteral("Razmer"), &R::Razmer),
                column(QStringLiteral("IBANn"), &R::IBANn),
                column(QStringLiteral("Srok"), &R::srok),
                column(QStringLiteral("uslovia"), &R::uslovia),
                column(QStringLiteral("Platec"), &R::Platec),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("SDDIndex"),
    };
    return schema;
}

DocumentStore<SDDDocument>& SDDDocuments() {
    static DocumentStore<SDDDocument> store(SDDSchema(), {}, ReportsFile::None, &SDDRecord);
    return store;
}

Kind<SDDDocument>& SDDKind() {
    static Kind<SDDDocument> kind(
        {
            .tag = QStringLiteral("SDD"),
            .title = QStringLiteral("СЪГЛАСИЕ за директен дебит"),
            .tableKind = core::kSDD,
            .findKind = find::kFindSDD,
            .dateRule = DateRule::LongDateText,
            // The sort takes the recipient, who orders the debit.
            .ordererColumn = QStringLiteral("Poluchatel"),
            .sortRank = 9,
            .transferFile = QStringLiteral("SDD.TXT"),
            // The consent keeps its date as the long-date text it was written with.
            .transferFields =
                TransferFieldsOf(SDDSchema(), {{QStringLiteral("pDate"), TransferRule::LongDate}}),
            .listedInReports = false,
            .lists = {SDDFindList},
        },
        SDDDocuments(), SDDRecord);
    return kind;
}

} // namespace tandril::documents
