/*
 * Turns the stored documents of one kind into a paged text report with heading, numbered rows and
 * total. A KindReport describes what differs between kinds, and a ReportChoice gives the period
 * and the picked parties. BuildKindReport streams documents through walkSelected into
 * SelectedRows, which stores them compactly, sums them, then sorts them and formats each line as
 * it goes onto a page. ReadReportRows and KindReportPages do the same work in two steps, with full
 * rows in between. Both ways share Selected, so they pick the same documents.
 */
#include "reports/kind_report.h"

#include "core/date_text.h"
#include "core/number_text.h"
#include "core/params.h"
#include "core/text_trim.h"
#include "documents/common/document_kind.h"
#include "platform/regional.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace tandril::reports {

namespace {

// Column widths in characters, used by cut() when a row is stored and by rowLine() when it is
// printed. Both must use the same figures, or text would be lost before it reaches its column.
constexpr int kNameWidth = 30;
constexpr int kKeyWidth = 22;

const QString kSeparator = QStringLiteral(" : ");

// The common shape of the transfer orders. Fields not set here (partyLine, scope, shown,
// ordererWord) keep the defaults of KindReport; a kind that differs overrides the result, as the
// direct debit does.
KindReport transferOrder(core::TableKind tableKind, const char16_t* title, PartyColumns orderer,
                         int signatureLine) {
    return {
        .tableKind = tableKind,
        .title = QString::fromUtf16(title),
        .payee = {QStringLiteral("Poluchatel"), QStringLiteral("IBANp")},
        .orderer = std::move(orderer),
        .header = kPartyHeader,
        .signatureLine = signatureLine,
    };
}

const PartyColumns kNareditel{QStringLiteral("nareditel"), QStringLiteral("IBANn")};

// A stored text that is empty or opens with a character below the blank is no text.
QString textOf(const storage::ColumnValue& value) {
    // A value of another type than text, such as an empty column, also ends up as an empty string
    // here.
    const QString* text = std::get_if<QString>(&value);
    if (text == nullptr || text->isEmpty() || text->at(0).unicode() < 32) {
        return {};
    }
    return *text;
}

// The document date: a text date read as the documents write it, a date as it is.
QDate dateOf(const storage::ColumnValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        return core::ParseStoredDate(*text);
    }
    if (const auto* date = std::get_if<QDate>(&value); date != nullptr && date->isValid()) {
        return *date;
    }
    return storage::zeroDate();
}

// Only keys are compared, with blanks trimmed on both, so a different spelling of the name does
// not matter. A party that was not picked matches nothing, rather than everything.
bool matches(const std::optional<Party>& picked, const Party& party) {
    return picked && core::trimBlanks(picked->key) == core::trimBlanks(party.key);
}

// Both bounds are inclusive and a zero date leaves its end open. With both ends open even a
// document with a zero date passes.
bool inPeriod(const ReportChoice& choice, const QDate& date) {
    return (storage::isZeroDate(choice.from) || date >= choice.from) &&
           (storage::isZeroDate(choice.to) || date <= choice.to);
}

QString indented(const QString& text) {
    return kIndent + text;
}

} // namespace

