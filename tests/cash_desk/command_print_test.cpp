// The printed travel order: the front takes every box (the name twice) and the report sentence
// of the chosen option, the back only the firm, the name and the position; both lie landscape
// on one page; the samples of a filled order under docs/print.
#include "support/sample_travel_order.h"

#include "cash_desk/command_print.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

// The sample with the texts the screen has no room for: the print cuts the name's trailing
// blanks and takes the long place and make whole.
TravelOrder filled() {
    TravelOrder order;
    for (const auto& [box, text] : test::kSampleTravelOrder) {
        order.insert(QString::fromLatin1(box), QString::fromUtf8(text));
    }
    order["txtFirma"] = QStringLiteral("Лумбрат ЕООД");
    order["txtIme"] += QString(67, u' ');
    order["txtIn"] = QStringLiteral("Агро Трейд ООД, ул. Марица 5");
    order["txtMarka"] = QStringLiteral("Шкода Октавия");
    order["Option1"] = QStringLiteral("0");
    return order;
}

QString travelText(const print::PrintPage& page, const char* name) {
    const print::Element* e = page.find(QString::fromLatin1(name), 0);
    return e ? e->text : QStringLiteral("<missing>");
}

TEST(CommandPrint, TheFrontTakesEveryBoxAndTheNameTwice) {
    const print::PrintPage page = TravelOrderPage(TravelSide::Front, filled());
    EXPECT_EQ(page.width, 16500);
    EXPECT_EQ(page.height, 10995);
    EXPECT_EQ(page.orientation, QPageLayout::Landscape);
    const std::pair<const char*, const char*> expected[] = {
        {"lblFirma", "Лумбрат ЕООД"},
        {"lblNo", "17"},
        {"lblData", "10.03.2008"},
        {"lblIme", "Иван Петров Иванов"},
        {"lblIme2", "Иван Петров Иванов"},
        {"lblDlj", "Технически сътрудник"},
        {"lblTo", "Пловдив"},
        {"lblIn", "Агро Трейд ООД, ул. Марица 5"},
        {"lblSrok", "3"},
        {"lblOtDate", "12.03.2008"},
        {"lblDoDate", "14.03.2008"},
        {"lblWork", "Доставка и монтаж на касов апарат"},
        {"lblDayMoney", "20,00"},
        {"lblNightMoney", "50,00"},
        {"lblTransport", "лек автомобил"},
        {"lblAuto", "лек"},
        {"lblMarka", "Шкода Октавия"},
        {"lblRegNo", "СА 1234 ВВ"},
        {"lblGorivo", "бензин"},
        {"lblRazhod", "8"},
        {"lblCena", "2,10"},
        {"lblSmetka", "Лумбрат ЕООД"},
        {"lblDoklad",
         "В тридневен срок от завръщането да се докладва писмено за извършената работа"},
    };
    for (const auto& [label, text] : expected) {
        EXPECT_EQ(travelText(page, label), QString::fromUtf8(text)) << label;
    }
}

TEST(CommandPrint, TheOralOptionChangesTheReportSentence) {
    TravelOrder order = filled();
    order["Option1"] = "1";
    EXPECT_EQ(travelText(TravelOrderPage(TravelSide::Front, order), "lblDoklad"),
              QStringLiteral(
                  "В тридневен срок от завръщането да се докладва устно за извършената работа"));
}

TEST(CommandPrint, TheBackTakesOnlyTheFirmTheNameAndThePosition) {
    const print::PrintPage page = TravelOrderPage(TravelSide::Back, filled());
    EXPECT_EQ(page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(travelText(page, "lblFirma"), QStringLiteral("Лумбрат ЕООД"));
    EXPECT_EQ(travelText(page, "lblIme"), QStringLiteral("Иван Петров Иванов"));
    EXPECT_EQ(travelText(page, "lblDlj"), QStringLiteral("Технически сътрудник"));
    QStringList texts;
    for (const print::Element& e : page.elements) {
        texts << e.text;
    }
    for (const char* typedOnlyOnTheFront : {"Пловдив", "СА 1234 ВВ", "17", "10.03.2008"}) {
        EXPECT_FALSE(texts.contains(QString::fromUtf8(typedOnlyOnTheFront))) << typedOnlyOnTheFront;
    }
}

TEST(CommandPrint, EmptyBoxesPrintEmptyFields) {
    const print::PrintPage page = TravelOrderPage(TravelSide::Front, {});
    EXPECT_EQ(travelText(page, "lblTo"), QString());
    EXPECT_EQ(travelText(page, "lblIme2"), QString());
}

} // namespace
} // namespace tandril::cash_desk
