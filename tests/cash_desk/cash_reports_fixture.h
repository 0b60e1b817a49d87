// A small fixed cash book for the cash reports' tests: balance rows before, inside and after
// March 2008, a payer named "Салдов", a posting at 17:30 on the last day and an undated row;
// the orders of the list of cash documents; the period and the line split the tests share.
#pragma once

#include "cash_desk/cash_period.h"
#include "cash_desk/kasa_table.h"
#include "cash_desk/pko_record.h"
#include "cash_desk/rko_record.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace tandril::test {

inline const cash_desk::CashPeriod march{QDate(2008, 3, 1), QDate(2008, 3, 31)};

// The lines of a text whose every line, the last one too, ends with CR LF.
inline QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()) << "the last line is not ended";
    return lines;
}

inline cash_desk::KasaRow kasaRow(std::int32_t kod, const char* docNo, QDateTime date,
                                  const char* note, storage::Currency in,
                                  storage::Currency out = {}) {
    cash_desk::KasaRow r;
    r.Kod = kod;
    r.DocNo = QString::fromUtf8(docNo);
    r.DocDate = date;
    r.Note = QString::fromUtf8(note);
    r.Prihod = in;
    r.Razhod = out;
    return r;
}

inline QDateTime day(int d, int m, int y = 2008, int hour = 0, int minute = 0) {
    return QDateTime(QDate(y, m, d), QTime(hour, minute));
}

// In March 2008: opening 1000 + 200 + 500 + the undated row's 20 - 5 = 1715.00, income 150.00,
// expense 300 + 45.50 = 345.50, remainder 1519.50.
inline std::vector<cash_desk::KasaRow> marchBook() {
    using storage::Currency;
    return {
        kasaRow(1, "0", day(28, 2), "Салдо", Currency::fromUnits(1000)),
        kasaRow(2, "11", day(29, 2), "Продажба", Currency::fromUnits(200)),
        kasaRow(3, "12", day(1, 3), "Наем за март", {}, Currency::fromUnits(300)),
        kasaRow(4, "13", day(10, 3), "Иван Салдов", Currency::fromUnits(150)),
        kasaRow(5, "0", day(15, 3), "Начално салдо", Currency::fromUnits(500)),
        kasaRow(6, "14", day(31, 3, 2008, 17, 30), "Гориво", {}, Currency::fromUnits(45, 5000)),
        kasaRow(7, "0", day(1, 4), "Салдо", Currency::fromUnits(999)),
        kasaRow(8, "", QDateTime(storage::zeroDate(), QTime(0, 0)), "Без дата",
                Currency::fromUnits(20), Currency::fromUnits(5)),
    };
}

// A cash order of the list: its own number, day, party and amount.
template <class Order, auto number, auto party>
Order cashOrder(std::int16_t no, QDate date, const QString& name, storage::Currency suma) {
    Order order;
    order.*number = no;
    order.pDate = date;
    order.*party = name;
    order.suma = suma;
    return order;
}
inline constexpr auto receipt = cashOrder<cash_desk::PKODocument, &cash_desk::PKODocument::PKOno,
                                          &cash_desk::PKODocument::vnositel>;
inline constexpr auto expense = cashOrder<cash_desk::RKODocument, &cash_desk::RKODocument::RKOno,
                                          &cash_desk::RKODocument::Poluchatel>;

} // namespace tandril::test
