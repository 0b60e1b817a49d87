#include "documents/foreign_currency/plnm_record.h"

namespace tandril::documents {

using storage::column;

PlnMDocument PlnMRecord;
std::int16_t PlnMFromArchive = 0;

const storage::TableSchema<PlnMDocument>& PlnMSchema() {
    using R = PlnMDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnMTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("Centre"), &R::Centre),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("poluchatel"), &R::Poluchatel),
                column(QStringLiteral("Addressp"), &R::Addressp),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("BICp"), &R::BICp),
                column(QStringLiteral("Bankap"), &R::Bankap),
                column(QStringLiteral("BankAdr"), &R::BankAdr),
                column(QStringLiteral("CorespBank"), &R::CorespBank),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
                column(QStringLiteral("nareditel"), &R::nareditel),
                column(QStringLiteral("NarAddress"), &R::NarAddress),
                column(QStringLiteral("Bulstat"), &R::Bulstat),
                column(QStringLiteral("IBANn"), &R::IBANn),
                column(QStringLiteral("BICn"), &R::BICn),
                column(QStringLiteral("OUR"), &R::OUR),
                column(QStringLiteral("SHA"), &R::SHA),
                column(QStringLiteral("BEN"), &R::BEN),
                column(QStringLiteral("Express"), &R::Express),
                column(QStringLiteral("workDate"), &R::workDate),
                column(QStringLiteral("KodValuta"), &R::KodValuta),
                column(QStringLiteral("narMode"), &R::narMode),
                column(QStringLiteral("polMode"), &R::polMode),
                column(QStringLiteral("countryN"), &R::countryN),
                column(QStringLiteral("countryP"), &R::countryP),
                column(QStringLiteral("adressN"), &R::adressN),
                column(QStringLiteral("adressP"), &R::adressP),
                column(QStringLiteral("note"), &R::Note),
                column(QStringLiteral("BNBno"), &R::BNBno),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnMIndex"),
    };
    return schema;
}

DocumentStore<PlnMDocument>& PlnMDocuments() {
    static DocumentStore<PlnMDocument> store(
        PlnMSchema(),
        {QStringLiteral("PlnMDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnMRecord);
    return store;
}

} // namespace tandril::documents
