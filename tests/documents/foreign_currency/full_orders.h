// Orders of the two foreign-currency kinds with every field set, for the storage, screen and
// print tests of the kinds.
#pragma once

#include "documents/foreign_currency/buy_record.h"
#include "documents/foreign_currency/plnm_record.h"

namespace tandril::test {

// Every field set, each to a value the field's empty value cannot be mistaken for.
inline documents::PlnMDocument FullPlnMOrder(std::int32_t kod) {
    documents::PlnMDocument d;
    d.Kod = kod;
    d.DoBanka = QStringLiteral("Тарвен банка АД");
    d.Centre = QStringLiteral("Централа");
    d.Adress = QStringLiteral("София, пл. Света Неделя 7");
    d.pDate = QStringLiteral("05 март 2008 г.");
    d.Poluchatel = QStringLiteral("Müller GmbH");
    d.Addressp = QStringLiteral("Berlin, Friedrichstraße 43");
    d.IBANp = QStringLiteral("DE89370400440532013000");
    d.BICp = QStringLiteral("COBADEFFXXX");
    d.Bankap = QStringLiteral("Commerzbank AG");
    d.BankAdr = QStringLiteral("Frankfurt am Main");
    d.CorespBank = QStringLiteral("Deutsche Bank AG");
    d.Valuta = QStringLiteral("EUR");
    // The second argument counts ten-thousandths, so this is 1234.50. The storage test expects it
    // back as the raw value 1234 * 10000 + 5000 = 12345000.
    d.suma = storage::Currency::fromUnits(1234, 5000);
    d.osnovanie = QStringLiteral("Invoice 15/2008");
    d.nareditel = QStringLiteral("Лумбрат ЕООД");
    d.NarAddress = QStringLiteral("София, ул. Раковски 120");
    d.Bulstat = QStringLiteral("121234567");
    d.IBANn = QStringLiteral("BG18RZBB91550123456789");
    d.BICn = QStringLiteral("RZBBBGSFXXX");
    d.OUR = 0;
    // The charge flags and Express use different non-zero values, -1 here and 1 for Express, so a
    // store that turned either into a plain yes or no would fail the round trip.
    d.SHA = -1;
    d.BEN = 0;
    d.Express = 1;
    // Two days after the date written out in pDate, so the two dates cannot stand in for each
    // other unnoticed.
    d.workDate = QDate(2008, 3, 7);
    d.KodValuta = QStringLiteral("978");
    d.narMode = 0;
    d.polMode = -1;
    d.countryN = QStringLiteral("BG");
    d.countryP = QStringLiteral("DE");
    d.adressN = QStringLiteral("София");
    d.adressP = QStringLiteral("Берлин");
    // Exactly the 210 characters the note column is declared for. The letter is Cyrillic and takes
    // two bytes in UTF-8, so a width counted in bytes would cut the text in half.
    d.Note = QString(210, QChar(u'н'));
    d.BNBno = QStringLiteral("200803051234");
    return d;
}

// Every field set, the two pages to different values, so that a page mixed up with the
// other shows.
inline documents::BuyValutaDocument FullBuyOrder(std::int32_t kod) {
    documents::BuyValutaDocument d;
    d.Kod = kod;
    d.DoBanka = QStringLiteral("Тарвен банка АД");
    d.Centre = QStringLiteral("Централа");
    d.Address = QStringLiteral("София, ул. Раковски 120");
    d.Titul = QStringLiteral("Иван Петров");
    d.IDnomer = QStringLiteral("7501010010");
    d.RegNo = QStringLiteral("R-15");
    d.BankName[documents::kBuyPage] = QStringLiteral("ТАРВЕН");
    d.BankNameL[documents::kBuyPage] = QStringLiteral("TARVEN");
    // Indexed by the page constants, which must therefore be 0 and 1, with the buy page first for
    // the words to match their page.
    const char* side[] = {"покупка", "продажба"};
    for (int p : {documents::kBuyPage, documents::kSellPage}) {
        const QString s = QString::fromUtf8(side[p]);
        d.Valuta[p] = p == documents::kBuyPage ? QStringLiteral("BGN") : QStringLiteral("USD");
        d.Valuta2[p] = p == documents::kBuyPage ? QStringLiteral("USD") : QStringLiteral("EUR");
        d.IBAN1[p] = p == documents::kBuyPage ? QStringLiteral("BG80BNBG96611020345678")
                                              : QStringLiteral("BG18RZBB91550123456789");
        d.slovom[p] = QStringLiteral("словом ") + s;
        d.kurs[p] = QStringLiteral("1,95583 ") + s;
        d.VidValuta[p] = QStringLiteral("валута ") + s;
        // The two checks are opposite on a page and change places on the other, so swapping either
        // the checks or the pages shows. The cast is needed because the conditional yields an int.
        d.Check1[p] = std::int16_t(p == documents::kBuyPage ? 1 : 0);
        d.Check2[p] = std::int16_t(p == documents::kBuyPage ? 0 : 1);
        d.IBAN2[p] = p == documents::kBuyPage ? QStringLiteral("BG66UNCR70001519562303")
                                              : QStringLiteral("BG27STSA93000012345678");
        d.Mesto[p] = QStringLiteral("място ") + s;
        // The page index moves the day, which gives 5 March for page 0 and 6 March for page 1.
        d.workDate[p] = QDate(2008, 3, 5 + p);
    }
    d.suma[documents::kBuyPage] = storage::Currency::fromUnits(100);
    // 1234.56, with a fraction in ten-thousandths, against the whole 100 of the buy page.
    d.suma[documents::kSellPage] = storage::Currency::fromUnits(1234, 5600);
    return d;
}

} // namespace tandril::test
