// A budget payment order with every field set, each to a value no other field holds: the
// storage tests store it whole, the screen's screenshot shows it.
#pragma once

#include "documents/budget_payment/bpln_record.h"

namespace tandril::test {

inline documents::BPlnDocument SampleBPlnOrder() {
    documents::BPlnDocument d;
    d.Kod = 7;
    d.DoBanka = QStringLiteral("Българска народна банка");
    d.Clon = QStringLiteral("Централно управление");
    d.Adress = QStringLiteral("пл. Княз Александър I 1");
    d.Grad = QStringLiteral("0000123");
    d.pDate = QDate(2008, 2, 1);
    d.Poluchatel = QStringLiteral("ТД на НАП София");
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.Bankap = QStringLiteral("БНБ");
    d.PayType = QStringLiteral("4410");
    d.Valuta = QStringLiteral("BGN");
    d.suma = storage::Currency::fromUnits(1234, 5000);
    d.osnovanie = QStringLiteral("121212121");
    d.paragraf = QStringLiteral("10-00");
    d.period1 = QDate(2008, 1, 1);
    d.period2 = QDate(2008, 1, 31);
    d.VidDoc = 3;
    d.DocNum = QStringLiteral("НП 44");
    d.DocDate = QDate(2007, 12, 31);
    d.nareditel = QStringLiteral("Община Русе");
    d.WorkKod = QStringLiteral("1234");
    d.WorkDate = QDate(2008, 2, 4);
    d.budjetKod = QStringLiteral("BU 000123");
    d.SEBRA = QStringLiteral("01");
    return d;
}

} // namespace tandril::test
