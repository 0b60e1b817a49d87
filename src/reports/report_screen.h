// What the report screen knows besides its widgets: the kinds it offers with the filters each
// shows, its two party lists read from the kinds' copies for reports, the pick of a list line,
// and the choice it hands a report.
#pragma once

#include "reports/kind_report.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tandril::reports {

enum class PartySide { Payee, Orderer };

// The filters a kind shows on the report screen and the scope choosing it selects.
struct KindFilters {
    bool payee = true;   // the payee's caption, key and list
    bool orderer = true; // the orderer's
    bool mode1 = true;
    bool mode2 = true;
    bool mode3 = true;
    std::optional<Scope> selects = {}; // unset: the scope stays as it is
};
KindFilters FiltersOf(ReportKind kind);

// The lines of a party list: for every copy of the kind, in the order of its date index, the
// party's key, a tab and its name, both as stored (full width). An orderer's key that is blank
// or opens with a control character is 22 blanks. An empty table says "Няма записи"; a table
// that cannot be read shows its error; either way the lines read so far are kept.
QStringList PartyListLines(ReportKind kind, PartySide side);

// The party of a picked list line: the key before the first tab (at least one character) and
// up to 50 characters of the name after it; an orderer's key and name without the blanks at
// both ends, a payee's as they stand.
Party PickParty(const QString& line, PartySide side);

// The kind's report as Start runs it: a table that cannot be read is told once in the error
// box and gives no report at all.
std::optional<Report> RunReport(ReportKind kind, const ReportChoice& choice,
                                const PageMetrics& metrics, const Progress& progress = {});

// The period bound typed into a box: the date the text reads as (eight or six bare digits
// too), else the zero date.
QDate PeriodBound(const QString& text);

} // namespace tandril::reports
