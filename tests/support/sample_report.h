// A report of the report screen's layout in any number of pages, made without a database, for
// the viewer's paging bench: the heading of seven lines on every page, numbered rows, and the
// closing lines on the last page.
#pragma once

#include "reports/report.h"

#include <QString>
#include <QStringList>

namespace tandril::test {

inline const QString kHeader = QStringLiteral(
    " No: :    Дата    :          Контрагент            :          IBAN          :     Сума    ");

// The amount of row n in cents, and an amount as the report writes it.
inline QString centsText(qint64 cents) {
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0'));
}
inline qint64 sampleCents(int n) {
    return (100 + qint64(n) * 37) * 100 + n % 100;
}
inline QString sampleAmount(int n) {
    return centsText(sampleCents(n));
}

inline QString sampleReportRow(int n) {
    static const char* const names[] = {"Витоша Консулт ЕООД", "Агро Трейд ООД",  "Марица Транс АД",
                                        "Дунав Строй ООД",     "Родопа Мебел ЕТ", "Пирин Хляб АД"};
    const QString name = QString::fromUtf8(names[n % 6]).leftJustified(30);
    const QString iban = QStringLiteral("BG80BNBG9661102034%1").arg(n % 10000, 4, 10, QChar(u'0'));
    const QString date = QStringLiteral("%1.03.2008").arg(1 + (n - 1) / 3 % 28, 2, 10, QChar(u'0'));
    const QString amount = sampleAmount(n);
    return QStringLiteral("       %1 : %2 : %3 : %4 : %5")
        .arg(n, 4)
        .arg(date, name, iban.leftJustified(22))
        .arg(amount, 12);
}

// Pages of `rowsPerPage` rows each, `pages` of them; the last page closes with the totals
// line and the signature.
inline reports::Report sampleReport(int pages, int rowsPerPage) {
    const QString indent(7, u' ');
    const QString rule = indent + QString(91, QChar(0x2014));
    const QStringList heading{
        QString(),
        QString(),
        indent + QStringLiteral("СПРАВКА (Преводно Нареждане за Кредитен Превод) от 01.03.2008 "
                                "до 31.03.2008"),
        indent + QStringLiteral("НАРЕДИТЕЛ: Тандрил Софтуер ООД  BG80BNBG96611020345678"),
        rule,
        indent + kHeader,
        rule,
    };
    reports::Report report;
    int n = 0;
    qint64 total = 0;
    for (int p = 1; p <= pages; ++p) {
        QStringList lines = heading;
        for (int r = 0; r < rowsPerPage; ++r) {
            lines << sampleReportRow(++n);
            total += sampleCents(n);
        }
        if (p == pages) {
            lines << rule
                  << indent + QString(70, u' ') + QStringLiteral("Всичко:") +
                         QStringLiteral("%1").arg(centsText(total), 13)
                  << QString()
                  << indent + QStringLiteral("Съставил: ..................     Главен счетоводител:"
                                             " ..................")
                                  .leftJustified(85);
            report.pages << lines.join(QStringLiteral("\r\n"));
        } else {
            report.pages << lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        }
    }
    report.fontSize = 10;
    report.caption = QStringLiteral("Справка");
    return report;
}

} // namespace tandril::test
