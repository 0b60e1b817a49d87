#include "documents/direct_debit/isk_record.h"

#include "documents/direct_debit/isk_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

IskDocument IskRecord;
std::int16_t IskFromArchive = 0;

const storage::TableSchema<IskDocument>& IskSchema() {
    using R = IskDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("IskTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("clon"), &R::Clon),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("grad"), &R::Grad),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("Platec"), &R::Platec),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("BICp"), &R::BICp),
                column(QStringLiteral("Bankap"), &R::Bankap),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
                column(QStringLiteral("poiasnenia"), &R::poiasnenia),
                column(QStringLiteral("Poluchatel"), &R::Poluchatel),
                column(QStringLiteral("IBANn"), &R::IBANn),
                column(QStringLiteral("BICn"), &R::BICn),
                column(QStringLiteral("paySystem"), &R::PaySystem),
                column(QStringLiteral("tax"), &R::tax),
                column(QStringLiteral("workDate"), &R::workDate),
                column(QStringLiteral("narMode"), &R::narMode),
                column(QStringLiteral("polMode"), &R::polMode),
                column(QStringLiteral("countryN"), &R::countryN),
                column(QStringLiteral("countryP"), &R::countryP),
                column(QStringLiteral("adressN"), &R::adressN),
                column(QStringLiteral("adressP"), &R::adressP),
                column(QStringLiteral("note"), &R::note),
                column(QStringLiteral("BNBno"), &R::BNBno),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("IskIndex"),
    };
    return schema;
}

DocumentStore<IskDocument>& IskDocuments() {
    static DocumentStore<IskDocument> store(
        IskSchema(),
        {QStringLiteral("IskDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &IskRecord);
    return store;
}

Kind<IskDocument>& IskKind() {
    static Kind<IskDocument> kind(
        {
            .tag = QStringLiteral("Isk"),
            .title = QStringLiteral("Преводно Нареждане за Директен Дебит"),
            .tableKind = core::kIsk,
            .findKind = find::kFindIsk,
            .sprFindKind = find::kFindSprIsk,
            .dateRule = DateRule::LongDateText,
            // The sort takes the recipient, who orders the debit.
            .ordererColumn = QStringLiteral("Poluchatel"),
            .sortRank = 5,
            .transferFile = QStringLiteral("ISK.TXT"),
            .replaceMode = QStringLiteral("5"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("IBANn")}},
            .upkeep = {.rank = 5,
                       .caption = QStringLiteral("Преводно Нареждане за Директен Дебит")},
            .lists = {IskFindList, SprIskFindList},
        },
        IskDocuments(), IskRecord, &IskFromArchive);
    return kind;
}

} // namespace tandril::documents
