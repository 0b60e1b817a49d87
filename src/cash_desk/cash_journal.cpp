#include "cash_desk/cash_journal.h"

#include "core/text_services.h"
#include "core/text_trim.h"
#include "platform/regional.h"

namespace tandril::cash_desk {

using storage::Currency;

namespace {

const QString kMargin(10, u' ');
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
    return int(room % 2 == 0 || half % 2 == 0 ? half : half + 1);
}

QString centred(const QString& text) {
    return ReportLine(kMargin + QString(centring(text), u' ') + text);
}

QString rule() {
    return ReportLine(kMargin + CashRule(int(kHeader.size())));
}

bool passes(const KasaRow& row, const QString& filter) {
    return filter.isEmpty() || regional::upper(row.Note.stored()).contains(filter);
}

QString documentRow(int number, const KasaRow& row) {
    const QString docNo = (QString(12, u' ') + core::trimBlanks(row.DocNo.stored())).right(12);
    const QDate day = KasaRowDay(row);
    const QString date = day.isValid() ? core::FormatDate(day) : QString(10, u' ');
    const QString note = blanked(regional::upper(row.Note.stored().leftJustified(30, u' ', true)));
    return ReportLine(kMargin + u':' + fr(Currency::fromUnits(number), 5, 0) +
                      QStringLiteral(" :") + docNo + QStringLiteral(" : ") + date +
                      QStringLiteral(" : ") + note + QStringLiteral(" :") + fr(row.Prihod, 12) +
                      QStringLiteral(" :") + fr(row.Razhod, 12) + QStringLiteral(" :"));
}

} // namespace

reports::Report BuildCashJournal(const std::vector<KasaRow>& rows,
                                 const CashJournalRequest& request,
                                 const ReportPageMetrics& metrics) {
    const QString filter = regional::upper(request.filter);
    // The heading of every page.
    QString heading = ReportLine(QStringLiteral(" ")).repeated(3);
    heading += centred(core::trimBlanks(blanked(request.firmName)) + QStringLiteral(" - ") +
                       core::trimBlanks(blanked(request.firmTown)));
    heading += centred(QStringLiteral("ДНЕВНИК НА КАСАТА от ") + request.firstText +
                       QStringLiteral(" до ") + request.lastText);
    heading += rule() + ReportLine(kMargin + kHeader) + rule();

    Currency opening;
    for (const KasaRow& row : rows) {
        if (passes(row, filter) && PlaceOf(row, request.period) == CashRowPlace::Opening) {
            opening += row.Prihod - row.Razhod;
        }
    }

    // Only the document rows are measured; the last page may run three lines past the limit.
    ReportPageBuilder pages(heading, metrics, metrics.pageHeight - 5 * metrics.lineHeight,
                            ReportPageBuilder::AtLimit::Fits);
    pages.append(ReportLine(kMargin + QStringLiteral(":      :             : ") +
                            core::FormatDate(request.period.first) + QStringLiteral(" : ") +
                            QStringLiteral("Салдо").leftJustified(30) + QStringLiteral(" :") +
                            fr(opening, 12) + QStringLiteral(" :") + QString(12, u' ') +
                            QStringLiteral(" :")) +
                 rule());
    Currency income;
    Currency expense;
    int number = 0;
    for (const KasaRow& row : rows) {
        if (!passes(row, filter) || PlaceOf(row, request.period) != CashRowPlace::Period) {
            continue;
        }
        pages.addRow(documentRow(++number, row));
        income += row.Prihod;
        expense += row.Razhod;
    }
    const Currency remainder = opening + income - expense;
    const QString blanks(58, u' ');
    pages.append(
        rule() +
        ReportLine(kMargin + blanks + QStringLiteral(" Всичко:") + fr(income, 14) +
                   fr(expense, 14)) +
        ReportLine(kMargin + blanks + QStringLiteral("Остатък:") +
                   (remainder.isZero() ? QStringLiteral("          0.00") : fr(remainder, 14))));
    return {.pages = pages.pages(),
            .fontSize = kCashJournalPoints,
            .caption = QStringLiteral("ДНЕВНИК НА КАСАТА")};
}

} // namespace tandril::cash_desk