// The entries must stand in the order of the ReportKind enumerators, since the kind's number is
// the index; a number past the end makes at() throw. The table is built on the first call and
// lives on, so callers may keep the reference.
const KindReport& KindReportOf(ReportKind kind) {
    static const std::vector<KindReport> reports{
        transferOrder(core::kPlnB, u"СПРАВКА (Преводно Нареждане от/към Бюджета)", kNareditel, 1),
        transferOrder(core::kPlnB4, u"СПРАВКА (Преводно Нареждане4 от/към Бюджета)", kNareditel, 9),
        transferOrder(core::kBPln, u"СПРАВКА (Бюджетно Платежно Нареждане)",
                      {QStringLiteral("nareditel"), QStringLiteral("budjetKod")}, 2),
        transferOrder(core::kPln, u"СПРАВКА (Преводно Нареждане за Кредитен Превод)", kNareditel,
                      3),
        // The direct debit's payee owns the n account, the payer the p account.
        [] {
            KindReport isk =
                transferOrder(core::kIsk, u"СПРАВКА (Преводно Нареждане за Директен Дебит)",
                              {QStringLiteral("Platec"), QStringLiteral("IBANp")}, 4);
            // transferOrder gives every payee the p account, which here belongs to the payer, so
            // the payee's columns are replaced as a whole.
            isk.payee = {QStringLiteral("Poluchatel"), QStringLiteral("IBANn")};
            isk.ordererWord = QStringLiteral("ПЛАТЕЦ: ");
            return isk;
        }(),
        // Every slip of the report goes into the one picked account: its rows show the bank.
        {
            .tableKind = core::kVnos,
            .title = QStringLiteral("СПРАВКА (Вносна Бележка)"),
            .payee = {QStringLiteral("Bankap"), QStringLiteral("IBANp")},
            .orderer = {},
            .header = kBankHeader,
            .partyLine = false,
            .scope = Scope::Payee,
            .shown = Counterparty::Payee,
            .signatureLine = 5,
        },
        {
            .tableKind = core::kRaz,
            .title = QStringLiteral("СПРАВКА (Нареждане-Разписка)"),
            .payee = {},
            .orderer = kNareditel,
            .header = kPartyHeader,
            .partyLine = false,
            .scope = Scope::Orderer,
            .shown = Counterparty::Orderer,
            .signatureLine = 6,
        },
    };
    return reports.at(std::size_t(kind));
}

// signatureLine picks the entry of ParamRecord and does not follow the order of the kinds: the
// second transfer order uses 9, the third 2.
QString ReportSignature(ReportKind kind) {
    const auto& line = core::ParamRecord.podpis(KindReportOf(kind).signatureLine);
    return FitLeft(line.stored(), 85);
}

// A scope fixed by the kind overrides the user's choice. Code that needs the scope should ask here
// and not read choice.scope, or the slips with one fixed side would be selected by the wrong
// party.
Scope ScopeOf(const KindReport& kind, const ReportChoice& choice) {
    return kind.scope.value_or(choice.scope);
}

// The period is tested first, then the keys of the side or sides in scope. A side in scope for
// which no party was picked rejects every row.
bool Selected(const KindReport& kind, const ReportChoice& choice, const ReportRow& row) {
    if (!inPeriod(choice, row.date)) {
        return false;
    }
    switch (ScopeOf(kind, choice)) {
    case Scope::PayeeAndOrderer:
        return matches(choice.payee, row.payee) && matches(choice.orderer, row.orderer);
    case Scope::Payee:
        return matches(choice.payee, row.payee);
    case Scope::Orderer:
        return matches(choice.orderer, row.orderer);
    }
    return false;
}

// Gives two blank lines, the title, the party line if the kind has one, and the column header
// between two rules: seven lines with a party line, six without. If just one bound is set, both
// words still appear, with nothing after the one for the open end.
QStringList HeadingLines(const KindReport& kind, const ReportChoice& choice) {
    QString title = kind.title;
    if (storage::isZeroDate(choice.from) && storage::isZeroDate(choice.to)) {
        title += QStringLiteral(" обща");
    } else {
        // The dates as read, whatever way they were typed; an open end shows nothing.
        const auto shown = [](const QDate& bound) {
            return storage::isZeroDate(bound) ? QString() : regional::shortDate(bound);
        };
        title +=
            QStringLiteral(" от ") + shown(choice.from) + QStringLiteral(" до ") + shown(choice.to);
    }
    QStringList lines{QString(), QString(), indented(title)};
    if (kind.partyLine) {
        // With both parties in scope the payee is the one named here, while a kind showing the
        // other side lists the orderer in its rows. A missing party leaves the name and key blank.
        const bool ordererSide = ScopeOf(kind, choice) == Scope::Orderer;
        const std::optional<Party>& party = ordererSide ? choice.orderer : choice.payee;
        const QString word = ordererSide ? kind.ordererWord : QStringLiteral("ПОЛУЧАТЕЛ: ");
        const Party shown = party.value_or(Party{});
        lines << indented(word + core::trimBlanks(shown.name) + QStringLiteral("  ") + shown.key);
    }
    const QString rule = indented(Rule(kRuleLength));
    lines << rule << indented(kind.header) << rule;
    return lines;
}

