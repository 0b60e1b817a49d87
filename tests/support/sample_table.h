// A table shaped like the credit-transfer table (28 columns of every type), to prove the
// generic store on a realistic schema before any document kind exists.
#pragma once

#include "platform/storage/table_store.h"

#include <cstdint>

namespace tandril::test {

using storage::Currency;
using storage::FixedText;

struct SampleDoc {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad;
    FixedText<35> pDate;
    FixedText<85> Poluchatel;
    FixedText<22> IBANp;
    FixedText<11> BICp;
    FixedText<85> Bankap;
    FixedText<3> Valuta;
    Currency suma;
    FixedText<85> osnovanie;
    FixedText<85> poiasnenia;
    FixedText<85> nareditel;
    FixedText<22> IBANn;
    FixedText<11> BICn;
    FixedText<35> PaySystem;
    std::int16_t tax = 0;
    QDate workDate = storage::zeroDate();
    std::int16_t narMode = 0;
    std::int16_t polMode = 0;
    FixedText<35> countryN;
    FixedText<35> countryP;
    FixedText<35> adressN;
    FixedText<35> adressP;
    FixedText<210> note;
    FixedText<15> BNBno;
};

inline const storage::TableSchema<SampleDoc>& SampleSchema() {
    using storage::column;
    static const storage::TableSchema<SampleDoc> schema{
        .table = QStringLiteral("SampleTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &SampleDoc::Kod),
                column(QStringLiteral("DoBanka"), &SampleDoc::DoBanka),
                column(QStringLiteral("clon"), &SampleDoc::Clon),
                column(QStringLiteral("adress"), &SampleDoc::Adress),
                column(QStringLiteral("grad"), &SampleDoc::Grad),
                column(QStringLiteral("pdate"), &SampleDoc::pDate),
                column(QStringLiteral("poluchatel"), &SampleDoc::Poluchatel),
                column(QStringLiteral("IBANp"), &SampleDoc::IBANp),
                column(QStringLiteral("BICp"), &SampleDoc::BICp),
                column(QStringLiteral("Bankap"), &SampleDoc::Bankap),
                column(QStringLiteral("valuta"), &SampleDoc::Valuta),
                column(QStringLiteral("suma"), &SampleDoc::suma),
                column(QStringLiteral("osnovanie"), &SampleDoc::osnovanie),
                column(QStringLiteral("poiasnenia"), &SampleDoc::poiasnenia),
                column(QStringLiteral("nareditel"), &SampleDoc::nareditel),
                column(QStringLiteral("IBANn"), &SampleDoc::IBANn),
                column(QStringLiteral("BICn"), &SampleDoc::BICn),
                column(QStringLiteral("paySystem"), &SampleDoc::PaySystem),
                column(QStringLiteral("tax"), &SampleDoc::tax),
                column(QStringLiteral("workDate"), &SampleDoc::workDate),
                column(QStringLiteral("narMode"), &SampleDoc::narMode),
                column(QStringLiteral("polMode"), &SampleDoc::polMode),
                column(QStringLiteral("countryN"), &SampleDoc::countryN),
                column(QStringLiteral("countryP"), &SampleDoc::countryP),
                column(QStringLiteral("adressN"), &SampleDoc::adressN),
                column(QStringLiteral("adressP"), &SampleDoc::adressP),
                column(QStringLiteral("note"), &SampleDoc::note),
                column(QStringLiteral("BNBno"), &SampleDoc::BNBno),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &SampleDoc::Kod,
        .keyIndex = QStringLiteral("SampleIndex"),
    };
    return schema;
}

// A filled document with number `kod`, distinct texts per number.
inline SampleDoc SampleDocument(std::int32_t kod) {
    SampleDoc d;
    d.Kod = kod;
    d.DoBanka = QStringLiteral("Банка %1").arg(kod);
    d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
    d.nareditel = QStringLiteral("Наредител %1").arg(kod);
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.BICp = QStringLiteral("BNBGBGSDXXX");
    d.Valuta = QStringLiteral("BGN");
    d.suma = Currency::fromUnits(1000 + kod, 5000);
    d.tax = 2;
    d.workDate = QDate(2008, 3, 5);
    d.narMode = -1;
    d.note = QString(210, QChar(u'ж'));
    return d;
}

} // namespace tandril::test
