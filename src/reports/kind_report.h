// The reports over the copies a document kind keeps for reports: for a period and one payee,
// one orderer or a pair of them, the numbered rows of the selected copies in date order with
// their total and the kind's signature line. What differs between the kinds is data (title,
// party columns, header, signature line); the lines and pages are built once, here, and laid
// out by LayPages.
#pragma once

#include "core/numbering.h"
#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "reports/report.h"
#include "reports/report_pages.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tandril::reports {

// The kinds the report screen offers.
enum class ReportKind { PlnB, PlnB4, BPln, Pln, Isk, Vnos, Raz };

// The party scope: the picked payee together with the picked orderer, every document of the
// picked payee, every document of the picked orderer (or payer).
enum class Scope { PayeeAndOrderer, Payee, Orderer };

// A party as picked from one of the report screen's lists.
struct Party {
    QString name;
    QString key; // the account (the budget payment order's orderer: the budget code)
};

// What the report screen asks for.
struct ReportChoice {
    // The period's bounds; the zero date leaves that end open.
    QDate from = storage::zeroDate();
    QDate to = storage::zeroDate();
    Scope scope = Scope::PayeeAndOrderer;
    // Unset until a line of the list was picked: a scope that needs an unpicked party selects
    // no row.
    std::optional<Party> payee;
    std::optional<Party> orderer;
    // The kind's signature line, 85 characters with its trailing blanks.
    QString signature;
};

// One copy for reports as a report reads it.
struct ReportRow {
    std::int32_t kod = 0;
    QDate date = storage::zeroDate();
    Party payee;
    Party orderer;
    storage::Currency amount;
};

// The columns of one side of a kind's copies; empty: the kind has no such side.
struct PartyColumns {
    QString name;
    QString key;
};

// Which party a row line shows in its counterparty columns.
enum class Counterparty {
    OtherSide, // the orderer, or the payee when the scope is the orderer's
    Payee,
    Orderer,
};

// One kind's report as data.
struct KindReport {
    core::TableKind tableKind = core::kPln;
    QString title;
    PartyColumns payee;
    PartyColumns orderer;
    QString ordererWord = QStringLiteral("НАРЕДИТЕЛ: ");
    QString header;
    // The heading names the picked party on a line of its own.
    bool partyLine = true;
    // A kind reported for one side only runs in this scope whatever the screen's choice.
    std::optional<Scope> scope = {};
    Counterparty shown = Counterparty::OtherSide;
    int signatureLine = 1; // podpis1 .. podpis9 of the parameters
};

// The column header of the transfer orders' reports and of the order-receipt's, and that of
// the deposit slip's (the bank of the account the cash was paid into).
inline const QString kPartyHeader = QStringLiteral(
    " No: :    Дата    :          Контрагент            :          IBAN          :     Сума    ");
inline const QString kBankHeader = QStringLiteral(
    " No: :    Дата    :            Банка               :          IBAN          :     Сума    ");
// Every report line but the empty ones opens with it.
inline const QString kIndent = QString(7, QChar(u' '));
// The rule line: 91 em dashes (one more than the header is wide).
inline constexpr int kRuleLength = 91;

const KindReport& KindReportOf(ReportKind kind);
// The kind's signature line as the parameters hold it now, 85 characters.
QString ReportSignature(ReportKind kind);

// Whether the row is in the period and belongs to the picked party (parties are matched by
// their keys with the blanks at both ends left out).
bool Selected(const KindReport& kind, const ReportChoice& choice, const ReportRow& row);
// The scope the kind runs in.
Scope ScopeOf(const KindReport& kind, const ReportChoice& choice);

// The heading lines of every page.
QStringList HeadingLines(const KindReport& kind, const ReportChoice& choice);
// Row line `number` of the report (from 1).
QString RowLine(const KindReport& kind, const ReportChoice& choice, int number,
                const ReportRow& row);
// The rule, the totals line, an empty line and the signature line.
QStringList ClosingLines(const ReportChoice& choice, storage::Currency total);

// The pages of the report over `rows`: the selected ones, in the order of their date, then
// their number.
Report KindReportPages(const KindReport& kind, const ReportChoice& choice,
                       std::vector<ReportRow> rows, const PageMetrics& metrics);

// Told how far the reading of a table has come, 0 to 100.
using Progress = std::function<void(int percent)>;

// The selected copies of the kind, read from its reports side in the order of its date index;
// `progress` hears of every percent of the table read. A table that cannot be read, at its
// start or part way through, throws its StorageError: a report is of every copy or of none.
std::vector<ReportRow> ReadReportRows(const KindReport& kind, const ReportChoice& choice,
                                      const Progress& progress = {});

// The report of one kind: its copies read and laid out on pages. Throws StorageError as
// ReadReportRows does.
Report BuildKindReport(ReportKind kind, const ReportChoice& choice, const PageMetrics& metrics,
                       const Progress& progress = {});

// The builder of one kind's report, called as BuildKindReport without the kind.
struct KindReportBuilder {
    ReportKind kind;
    Report operator()(const ReportChoice& choice, const PageMetrics& metrics,
                      const Progress& progress = {}) const {
        return BuildKindReport(kind, choice, metrics, progress);
    }
};

inline constexpr KindReportBuilder BuildPlnBReport{ReportKind::PlnB};
inline constexpr KindReportBuilder BuildPlnB4Report{ReportKind::PlnB4};
inline constexpr KindReportBuilder BuildBPlnReport{ReportKind::BPln};
inline constexpr KindReportBuilder BuildPlnReport{ReportKind::Pln};
inline constexpr KindReportBuilder BuildIskReport{ReportKind::Isk};
// The deposit slips into the picked payee account and the order-receipts of the picked orderer:
// one side each, whatever scope the choice holds, with no party line in the heading.
inline constexpr KindReportBuilder BuildVnosReport{ReportKind::Vnos};
inline constexpr KindReportBuilder BuildRazReport{ReportKind::Raz};

} // namespace tandril::reports