namespace {

// Whether row lines show the payee (else the orderer) in their counterparty columns.
bool payeeShown(const KindReport& kind, const ReportChoice& choice) {
    // OtherSide shows the party the heading does not name: the payee when the orderer was picked,
    // and the orderer when the payee or both were picked.
    switch (kind.shown) {
    case Counterparty::OtherSide:
        return ScopeOf(kind, choice) == Scope::Orderer;
    case Counterparty::Payee:
        return true;
    case Counterparty::Orderer:
        return false;
    }
    return false;
}

QString rowLine(int number, const QDate& date, const QString& name, const QString& key,
                storage::Currency amount) {
    QString line = kIndent;
    // The columns take 4 + 10 + 30 + 22 + 12 = 78 characters and the four separators 12, which
    // makes the 90 reserved, so a line of normal width is built without growing the string.
    line.reserve(kIndent.size() + 90);
    line += core::FormatRight(storage::Currency::fromUnits(number), 4, 0);
    line += kSeparator;
    line += date.toString(QStringLiteral("dd.MM.yyyy"));
    line += kSeparator;
    line += FitLeft(name, kNameWidth);
    line += kSeparator;
    line += FitLeft(key, kKeyWidth);
    line += kSeparator;
    line += core::FormatRight(amount, 12, 2);
    return line;
}

// The selected rows of a report, kept small until they are sorted: per row its date, number
// and amount, and the shown party's name and account cut to their columns, without their
// trailing blanks, as UTF-8 in chunks of one buffer. Each line is made once, in the report's
// order, straight onto its page.
class SelectedRows {
public:
    // kind and choice are kept by reference and read again in pages(), so both must outlive this
    // object. Which party to show is settled once, as it is the same for every row.
    SelectedRows(const KindReport& kind, const ReportChoice& choice)
        : m_kind(kind), m_choice(choice), m_payeeShown(payeeShown(kind, choice)) {}

    // Takes rows that have already passed Selected; nothing is filtered here, and each row added
    // counts in the total.
    void add(const ReportRow& row) {
        const Party& party = m_payeeShown ? row.payee : row.orderer;
        const QByteArray name = cut(party.name, kNameWidth);
        const QByteArray key = cut(party.key, kKeyWidth);
        const std::size_t bytes = std::size_t(name.size() + key.size());
        // A name and key are kept together in one chunk, so pages() can read them as one run of
        // bytes. At most 52 UTF-16 units, or 156 UTF-8 bytes, are added at a time, so a new chunk
        // has ample room.
        if (m_chunks.empty() || m_chunks.back().size() + bytes > kChunk) {
            m_chunks.emplace_back();
            m_chunks.back().reserve(kChunk);
        }
        std::string& chunk = m_chunks.back();
        // The position packs chunk number and offset into one value. With 100 bytes already in the
        // second chunk it is 1 * 1048576 + 100 = 1048676, which pages() splits again by division
        // and remainder. It must be taken before the appends, which move the chunk's end.
        const auto at = std::uint32_t((m_chunks.size() - 1) * kChunk + chunk.size());
        chunk.append(name.constData(), std::size_t(name.size()));
        chunk.append(key.constData(), std::size_t(key.size()));
        m_entries.push_back({std::int32_t(row.date.toJulianDay()), row.kod, at,
                             std::uint16_t(name.size()), std::uint16_t(key.size()), row.amount});
        m_total += row.amount;
    }

