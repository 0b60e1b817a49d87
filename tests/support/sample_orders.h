// A bank order as the screenshots and samples show it: the fields that every order kind with a
// part two shares (the bank, the registration number, the dates, the accounts, the amount and
// part two), filled alike whatever the kind; the kind fills its parties itself.
#pragma once

#include "platform/storage/currency.h"

#include <QDate>
#include <QString>

namespace tandril::test {

template <class R> void FillSampleOrder(R& r) {
    r.DoBanka = QStringLiteral("Обединена българска банка");
    r.Clon = QStringLiteral("Клон Витоша");
    r.Adress = QStringLiteral("София, бул. Витоша 89");
    r.Grad = QStringLiteral("2008030500042");
    r.pDate = QStringLiteral("05 март 2008 г.");
    r.IBANp = QStringLiteral("BG80BNBG96611020345678");
    r.BICp = QStringLiteral("UBBSBGSFXXX");
    r.Bankap = QStringLiteral("Обединена българска банка");
    r.Valuta = QStringLiteral("BGN");
    r.suma = storage::Currency::fromUnits(1234, 5000);
    r.osnovanie = QStringLiteral("Фактура 125 от 01.03.2008");
    r.poiasnenia = QStringLiteral("по договор 17/2008");
    r.IBANn = QStringLiteral("BG18RZBB91550123456789");
    r.BICn = QStringLiteral("RZBBBGSF");
    r.PaySystem = QStringLiteral("БИСЕРА");
    r.tax = 2;
    r.workDate = QDate(2008, 3, 5);
    r.narMode = 0;
    r.polMode = -1;
    r.countryN = QStringLiteral("България");
    r.countryP = QStringLiteral("Германия");
    r.adressN = QStringLiteral("София, ул. Раковски 120");
    r.adressP = QStringLiteral("Берлин, Фридрихщрасе 43");
    r.note = QStringLiteral("Внос на стоки - канцеларски материали по договор 17/2008");
    // The national bank's number at its full fifteen characters, the widest it prints.
    r.BNBno = QStringLiteral("200803051234567");
}

} // namespace tandril::test
