/*
 * Supplies two texts of the travel order: the report sentence, chosen from the typed boxes, and
 * the fixed help text.
 */
#include "cash_desk/travel_order.h"

namespace tandril::cash_desk {

QString TravelReportLine(const TravelOrder& order) {
    // A missing box gives an empty text, so an order without the option asks for a written report,
    // as does a value other than "1".
    const bool oral = order.value(QStringLiteral("Option1")).trimmed() == QStringLiteral("1");
    return oral ? QStringLiteral(
                      "В тридневен срок от завръщането да се докладва устно за извършената работа")
                : QStringLiteral("В тридневен срок от завръщането да се докладва писмено за "
                                 "извършената работа");
}

// Adjacent literals are joined as they stand, so each continued piece starts with its own blank;
// without it two words would run together.
QString TravelOrderHelp() {
    return QStringLiteral("     Процедурата подготвя заповед за командировка. За улеснение на"
                          " оператора, имената на персонала, който по-често ходи в командировки"
                          " могат да се запишат в таблица контрагенти и да се извикват от там."
                          "\r\n"
                          "     При печат може да се отпечатва лицевата страна, а след като листът"
                          " се обърне по посока на дължината, може да се отпечата и гърбът."
                          " Ако няма да се прави писмен доклад, това не е задължително.");
}

} // namespace tandril::cash_desk
