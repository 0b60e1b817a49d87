/*
 * Turns a report kind into the filters, party lines and report the screen needs. PartyListLines
 * joins key and name with a tab, and PickParty later splits the chosen line at that tab, so the
 * two must agree on the format. Storage failures inside a list walk or a report build are handled
 * by WithErrorBox, leaving partial lines or an unset report.
 */
#include "reports/report_screen.h"

#include "core/date_text.h"
#include "core/storage_calls.h"
#include "core/text_trim.h"
#include "documents/common/document_kind.h"
#include "platform/ui/message_door.h"

namespace tandril::reports {

namespace {

constexpr int kNameLength = 50;

QString storedText(const storage::ColumnValue& value) {
    const QString* text = std::get_if<QString>(&value);
    return text != nullptr ? *text : QString();
}

} // namespace

KindFilters FiltersOf(ReportKind kind) {
    const std::optional<Scope> fixed = KindReportOf(kind).scope;
    if (!fixed) {
        // No fixed scope: the defaults show every filter and leave the current scope alone.
        return {};
    }
    // A kind reported for one side shows that side's list and that one scope, chosen.
    return {.payee = *fixed != Scope::Orderer,
            .orderer = *fixed != Scope::Payee,
            .mode1 = *fixed == Scope::PayeeAndOrderer,
            .mode2 = *fixed == Scope::Payee,
            .mode3 = *fixed == Scope::Orderer,
            .selects = fixed};
}

QStringList PartyListLines(ReportKind kind, PartySide side) {
    QStringList lines;
    const KindReport& report = KindReportOf(kind);
    const PartyColumns& columns = side == PartySide::Payee ? report.payee : report.orderer;
    documents::DocumentKind* source = documents::DocumentKindOf(report.tableKind);
    // A kind with no name column for this side, or no source to walk, gives an empty list without
    // a message.
    if (columns.name.isEmpty() || source == nullptr || !source->hasReportsSide()) {
        return lines;
    }
    const bool read = core::WithErrorBox([&] {
        source->walkReports({columns.key, columns.name},
                            [&](const std::vector<storage::ColumnValue>& values) {
                                QString key = storedText(values[0]);
                                const QString trimmed = core::trimBlanks(key);
                                // An empty key would put the tab first, and PickParty would then
                                // take the tab as key and lose the name's first character.
                                if (side == PartySide::Orderer &&
                                    (trimmed.isEmpty() || trimmed.at(0).unicode() < 32)) {
                                    key = QString(22, QChar(u' '));
                                }
                                lines << key + QChar(u'\t') + storedText(values[1]);
                                return true;
                            });
    });
    // After a failed read an empty list does not prove an empty table.
    if (read && lines.isEmpty()) {
        ui::message(QStringLiteral("Няма записи"));
    }
    return lines;
}

Party PickParty(const QString& line, PartySide side) {
    // "AB<tab>Ivan" gives n = 2, key "AB", name "Ivan". Without a tab, indexOf's -1 becomes 1: the
    // first character is the key and the second is skipped.
    const qsizetype n = qMax<qsizetype>(line.indexOf(QChar(u'\t')), 1);
    Party party{line.mid(n + 1, kNameLength), line.left(n)};
    if (side == PartySide::Orderer) {
        party.key = core::trimBlanks(party.key);
        party.name = core::trimBlanks(party.name);
    }
    return party;
}

std::optional<Report> RunReport(ReportKind kind, const ReportChoice& choice,
                                const PageMetrics& metrics, const Progress& progress) {
    std::optional<Report> report;
    // If the build throws, the assignment never happens and report stays unset.
    core::WithErrorBox([&] { report = BuildKindReport(kind, choice, metrics, progress); });
    return report;
}

QDate PeriodBound(const QString& text) {
    const QDate date = core::ReadTypedDate(text);
    return date.isValid() ? date : storage::zeroDate();
}

} // namespace tandril::reports
