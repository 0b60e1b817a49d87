/*
 * Turns cash book rows into the pages of the journal. BuildCashJournal goes over the rows twice:
 * first it sums those placed before the period into the opening balance, then it prints and totals
 * those within it. Both passes apply the same note filter, so the balance, the totals and the
 * remainder speak of the same set of rows. The finished lines go to LayPages. Columns line up only
 * because each line is assembled from fields of fixed width, so a change to one width has to be
 * made in the header, the rows, the opening line and the totals alike.
 */
#include "cash_desk/cash_journal.h"

#include "core/text_services.h"
#include "core/text_trim.h"
#include "platform/regional.h"

namespace tandril::cash_desk {

using storage::Currency;

namespace {

const QString kMargin(10, u' ');
// The header is 96 characters wide and sets the width of the rules and the centring; with the
// margin of 10 it gives lines of 106.
const QString kHeader = QStringLiteral(":  No  : Документ No :    Дата    :         НАИМЕНОВАНИЕ   "
                                       "        :    Приход   :    Разход   :");

QString fr(Currency value, int width, int decimals = 2) {
    return core::FormatRight(value, width, decimals);
}

QString blanked(QString text) {
    core::BlankControlChars(text);
    return text;
}

// Half the room left of the header's width, a half going to the even neighbour; a line wider
// than the header stands at the margin.
int centring(const QString& line) {
    const qsizetype room = kHeader.size() - line.size();
    if (room <= 0) {
        return 0;
    }
    const qsizetype half = room / 2;
    // A line of 29 characters leaves 67, whose half of 33.5 goes to 34; one of 31 leaves 65, and
    // 32.5 goes to 32.
    return int(room % 2 == 0 || half % 2 == 0 ? half : half + 1);
}

QString centred(const QString& text) {
    return kMargin + QString(centring(text), u' ') + text;
}

QString rule() {
    return kMargin + reports::Rule(int(kHeader.size()));
}

// The filter must already be in upper case, since only the note is converted here and the search
// is case-sensitive.
bool passes(const KasaRow& row, const QString& filter) {
    return filter.isEmpty() || regional::upper(row.Note.stored()).contains(filter);
}

QString documentRow(int number, const KasaRow& row) {
    // Keeps the last 12 characters: a shorter number is filled with blanks on the left, a longer
    // one loses its beginning.
    const QString docNo = (QString(12, u' ') + core::trimBlanks(row.DocNo.stored())).right(12);
    const QDate day = KasaRowDay(row);
    const QString date = day.isValid() ? core::FormatDate(day) : QString(10, u' ');
    // The `true` cuts a note longer than 30 characters; without it a long note would push the
    // amounts out of their columns.
    const QString note = blanked(regional::upper(row.Note.stored().leftJustified(30, u' ', true)));
    return kMargin + u':' + fr(Currency::fromUnits(number), 5, 0) + QStringLiteral(" :") + docNo +
           QStringLiteral(" : ") + date + QStringLiteral(" : ") + note + QStringLiteral(" :") +
           fr(row.Prihod, 12) + QStringLiteral(" :") + fr(row.Razhod, 12) + QStringLiteral(" :");
}

} // namespace

reports::Report BuildCashJournal(const std::vector<KasaRow>& rows,
                                 const CashJournalRequest& request,
                                 const reports::PageMetrics& metrics) {
    const QString filter = regional::upper(request.filter);
    reports::ReportText lines;
    // Control characters are blanked before the trimming, so that those at the ends of the firm's
    // name or town are trimmed away too.
    lines.heading = {QStringLiteral(" "),
                     QStringLiteral(" "),
                     QStringLiteral(" "),
                     centred(core::trimBlanks(blanked(request.firmName)) + QStringLiteral(" - ") +
                             core::trimBlanks(blanked(request.firmTown))),
                     centred(QStringLiteral("ДНЕВНИК НА КАСАТА ") + CashPeriodText(request.period)),
                     rule(),
                     kMargin + kHeader,
                     rule()};

    Currency opening;
    UndatedRows undated;
    for (const KasaRow& row : rows) {
        if (passes(row, filter) && PlaceOf(row, request.period) == CashRowPlace::Opening) {
            // Expenses lower the balance: earlier rows with 100.00 in and 30.00 out open the
            // period with 70.00.
            opening += row.Prihod - row.Razhod;
            undated.add(row);
        }
    }
    // Repeats the column widths of documentRow with the number, document and expense fields empty.
    // The words are filled to 30 characters but not cut, so they must not be longer.
    const auto openingLine = [](const QString& date, const QString& words, Currency amount) {
        return kMargin + QStringLiteral(":      :             : ") + date + QStringLiteral(" : ") +
               words.leftJustified(30) + QStringLiteral(" :") + fr(amount, 12) +
               QStringLiteral(" :") + QString(12, u' ') + QStringLiteral(" :");
    };
    lines.lead = {
        openingLine(core::FormatDate(request.period.first), QStringLiteral("Салдо"), opening)};
    if (undated.count > 0) {
        // The undated rows are not listed: the opening balance holds them, and says so.
        lines.lead << openingLine(QString(10, u' '),
                                  QStringLiteral("в т.ч. ") + UndatedRowsText(undated.count),
                                  undated.sum);
    }
    lines.lead << rule();

    Currency income;
    Currency expense;
    int number = 0;
    for (const KasaRow& row : rows) {
        if (!passes(row, filter) || PlaceOf(row, request.period) != CashRowPlace::Period) {
            continue;
        }
        // The number counts printed rows only, so rows skipped by the filter or the period leave
        // no gaps.
        lines.rows << documentRow(++number, row);
        income += row.Prihod;
        expense += row.Razhod;
    }
    // The undated sum is already inside the opening balance and must not be added again. An
    // opening of 70.00 with 50.00 in and 20.00 out leaves 100.00.
    const Currency remainder = opening + income - expense;
    // 58 blanks, a label of 8 and an amount of 14 end at column 80, where the income of a row
    // ends; the next 14 end under the expense.
    const QString blanks = kMargin + QString(58, u' ');
    lines.closing = {
        rule(),
        blanks + QStringLiteral(" Всичко:") + fr(income, 14) + fr(expense, 14),
        blanks + QStringLiteral("Остатък:") +
            (remainder.isZero() ? QStringLiteral("          0.00") : fr(remainder, 14)),
        // Unlike the other reports the journal ends its last line as well.
        QString(),
    };

    // The closing lines are not measured: the rows leave five lines of the page free for them.
    reports::PageMetrics journal = metrics;
    journal.pageLimit -= 5 * metrics.lineHeight;
    journal.fitsAtLimit = true;
    return {.pages = reports::LayPages(lines, journal),
            .fontSize = kCashJournalPoints,
            .caption = QStringLiteral("ДНЕВНИК НА КАСАТА")};
}

} // namespace tandril::cash_desk