    // The pages: the rows in the order of their date, then their number (then as read).
    Report pages(const PageMetrics& metrics) {
        m_entries.shrink_to_fit();
        // The sort is stable so that documents with equal date and number stay in the order they
        // were added. Only the small entries move; the text stays where it is in the chunks.
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.day, a.kod) < std::tie(b.day, b.kod);
        });
        PageLayout layout(HeadingLines(m_kind, m_choice), {}, metrics);
        int number = 0;
        for (const Entry& e : m_entries) {
            const char* text = m_chunks[e.at / kChunk].data() + e.at % kChunk;
            // Numbers are given after sorting, so they count the printed lines from 1 and are
            // unrelated to the document's kod. The key's bytes start right where the name's end.
            layout.addRow(rowLine(++number, QDate::fromJulianDay(e.day),
                                  QString::fromUtf8(text, e.nameBytes),
                                  QString::fromUtf8(text + e.nameBytes, e.keyBytes), e.amount));
        }
        // The stored rows are let go before the last page is finished. This makes pages() a
        // one-time call: a second one would lay out no rows but still close with the same total.
        m_entries = {};
        m_chunks = {};
        Report report;
        report.pages = layout.finish(ClosingLines(m_choice, m_total));
        return report;
    }

private:
    static constexpr std::size_t kChunk = std::size_t(1) << 20;

    // One selected row without its text. The 16-bit lengths suffice because cut() limits a name to
    // 30 and a key to 22 UTF-16 units, at most 90 and 66 bytes.
    struct Entry {
        std::int32_t day;
        std::int32_t kod;
        std::uint32_t at;
        std::uint16_t nameBytes;
        std::uint16_t keyBytes;
        storage::Currency amount;
    };

    // The text as its column shows it, less the blanks the column would pad it with again.
    static QByteArray cut(const QString& text, int width) {
        // The width counts characters before conversion, not bytes: thirty Cyrillic letters fit
        // the name column and take 60 bytes. Only plain blanks are dropped from the end, as these
        // are what the padding restores.
        QStringView v = QStringView(text).left(width);
        while (!v.isEmpty() && v.back() == QChar(u' ')) {
            v.chop(1);
        }
        return v.toUtf8();
    }

    const KindReport& m_kind;
    const ReportChoice& m_choice;
    bool m_payeeShown;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_chunks;
    storage::Currency m_total;
};

} // namespace

// Formats a single row through the same rowLine() the pages use, with the same choice of party, so
// the two cannot drift apart.
QString RowLine(const KindReport& kind, const ReportChoice& choice, int number,
                const ReportRow& row) {
    const Party& party = payeeShown(kind, choice) ? row.payee : row.orderer;
    return rowLine(number, row.date, party.name, party.key, row.amount);
}

// The blanks, the 7-character word and the 13-character amount add up to kRuleLength - 1, so the
// total ends one column before the rule does.
QStringList ClosingLines(const ReportChoice& choice, storage::Currency total) {
    return {
        indented(Rule(kRuleLength)),
        indented(QString(kRuleLength - 21, QChar(u' ')) + QStringLiteral("Всичко:") +
                 core::FormatRight(total, 13, 2)),
        QString(),
        indented(choice.signature),
    };
}

Report KindReportPages(const KindReport& kind, const ReportChoice& choice,
                       std::vector<ReportRow> rows, const PageMetrics& metrics) {
    SelectedRows selected(kind, choice);
    for (const auto& row : rows) {
        if (Selected(kind, choice, row)) {
            selected.add(row);
        }
    }
    // The accumulator has its own copies by now, so the full rows and their strings are dropped
    // before the pages are built.
    rows = {};
    return selected.pages(metrics);
}

