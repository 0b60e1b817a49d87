/*
 * Reads the period boxes, sorts cash book rows into the opening balance, the period or neither,
 * and adds them up for the period dialog's text. PlaceOf decides where a row belongs and
 * CashTurnover::add only carries that out, so a changed rule belongs in PlaceOf. The sums do not
 * depend on the order of the rows.
 */
#include "cash_desk/cash_period.h"

#include "core/text_services.h"
#include "core/text_trim.h"
#include "documents/common/box_rules.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"

#include <QStringList>

namespace tandril::cash_desk {

using storage::Currency;

std::optional<QDate> CashBoxDay(const QString& text) {
    const std::optional<QDate> day = documents::BoxDateOf(text);
    if (!day || storage::isZeroDate(*day)) {
        return std::nullopt;
    }
    return day;
}

std::optional<CashPeriod> CashPeriodOf(const QString& firstText, const QString& lastText) {
    const auto first = CashBoxDay(firstText);
    const auto last = CashBoxDay(lastText);
    if (!first || !last) {
        return std::nullopt;
    }
    return CashPeriod{*first, *last};
}

// Turns the stored zero date into an invalid QDate, so that PlaceOf and UndatedRows::add recognise
// an undated row by the same isValid() test.
QDate KasaRowDay(const KasaRow& row) {
    const QDate day = row.DocDate.date();
    return storage::isZeroDate(day) ? QDate() : day;
}

bool IsBalanceNote(const QString& note) {
    static const QString word = QStringLiteral("САЛДО");
    const QString upper = regional::upper(note);
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber(); };
    // A hit inside a longer word does not end the search: in "САЛДОВ САЛДО" the hit at 0 fails on
    // the "В" after it, and the one at 7 ends the text and counts.
    for (qsizetype at = upper.indexOf(word); at >= 0; at = upper.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || !isWordChar(upper.at(at - 1));
        const bool endsWord = end == upper.size() || !isWordChar(upper.at(end));
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

CashRowPlace PlaceOf(const KasaRow& row, const CashPeriod& period) {
    const QDate day = KasaRowDay(row);
    // Undated rows are settled first, so the comparisons below see valid days only.
    if (!day.isValid()) {
        return CashRowPlace::Opening;
    }
    // Tested before the note, so a balance row dated after the period stays out. For March, a
    // "Салдо" row of 01.03 goes to the opening balance and one of 01.04 is left out.
    if (day > period.last) {
        return CashRowPlace::After;
    }
    if (day < period.first || IsBalanceNote(row.Note.stored())) {
        return CashRowPlace::Opening;
    }
    return CashRowPlace::Period;
}

void UndatedRows::add(const KasaRow& row) {
    if (!KasaRowDay(row).isValid()) {
        ++count;
        sum += row.Prihod - row.Razhod;
    }
}

QString UndatedRowsText(int count) {
    return QStringLiteral("%1 %2 без дата")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("ред") : QStringLiteral("реда"));
}

void CashTurnover::add(const KasaRow& row, const CashPeriod& period) {
    switch (PlaceOf(row, period)) {
    case CashRowPlace::Opening:
        opening += row.Prihod - row.Razhod;
        // `undated` tells what part of `opening` has no date; it is already in that sum, so
        // remainder() must not add it again.
        undated.add(row);
        break;
    case CashRowPlace::Period:
        income += row.Prihod;
        expense += row.Razhod;
        break;
    case CashRowPlace::After:
        break;
    }
}

CashTurnover CashTurnoverOf(const std::vector<KasaRow>& rows, const CashPeriod& period) {
    CashTurnover t;
    for (const KasaRow& row : rows) {
        t.add(row, period);
    }
    return t;
}

QString CashRule(int width) {
    return QString(width, QChar(0x2014));
}

QString CashPeriodText(const CashPeriod& period) {
    return QStringLiteral("от ") + regional::shortDate(period.first) + QStringLiteral(" до ") +
           regional::shortDate(period.last);
}

QString CashTurnoverText(const CashTurnover& turnover, const CashPeriod& period) {
    const auto amount = [](Currency value) { return core::FormatRight(value, 12, 2); };
    QStringList lines{
        QStringLiteral("       Касов оборот"),
        CashPeriodText(period),
        CashRule(27),
        QStringLiteral("    Салдо  ") + amount(turnover.opening),
        QStringLiteral("    Приход ") + amount(turnover.income),
        QStringLiteral("    Разход ") + amount(turnover.expense),
        CashRule(27),
        QStringLiteral("    Остатък") + amount(turnover.remainder()),
    };
    if (turnover.undated.count > 0) {
        // Under the balance that holds them, on one line: the box has room for these nine lines
        // and no more. "N без дата: sum" ends under the other amounts and stays within the rule
        // (27 characters) up to 9999 rows and the widest amount; a zero sum is shown, the rows
        // being there.
        const QString sum = turnover.undated.sum.isZero()
                                ? QStringLiteral("0.00")
                                : core::trimBlanks(amount(turnover.undated.sum));
        // Entries 0 to 3 are the title, the period, the rule and the opening balance, so 4 is the
        // place right under the balance. The width is the 11-character caption plus the
        // 12-character amount: "3 без дата: 0.00" has 16 characters and gets 7 blanks before it.
        lines.insert(4, QStringLiteral("%1 без дата: %2")
                            .arg(turnover.undated.count)
                            .arg(sum)
                            .rightJustified(11 + 12));
    }
    QString text;
    for (const QString& line : lines) {
        text += QStringLiteral("   ") + line + QStringLiteral("\r\n");
    }
    return text;
}

std::vector<KasaRow> ReadKasaBook() {
    std::vector<KasaRow> rows;
    KasaTable().walk([&rows](const KasaRow& row) {
        rows.push_back(row);
        return true;
    });
    return rows;
}

} // namespace tandril::cash_desk
