// The period of the cash reports and the rules the turnover and the journal share: reading the
// period boxes, the day of a cash book row, which rows are balance rows, and where a row
// counts: in the opening balance, in the period, or not at all. The turnover itself.
#pragma once

#include "cash_desk/kasa_table.h"
#include "platform/storage/currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tandril::cash_desk {

// Both days belong to the period.
struct CashPeriod {
    QDate first;
    QDate last;
};

// A period box's day: its text read as an entry screen's date box reads it; nothing when it
// gives no date (an emptied box too).
std::optional<QDate> CashBoxDay(const QString& text);
// The period of the two boxes; nothing when either holds no date.
std::optional<CashPeriod> CashPeriodOf(const QString& firstText, const QString& lastText);

// The calendar day of a row (its time of day left out); an invalid date for an undated row.
QDate KasaRowDay(const KasaRow& row);

// A balance row carries a period's balance: its note holds "САЛДО" as a whole word, in any
// case ("Салдо", "Начално салдо"). A payer named "Салдов" is no balance.
bool IsBalanceNote(const QString& note);

// An undated row (the zero date) lies before every period: it counts once, in the balance
// carried into each of them, so that one period's remainder is the next one's opening balance.
enum class CashRowPlace {
    Opening, // before the period, undated, or a balance row dated up to its last day
    Period,  // the period's income and expense
    After,   // dated after the last day: left out
};
CashRowPlace PlaceOf(const KasaRow& row, const CashPeriod& period);

// The undated rows an opening balance holds: how many, and their income less expense.
struct UndatedRows {
    int count = 0;
    storage::Currency sum;
    void add(const KasaRow& row);
};
// "в т.ч. 2 реда без дата": the words the reports use for them.
QString UndatedRowsText(int count);

struct CashTurnover {
    storage::Currency opening;
    storage::Currency income;
    storage::Currency expense;
    UndatedRows undated;
    storage::Currency remainder() const { return opening + income - expense; }
    void add(const KasaRow& row, const CashPeriod& period);
};

CashTurnover CashTurnoverOf(const std::vector<KasaRow>& rows, const CashPeriod& period);

// "от 01.03.2008 до 31.03.2008": the period as read, whatever way its boxes were typed.
QString CashPeriodText(const CashPeriod& period);
// The eight lines shown in the period dialog, each ended by CR LF; a ninth under the opening
// balance tells the undated rows it holds, when there are any.
QString CashTurnoverText(const CashTurnover& turnover, const CashPeriod& period);

// The whole cash book in number order.
std::vector<KasaRow> ReadKasaBook();

// The rule of the cash reports: the em dash repeated.
QString CashRule(int width);

} // namespace tandril::cash_desk