namespace {

// Hands every selected copy of the kind to `take`, read from its reports side in the order of
// its date index. With `shownNameOnly` the name of the party the lines do not show is not read
// (it stays empty): its key still selects.
void walkSelected(const KindReport& kind, const ReportChoice& choice, const Progress& progress,
                  bool shownNameOnly, const std::function<void(const ReportRow&)>& take) {
    documents::DocumentKind* source = documents::DocumentKindOf(kind.tableKind);
    // Without a reports side nothing is handed on. BuildKindReport then still gives a report, with
    // heading and a zero total but no rows.
    if (source == nullptr || !source->hasReportsSide()) {
        return;
    }
    const bool payeeNamed = !shownNameOnly || payeeShown(kind, choice);
    const bool ordererNamed = !shownNameOnly || !payeeShown(kind, choice);
    // The columns read, in this order; a side the kind lacks reads nothing.
    QStringList columns{QStringLiteral("kod"), source->info().dateColumn, QStringLiteral("suma")};
    const auto addSide = [&columns](const PartyColumns& side, bool named) {
        if (!side.name.isEmpty()) {
            if (named) {
                columns << side.name;
            }
            columns << side.key;
        }
    };
    // The payee's columns go before the orderer's, and the callback must take them in that order.
    // If only the orderer's name is wanted, the list is kod, date, suma, payee key, orderer name,
    // orderer key.
    addSide(kind.payee, payeeNamed);
    addSide(kind.orderer, ordererNamed);
    const bool hasPayee = !kind.payee.name.isEmpty();
    const bool hasOrderer = !kind.orderer.name.isEmpty();
    const std::int64_t count = source->reportsTable().count();
    std::int64_t read = 0;
    int shownPercent = -1;
    // One row is reused for the whole walk, so `take` must copy what it wants to keep.
    ReportRow row;
    source->walkReports(columns, [&](const std::vector<storage::ColumnValue>& values) {
        ++read;
        row.date = dateOf(values[1]);
        // Documents outside the period are dropped before their party texts are copied; Selected
        // tests the period again for the rest.
        if (inPeriod(choice, row.date)) {
            const auto* kod = std::get_if<std::int64_t>(&values[0]);
            row.kod = kod != nullptr ? std::int32_t(*kod) : 0;
            const auto* amount = std::get_if<storage::Currency>(&values[2]);
            row.amount = amount != nullptr ? *amount : storage::Currency();
            // Party columns start after the three fixed ones. Each call of the lambda moves `at`
            // past what it read, so payee must be read before orderer, with the same flags as
            // given to addSide.
            std::size_t at = 3;
            const auto party = [&](bool named) {
                Party p;
                if (named) {
                    p.name = textOf(values[at++]);
                }
                p.key = textOf(values[at++]);
                return p;
            };
            row.payee = hasPayee ? party(payeeNamed) : Party{};
            row.orderer = hasOrderer ? party(ordererNamed) : Party{};
            if (Selected(kind, choice, row)) {
                take(row);
            }
        }
        if (progress && count > 0) {
            // The count is taken before the walk, so the share is capped at 100. Progress is
            // reported only when the whole percent changes: of 250 documents, the first reports 0
            // and the third 1.
            const int percent = int(std::min<std::int64_t>(100, read * 100 / count));
            if (percent != shownPercent) {
                shownPercent = percent;
                progress(percent);
            }
        }
        return true;
    });
}

} // namespace

// Reads both parties' names and leaves the rows in the order of the walk; sorting is left to
// KindReportPages.
std::vector<ReportRow> ReadReportRows(const KindReport& kind, const ReportChoice& choice,
                                      const Progress& progress) {
    std::vector<ReportRow> rows;
    walkSelected(kind, choice, progress, false,
                 [&rows](const ReportRow& row) { rows.push_back(row); });
    return rows;
}

// Each document goes straight into the compact store, so the full rows are never held together.
// The name that would not be printed is not read at all.
Report BuildKindReport(ReportKind kind, const ReportChoice& choice, const PageMetrics& metrics,
                       const Progress& progress) {
    const KindReport& report = KindReportOf(kind);
    SelectedRows selected(report, choice);
    walkSelected(report, choice, progress, true,
                 [&selected](const ReportRow& row) { selected.add(row); });
    return selected.pages(metrics);
}

} // namespace tandril::reports
