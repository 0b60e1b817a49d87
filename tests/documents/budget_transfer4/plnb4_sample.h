// A four-payment order with every payment filled, for the tests of the screens, the lists and
// the print that need a whole order. Each payment is one row of data.
#pragma once

#include "documents/budget_transfer4/plnb4_record.h"

#include <array>

namespace tandril::test {

// One payment as plain data. Rows are written without field names, here and in the print test, so
// the order of the fields is part of the contract: units and tenThousandths are two integers side
// by side, and swapping them would still compile. Texts are UTF-8; an unused date is given as the
// zero date.
struct PaymentSample {
    const char* payType;
    std::int64_t units;
    std::int64_t tenThousandths;
    const char* reason;
    const char* explanation;
    std::int16_t kind;
    const char* number;
    QDate date;
    QDate from;
    QDate to;
};

// Writes the nine fields of payment k, counted from 0 to 3, through the member pointers that
// PlnB4Payments keeps for it. The order's total is not touched, so the caller sets suma once the
// payments are in.
inline void fillPayment(documents::PlnB4Document& d, int k, const PaymentSample& s) {
    const documents::PlnB4Payment& p = documents::PlnB4Payments()[std::size_t(k)];
    d.*(p.PayType) = QString::fromUtf8(s.payType);
    // 345 units and 5000 ten-thousandths make 345,50.
    d.*(p.suma) = storage::Currency::fromUnits(s.units, s.tenThousandths);
    d.*(p.osnovanie) = QString::fromUtf8(s.reason);
    d.*(p.poiasnenia) = QString::fromUtf8(s.explanation);
    d.*(p.VidDoc) = s.kind;
    d.*(p.DocNum) = QString::fromUtf8(s.number);
    d.*(p.DocDate) = s.date;
    d.*(p.periodFrom) = s.from;
    d.*(p.periodTo) = s.to;
}

// Builds a new order on every call and returns it by value; the global record is left alone, so a
// test that needs it there assigns it itself.
inline documents::PlnB4Document SampleFourPaymentOrder() {
    using D = QDate;
    const D none = storage::zeroDate();
    // The rows differ in amount, kind, number and reason, which lets a test tell the payments
    // apart. The fourth has a document date but no period.
    const std::array<PaymentSample, 4> payments{{
        {"110000", 1200, 0, "Данък върху доходите", "за февруари 2008", 1, "12/2008", D(2008, 3, 1),
         D(2008, 2, 1), D(2008, 2, 29)},
        {"120000", 345, 5000, "Осигурителни вноски", "за февруари 2008", 4, "7", D(2008, 3, 2),
         D(2008, 2, 1), D(2008, 2, 29)},
        {"130000", 80, 0, "Такса битови отпадъци", "", 5, "F1234567", D(2008, 1, 15), D(2008, 1, 1),
         D(2008, 12, 31)},
        {"140000", 45, 3000, "Лихва", "лихва за просрочие", 6, "ПП-33", D(2008, 3, 3), none, none},
    }};
    documents::PlnB4Document d;
    d.Kod = 12;
    d.DoBanka = QStringLiteral("УниКредит Булбанк АД");
    d.Clon = QStringLiteral("София - Център");
    d.Adress = QStringLiteral("пл. Света Неделя 7");
    d.RegNo = QStringLiteral("0012-2008");
    d.pDate = QStringLiteral("05 март 2008 г.");
    d.Poluchatel = QStringLiteral("ТД на НАП София");
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.BICp = QStringLiteral("BNBGBGSD");
    d.Bankap = QStringLiteral("Българска народна банка");
    d.PayTypep = QStringLiteral("442100");
    d.Valuta = QStringLiteral("BGN");
    for (int k = 0; k < 4; ++k) {
        fillPayment(d, k, payments[std::size_t(k)]);
    }
    // Computed from the filled payments, so that the order passes the total check: 1200 + 345,50 +
    // 80 + 45,30 = 1670,80.
    d.suma = *documents::PlnB4Total(documents::PlnB4Amounts(d));
    d.uridic = QStringLiteral("Витоша Консулт ЕООД");
    // The payer is identified by this number; egn and LNC keep their defaults.
    d.Bulstat = QStringLiteral("831641791");
    d.nareditel = QStringLiteral("Витоша Консулт ЕООД");
    d.IBANn = QStringLiteral("BG18RZBB91550123456789");
    d.BICn = QStringLiteral("RZBBBGSF");
    d.PaySystem = QStringLiteral("БИСЕРА");
    d.tax = 1;
    d.WorkDate = QDate(2008, 3, 5);
    d.PayTypen = QStringLiteral("442100");
    return d;
}

} // namespace tandril::test
