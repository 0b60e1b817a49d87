/*
 * Defines the consent on screen and the schema, store and kind descriptor through which the
 * generic document code handles it. Each of the three is built on its first call and kept; the
 * store needs the schema, and the kind needs both, so asking for the kind makes the others first.
 * The settings leave out the reports side throughout: no date index, no reports file, no listing
 * in reports.
 */
#include "documents/direct_debit/sdd_record.h"

#include "documents/direct_debit/sdd_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

SDDDocument SDDRecord;

const storage::TableSchema<SDDDocument>& SDDSchema() {
    using R = SDDDocument;
    // The columns stand in the order of the struct's fields. Some names differ from their fields
    // in case, such as clon for Clon and Srok for srok, so one cannot be copied from the other.
    // Razmer is bound to a text field, so storage handles the amount as text and the conversion to
    // a number lies with the amount box's code.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("SDDTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka).captioned(QStringLiteral("До")),
                column(QStringLiteral("clon"), &R::Clon).captioned(QStringLiteral("Клон")),
                column(QStringLiteral("adress"), &R::Adress).captioned(QStringLiteral("Адрес")),
                column(QStringLiteral("Grad"), &R::Grad)
                    .captioned(QStringLiteral("Уникален регистрационен номер")),
                column(QStringLiteral("pDate"), &R::pDate)
                    .captioned(QStringLiteral("Дата на представяне")),
                column(QStringLiteral("Poluchatel"), &R::Poluchatel)
                    .captioned(QStringLiteral("Име на получателя по директен дебит")),
                column(QStringLiteral("Razmer"), &R::Razmer)
                    .captioned(QStringLiteral("при условие на директен дебит в размер на")),
                column(QStringLiteral("IBANn"), &R::IBANn)
                    .captioned(QStringLiteral("Срещу наша сметка при нас N")),
                column(QStringLiteral("Srok"), &R::srok)
                    .captioned(QStringLiteral("Срок на валидност")),
                column(QStringLiteral("uslovia"), &R::uslovia).captioned(QStringLiteral("Условия")),
                column(QStringLiteral("Platec"), &R::Platec)
                    .captioned(QStringLiteral("Платец - име")),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("SDDIndex"),
    };
    return schema;
}

DocumentStore<SDDDocument>& SDDDocuments() {
    // The empty braces take the place of the date index: with ReportsFile::None there is no
    // reports side to look through by date.
    static DocumentStore<SDDDocument> store(SDDSchema(), {}, ReportsFile::None, &SDDRecord);
    return store;
}

Kind<SDDDocument>& SDDKind() {
    // ordererColumn and the transfer rule for pDate refer to columns by text, which the compiler
    // does not check against the schema; a renamed column must be changed here too. SDDFindList is
    // passed uncalled, so the descriptor holds the way to make the list and not a finished list.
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
