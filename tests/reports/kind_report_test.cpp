// The reports of the document kinds: their page texts to the character (compared with texts
// written out here, not rebuilt from the code's pieces), the selection by period and party,
// and the reading of each kind's copies for reports in date order.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/budget_payment/bpln_record.h"
#include "documents/counter_documents/raz_record.h"
#include "documents/counter_documents/vnos_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/storage/storage_error.h"
#include "reports/kind_report.h"
#include "reports/report_screen.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using storage::Currency;

// Seven blanks of indent and 91 dashes make 98 characters, one more than the header line below it.
const QString kRuleLine = QString(7, QChar(u' ')) + QString(91, QChar(u'\u2014'));
const QString kHeaderLine = QStringLiteral(
    "        No: :    Дата    :          Контрагент            :          IBAN          :     "
    "Сума    ");
const QString kBankHeaderLine = QStringLiteral(
    "        No: :    Дата    :            Банка               :          IBAN          :     "
    "Сума    ");
// Padded to 85 characters because the report prints the signature exactly as the choice gives it,
// trailing blanks included, after the seven blanks of indent.
const QString kSignature =
    QStringLiteral("Съставил: _____________________           Приел: _____________________")
        .leftJustified(85, QChar(u' '));
const QString kSignatureLine = QString(7, QChar(u' ')) + kSignature;
const QString kAccountA = QStringLiteral("BG18RZBB91550123456789");
const QString kAccountB = QStringLiteral("BG80BNBG96611020345678");

QString blanks(int n) {
    return QString(n, QChar(u' '));
}

QString text(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The total must come as exactly 13 characters, blanks included: 7 + 70 + 7 for the label + 13
// gives 97, the width of the header line. The column is one wider than a row's amount.
QString totalsLine(const QString& total13) {
    return blanks(7) + blanks(70) + QStringLiteral("Всичко:") + total13;
}

// Both parties are filled in whatever the scope, so a test changes only the scope to move the
// selection from one side to the other, or resets a party to see what its absence does.
ReportChoice march(Scope scope = Scope::Payee) {
    ReportChoice choice;
    choice.from = QDate(2008, 3, 1);
    choice.to = QDate(2008, 3, 31);
    choice.scope = scope;
    choice.payee = Party{QStringLiteral("Бета ЕООД"), kAccountB};
    choice.orderer = Party{QStringLiteral("Алфа ООД"), kAccountA};
    choice.signature = kSignature;
    return choice;
}

// The parties are those of march(), so a row built here passes the party check in each scope and
// only its date decides. The second argument of fromUnits counts ten-thousandths: 1234 and 5000
// print as 1234.50.
ReportRow row(std::int32_t kod, QDate date, Currency amount = Currency::fromUnits(1234, 5000)) {
    return {kod,
            date,
            {QStringLiteral("Бета ЕООД"), kAccountB},
            {QStringLiteral("Алфа ООД"), kAccountA},
            amount};
}

// Serves the text tests only. Inside the KindReportRead tests the fixture's own pln(), which
// builds a document, hides this one.
const KindReport& pln() {
    return KindReportOf(ReportKind::Pln);
}

TEST(KindReportText, AnEmptyReportIsItsHeadingAndABlankTotal) {
    ReportChoice choice;
    choice.signature = kSignature;
    const Report report = KindReportPages(pln(), choice, {}, {16000, 227, false});
    ASSERT_EQ(report.pages.size(), 1);
    // These two check the expected texts themselves, so that a miscounted blank in a literal shows
    // up here and not as a fault of the report.
    ASSERT_EQ(kHeaderLine.size(), 7 + 90);
    ASSERT_EQ(kBankHeaderLine.size(), 7 + 90);
    // With no party the label keeps its separators: one blank before the empty name and two before
    // the empty account make the three after the colon. The signature line closes the page with no
    // line end after it.
    EXPECT_EQ(
        report.pages[0],
        text({"", "", QStringLiteral("       СПРАВКА (Преводно Нареждане за Кредитен Превод) обща"),
              QStringLiteral("       ПОЛУЧАТЕЛ:   "), kRuleLine, kHeaderLine, kRuleLine, kRuleLine,
              totalsLine(blanks(13)), "", kSignatureLine}));
    EXPECT_EQ(report.caption, QStringLiteral("Справка"));
    EXPECT_EQ(report.fontSize, 10);
}

TEST(KindReportText, OneRowWithItsTotal) {
    // The row's Kod is 4 but it prints as 1, since the number column counts the rows of the
    // report. The name column is 30 wide: 8 letters and 22 blanks. Empty metrics lay everything on
    // a single page.
    const Report report = KindReportPages(pln(), march(), {row(4, QDate(2008, 3, 5))}, {});
    ASSERT_EQ(report.pages.size(), 1);
    EXPECT_EQ(report.pages[0],
              text({"", "",
                    QStringLiteral("       СПРАВКА (Преводно Нареждане за Кредитен Превод) от "
                                   "01.03.2008 до 31.03.2008"),
                    QStringLiteral("       ПОЛУЧАТЕЛ: Бета ЕООД  BG80BNBG96611020345678"),
                    kRuleLine, kHeaderLine, kRuleLine,
                    QStringLiteral("          1 : 05.03.2008 : Алфа ООД") + blanks(22) +
                        QStringLiteral(" : BG18RZBB91550123456789 :      1234.50"),
                    kRuleLine, totalsLine(QStringLiteral("      1234.50")), "", kSignatureLine}));
}

TEST(KindReportText, TheTotalAddsTheRowsAndAZeroAmountIsBlank) {
    const Report report = KindReportPages(pln(), march(),
                                          {row(1, QDate(2008, 3, 5), Currency::fromUnits(10, 1000)),
                                           row(2, QDate(2008, 3, 6), Currency()),
                                           row(3, QDate(2008, 3, 7), Currency::fromUnits(5))},
                                          {});
    const QStringList lines = report.pages[0].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[7].endsWith(QStringLiteral(" :        10.10")));
    EXPECT_TRUE(lines[8].endsWith(QStringLiteral(" : ") + blanks(12)));
    EXPECT_EQ(lines[11], totalsLine(QStringLiteral("        15.10")));
}

TEST(KindReportText, NumbersAndAmountsTooWideShowTheOverflowText) {
    ReportChoice choice = march();
    std::vector<ReportRow> rows;
    // The number column holds four characters, so 9999 is the last number that fits and row 10000
    // is the first to overflow. The other amounts are zero, so the total equals the single wide
    // amount set below.
    for (int i = 1; i <= 10000; ++i) {
        rows.push_back(row(i, QDate(2008, 3, 5), Currency()));
    }
    rows.back().amount = Currency::fromUnits(100'000'000'000);
    const Report report = KindReportPages(pln(), choice, rows, {});
    const QStringList lines = report.pages[0].split(QStringLiteral("\r\n"));
    // Counted from the end, the page closes with the signature, a blank line, the total, the rule
    // and then the last row. The rows share one date, so their numbers keep the wide row last.
    const QString last = lines[lines.size() - 5];
    // Each overflow text is cut or padded to its own column: four letters for the number, 12
    // characters for a row's amount and 13 for the total. The other columns therefore stay where
    // they were.
    EXPECT_TRUE(last.startsWith(QStringLiteral("       Преп : 05.03.2008 : ")));
    EXPECT_TRUE(last.endsWith(QStringLiteral(" : Препълва    ")));
    EXPECT_EQ(lines[lines.size() - 3], totalsLine(QStringLiteral("Препълва     ")));
}

TEST(KindReportText, AnUnreadableDateIsTheZeroDateAndPassesOnlyAnOpenStart) {
    ReportChoice open = march();
    // The zero date has two meanings here: as an end of the period it leaves that end open, and as
    // a row's date it stands for one that could not be read. With both ends open the title says so
    // in one word and gives no dates.
    open.from = storage::zeroDate();
    open.to = storage::zeroDate();
    const Report report = KindReportPages(pln(), open, {row(1, storage::zeroDate())}, {});
    EXPECT_TRUE(report.pages[0].contains(QStringLiteral("          1 : 30.12.1899 : Алфа ООД")));
    EXPECT_TRUE(report.pages[0].contains(QStringLiteral("Кредитен Превод) обща\r\n")));

    ReportChoice toOnly = open;
    toOnly.to = QDate(2008, 3, 31);
    // An open start lets in the zero date, and a set end does not shut it out, because 30.12.1899
    // comes before it.
    EXPECT_TRUE(Selected(pln(), toOnly, row(1, storage::zeroDate())));
    // With one end set the title shows the dates read; the open end shows nothing.
    EXPECT_EQ(HeadingLines(pln(), toOnly)[2],
              QStringLiteral("       СПРАВКА (Преводно Нареждане за Кредитен Превод) от  до "
                             "31.03.2008"));
    ReportChoice fromSet = open;
    fromSet.from = QDate(2008, 3, 1);
    // Once a start is set the zero date falls before it, so copies with an unreadable date drop
    // out of the report without notice.
    EXPECT_FALSE(Selected(pln(), fromSet, row(1, storage::zeroDate())));
}

TEST(KindReportText, BothEndsOfThePeriodBelongToIt) {
    const ReportChoice choice = march();
    EXPECT_TRUE(Selected(pln(), choice, row(1, QDate(2008, 3, 1))));
    EXPECT_TRUE(Selected(pln(), choice, row(1, QDate(2008, 3, 31))));
    // 2008 is a leap year, so 29 February is the day just before the period opens.
    EXPECT_FALSE(Selected(pln(), choice, row(1, QDate(2008, 2, 29))));
    EXPECT_FALSE(Selected(pln(), choice, row(1, QDate(2008, 4, 1))));
}

TEST(KindReportText, APageBreaksAtTheComputedRowAndEveryPageOpensWithTheHeading) {
    // 16000 twips at 227 a line: 70 lines stay below the limit, 7 of them the heading.
    std::vector<ReportRow> rows;
    // 70 x 227 is 15890, below the limit, while a 71st line would reach 16117. Seven heading lines
    // leave room for 63 rows, so 64 rows are the fewest that open a second page.
    for (int i = 1; i <= 64; ++i) {
        rows.push_back(row(i, QDate(2008, 3, 5), Currency::fromUnits(1)));
    }
    const Report report = KindReportPages(pln(), march(), rows, {16000, 227, false});
    ASSERT_EQ(report.pages.size(), 2);
    const QStringList first = report.pages[0].split(QStringLiteral("\r\n"));
    const QStringList second = report.pages[1].split(QStringLiteral("\r\n"));
    // Splitting at the line ends gives one empty piece after the last, hence 71 for 70 lines. A
    // page that is not the last ends with a line end, which lets rowStarts join pages without a
    // separator.
    EXPECT_EQ(first.size(), 71); // 70 lines, each ended
    EXPECT_EQ(first[69].left(11), QStringLiteral("         63"));
    EXPECT_EQ(first.mid(0, 7), second.mid(0, 7));
    EXPECT_EQ(second[7].left(11), QStringLiteral("         64"));
    // The closing lines stand on the last page only, and the total covers the rows of both pages:
    // 64 rows of 1.00. The row numbers run on across the break as well.
    EXPECT_EQ(second.mid(8), (QStringList{kRuleLine, totalsLine(QStringLiteral("        64.00")),
                                          "", kSignatureLine}));
}

TEST(KindReportText, RowsFollowTheirDateThenTheirNumber) {
    const Report report = KindReportPages(
        pln(), march(),
        {row(7, QDate(2008, 3, 6)), row(9, QDate(2008, 3, 5)), row(2, QDate(2008, 3, 6))}, {});
    const QStringList lines = report.pages[0].split(QStringLiteral("\r\n"));
    // The printed numbers are given after sorting, so the row passed second, with Kod 9, becomes
    // number 1 because its date is the earliest.
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("          1 : 05.03.2008")));
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("          2 : 06.03.2008")));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("          3 : 06.03.2008")));
}

TEST(KindReportText, EachKindsTitlePartyLineHeaderAndCounterparty) {
    struct Case {
        ReportKind kind;
        Scope scope;
        QString title;
        QString partyLine; // empty: the heading has none
        QString header;
        QString counterparty; // the row's name column, trimmed
        // Differs from kind to kind and is compared as a plain number; a changed value would tie a
        // kind to another signature setting.
        int signatureLine;
    };
    const QString payeeLine = QStringLiteral("       ПОЛУЧАТЕЛ: Бета ЕООД  ") + kAccountB;
    const QString ordererLine = QStringLiteral("       НАРЕДИТЕЛ: Алфа ООД  ") + kAccountA;
    // The name column shows the other side of the payment: a report for the orderer lists payees,
    // and one for the payee lists orderers. The heading names the party the report was asked for.
    const Case cases[] = {
        {ReportKind::PlnB, Scope::Orderer,
         QStringLiteral("СПРАВКА (Преводно Нареждане от/към Бюджета)"), ordererLine, kHeaderLine,
         QStringLiteral("Бета ЕООД"), 1},
        {ReportKind::PlnB4, Scope::Payee,
         QStringLiteral("СПРАВКА (Преводно Нареждане4 от/към Бюджета)"), payeeLine, kHeaderLine,
         QStringLiteral("Алфа ООД"), 9},
        // The pair's heading names the payee only.
        {ReportKind::BPln, Scope::PayeeAndOrderer,
         QStringLiteral("СПРАВКА (Бюджетно Платежно Нареждане)"), payeeLine, kHeaderLine,
         QStringLiteral("Алфа ООД"), 2},
        {ReportKind::Pln, Scope::Payee,
         QStringLiteral("СПРАВКА (Преводно Нареждане за Кредитен Превод)"), payeeLine, kHeaderLine,
         QStringLiteral("Алфа ООД"), 3},
        {ReportKind::Isk, Scope::Orderer,
         QStringLiteral("СПРАВКА (Преводно Нареждане за Директен Дебит)"),
         QStringLiteral("       ПЛАТЕЦ: Алфа ООД  ") + kAccountA, kHeaderLine,
         QStringLiteral("Бета ЕООД"), 4},
        // The two counter documents run for one side whatever the scope asked.
        {ReportKind::Vnos,
         Scope::Orderer,
         QStringLiteral("СПРАВКА (Вносна Бележка)"),
         {},
         kBankHeaderLine,
         QStringLiteral("Бета ЕООД"),
         5},
        {ReportKind::Raz,
         Scope::Payee,
         QStringLiteral("СПРАВКА (Нареждане-Разписка)"),
         {},
         kHeaderLine,
         QStringLiteral("Алфа ООД"),
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const KindReport& kind = KindReportOf(c.kind);
        const ReportChoice choice = march(c.scope);
        EXPECT_EQ(kind.signatureLine, c.signatureLine);
        const Report report = KindReportPages(kind, choice, {row(1, QDate(2008, 3, 5))}, {});
        const QStringList lines = report.pages[0].split(QStringLiteral("\r\n"));
        QStringList heading{"", "",
                            QStringLiteral("       ") + c.title +
                                QStringLiteral(" от 01.03.2008 до 31.03.2008")};
        // An empty party line stands for no line at all, not a blank one, so the heading has six
        // lines for the counter documents and seven for the rest.
        if (!c.partyLine.isEmpty()) {
            heading << c.partyLine;
        }
        heading << kRuleLine << c.header << kRuleLine;
        EXPECT_EQ(lines.mid(0, heading.size()), heading);
        // The first row follows the heading directly, so its place moves with the heading's
        // length. value() gives an empty text if the line is absent, which fails the comparison
        // instead of reading past the list.
        const QString rowLine = lines.value(heading.size());
        // The name starts after 7 blanks, 4 for the number, 3 for a separator, 10 for the date and
        // 3 for the next separator: 27 in all.
        EXPECT_EQ(rowLine.mid(27, 30).trimmed(), c.counterparty);
    }
}

// A missing party matches nothing, unlike an open end of the period, which lets every date on that
// side through. Reading it as "any party" would fill the report before the user has picked one.
TEST(KindReportText, NoPartyPickedSelectsNoRowInAnyScope) {
    ReportChoice choice = march();
    choice.payee.reset();
    choice.orderer.reset();
    for (Scope scope : {Scope::PayeeAndOrderer, Scope::Payee, Scope::Orderer}) {
        choice.scope = scope;
        EXPECT_FALSE(Selected(pln(), choice, row(1, QDate(2008, 3, 5))));
    }
    // A pair needs both parties.
    choice = march(Scope::PayeeAndOrderer);
    // The payee still matches the row here, so it is the missing orderer alone that refuses it.
    choice.orderer.reset();
    EXPECT_FALSE(Selected(pln(), choice, row(1, QDate(2008, 3, 5))));
}

// ---- the copies read from the kinds' reports sides ----------------------------------------

class KindReportRead : public ::testing::Test {
protected:
    // The folder and the door are members, so they are already built when this runs, and the
    // database file is created inside the temporary folder.
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }

    // The date is the long text that this kind stores, not a QDate, so the reader has to parse it.
    // The amount equals the Kod, so a report's total tells which copies went into it.
    static documents::PlnDocument pln(std::int32_t kod, const QString& date,
                                      const QString& ordererKey = kAccountA) {
        documents::PlnDocument d;
        d.Kod = kod;
        d.pDate = date;
        d.Poluchatel = QStringLiteral("Бета ЕООД");
        d.IBANp = kAccountB;
        d.nareditel = QStringLiteral("Алфа ООД");
        d.IBANn = ordererKey;
        d.suma = Currency::fromUnits(kod);
        return d;
    }

    static QStringList rowStarts(const Report& report) {
        QStringList out;
        // Every page but the last ends with a line end, so joining with nothing between them keeps
        // the lines whole.
        for (const auto& line : report.pages.join(QString()).split(QStringLiteral("\r\n"))) {
            // Index 10 is the last place of the number column, which is right-aligned, so a row
            // has a digit there; the rules, header and total do not. The length check comes first
            // because at() needs a valid index.
            if (line.size() > 30 && line.at(10).isDigit()) {
                // The 17 characters are the number (4), the separator (3) and the date (10).
                out << line.mid(7, 17);
            }
        }
        return out;
    }

    // Writes garbage over the middle one of the table's leaf pages (in key order), so that a
    // walk reads the rows before it and then fails.
    void breakTheMiddleOfTheTable() {
        std::vector<std::int64_t> leaves;
        std::int64_t pageSize = 0;
        {
            // The statements live in a block of their own, so they are finished before the
            // databases are closed below.
            storage::Connection& c = core::mainDatabase().connection();
            storage::Statement st =
                c.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'PlnTable' AND "
                                         "pagetype = 'leaf' ORDER BY path"));
            while (st.step()) {
                leaves.push_back(st.int64(0));
            }
            storage::Statement size = c.prepare(QStringLiteral("PRAGMA page_size"));
            ASSERT_TRUE(size.step());
            pageSize = size.int64(0);
        }
        ASSERT_GE(leaves.size(), 3u);
        // Closed before the file is changed, so that the next read takes the damaged page from the
        // disk and not from the connection's cache.
        core::CloseDatabases();
        QFile file(folder.file(QStringLiteral("Tandril.MDB")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite numbers its pages from 1, so page n begins at (n - 1) x the page size: page 5 of
        // 4096 bytes starts at 16384. With at least three leaves, the middle one has a good leaf
        // before it.
        ASSERT_TRUE(file.seek((leaves[leaves.size() / 2] - 1) * pageSize));
        ASSERT_EQ(file.write(QByteArray(int(pageSize), '\xff')), pageSize);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(KindReportRead, TheRowsFollowTheCalendarAcrossMonthsNotTheDateText) {
    auto& store = documents::PlnDocuments();
    // Ordered as text, "05 март" would come before "05 февруари", putting March ahead of February.
    // The expected order is that of the calendar, with the unreadable date of copy 4 first as the
    // zero date.
    store.writeSpr(pln(1, QStringLiteral("05 март 2008 г.")));
    store.writeSpr(pln(2, QStringLiteral("06 февруари 2008 г.")));
    store.writeSpr(pln(3, QStringLiteral("05 февруари 2008 г.")));
    store.writeSpr(pln(4, QStringLiteral("неясно")));
    ReportChoice choice = march(Scope::Orderer);
    // Both ends must be open, or copy 4 with its unreadable date would be left out.
    choice.from = choice.to = storage::zeroDate();
    const Report report = BuildPlnReport(choice, {});
    EXPECT_EQ(
        rowStarts(report),
        (QStringList{QStringLiteral("   1 : 30.12.1899"), QStringLiteral("   2 : 05.02.2008"),
                     QStringLiteral("   3 : 06.02.2008"), QStringLiteral("   4 : 05.03.2008")}));
    // 1 + 2 + 3 + 4: all four copies are counted.
    EXPECT_TRUE(report.pages[0].contains(totalsLine(QStringLiteral("        10.00"))));
}

TEST_F(KindReportRead, AnAccountStoredShorterThanItsColumnIsFound) {
    auto& store = documents::PlnDocuments();
    // Both copies carry the same orderer name, so only the account can tell them apart; a match by
    // name would list two rows.
    store.writeSpr(pln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("BG12")));
    store.writeSpr(pln(2, QStringLiteral("06 март 2008 г."), kAccountA));
    ReportChoice choice = march(Scope::Orderer);
    choice.orderer = Party{QStringLiteral("Алфа ООД"), QStringLiteral("BG12")};
    EXPECT_EQ(rowStarts(BuildPlnReport(choice, {})),
              QStringList{QStringLiteral("   1 : 05.03.2008")});
}

TEST_F(KindReportRead, BeforeAnyPickTheReportHasNoRows) {
    // The copy lies inside the period and belongs to both of march()'s parties, so the missing
    // picks are the only reason it is not listed.
    documents::PlnDocuments().writeSpr(pln(1, QStringLiteral("05 март 2008 г.")));
    ReportChoice choice = march();
    choice.payee.reset();
    choice.orderer.reset();
    const Report report = BuildPlnReport(choice, {});
    EXPECT_TRUE(rowStarts(report).isEmpty());
    EXPECT_TRUE(report.pages[0].contains(totalsLine(blanks(13))));
}

TEST_F(KindReportRead, TheBudgetPaymentOrdererIsItsBudgetCode) {
    documents::BPlnDocument d;
    d.Kod = 1;
    d.pDate = QDate(2008, 3, 5);
    d.Poluchatel = QStringLiteral("Бета ЕООД");
    d.IBANp = kAccountB;
    d.nareditel = QStringLiteral("Община");
    // A budget payment has no orderer account to match. Its budget code takes that place both in
    // the selection and in the heading, where the other kinds print the account.
    d.budjetKod = QStringLiteral("5500");
    d.suma = Currency::fromUnits(7);
    documents::BPlnDocuments().writeSpr(d);
    ReportChoice choice = march(Scope::Orderer);
    choice.orderer = Party{QStringLiteral("Община"), QStringLiteral("5500")};
    const Report report = BuildBPlnReport(choice, {});
    EXPECT_TRUE(report.pages[0].contains(QStringLiteral("          1 : 05.03.2008 : Бета ЕООД")));
    EXPECT_TRUE(report.pages[0].contains(QStringLiteral("       НАРЕДИТЕЛ: Община  5500\r\n")));
}

TEST_F(KindReportRead, TheCounterDocumentsListTheirOneSide) {
    documents::VnosDocument slip;
    slip.Kod = 1;
    slip.pDate = QDate(2008, 3, 5);
    slip.IBANp = kAccountB;
    slip.Bankap = QStringLiteral("Банка ДСК");
    slip.nareditel = QStringLiteral("Бета ЕООД");
    slip.suma = Currency::fromUnits(3);
    documents::VnosDocuments().writeSpr(slip);
    // The second slip reuses the first one's fields and changes only the number and the payee
    // account, so the account alone keeps it out of the report.
    slip.Kod = 2;
    slip.IBANp = kAccountA;
    documents::VnosDocuments().writeSpr(slip);
    // The pair is asked for on purpose: the picked orderer is not the one on the slip, yet the
    // slip is listed, because this kind goes by the payee only.
    ReportChoice choice = march(Scope::PayeeAndOrderer);
    const Report slips = BuildVnosReport(choice, {});
    EXPECT_EQ(rowStarts(slips), QStringList{QStringLiteral("   1 : 05.03.2008")});
    // The name column carries the payee's bank here, 9 characters and 21 blanks, in line with the
    // bank header of this kind.
    EXPECT_TRUE(slips.pages[0].contains(QStringLiteral(" : Банка ДСК") + blanks(21) +
                                        QStringLiteral(" : ") + kAccountB));

    documents::RazDocument order;
    order.Kod = 1;
    order.pDate = QDate(2008, 4, 5); // outside the period
    order.nareditel = QStringLiteral("Алфа ООД");
    order.IBANn = kAccountA;
    documents::RazDocuments().writeSpr(order);
    order.Kod = 2;
    order.pDate = QDate(2008, 3, 9);
    documents::RazDocuments().writeSpr(order);
    const Report receipts = BuildRazReport(choice, {});
    // The order with Kod 2 prints as 1, because the order left out by its date takes no number.
    EXPECT_EQ(rowStarts(receipts), QStringList{QStringLiteral("   1 : 09.03.2008")});
    EXPECT_TRUE(receipts.pages[0].contains(QStringLiteral(" : Алфа ООД") + blanks(22) +
                                           QStringLiteral(" : ") + kAccountA));
    // Six heading lines: no party line.
    EXPECT_TRUE(receipts.pages[0].startsWith(
        QStringLiteral("\r\n\r\n       СПРАВКА (Нареждане-Разписка) от 01.03.2008 до "
                       "31.03.2008\r\n") +
        kRuleLine));

    // With no payee picked the slips' report has no rows and a blank total.
    choice.payee.reset();
    // The orderer is still picked, but it cannot stand in for the payee that this kind selects by.
    const Report none = BuildVnosReport(choice, {});
    EXPECT_TRUE(rowStarts(none).isEmpty());
    EXPECT_TRUE(none.pages[0].contains(totalsLine(blanks(13))));
}

TEST_F(KindReportRead, TheProgressRunsToAHundred) {
    // Seven copies do not divide a hundred evenly, one being 14.28 percent, so the last call has
    // to land on 100 and not on a rounded sum of steps.
    for (int i = 1; i <= 7; ++i) {
        documents::PlnDocuments().writeSpr(pln(i, QStringLiteral("05 март 2008 г.")));
    }
    std::vector<int> seen;
    BuildPlnReport(march(), {}, [&](int percent) { seen.push_back(percent); });
    ASSERT_FALSE(seen.empty());
    // Equal neighbours pass this check: the progress may repeat a value but may not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100);
}

TEST_F(KindReportRead, CopiesThatCannotAllBeReadGiveNoReportAndAreToldOnce) {
    struct Case {
        const char* what;
        bool brokenFile; // else the table is dropped
    };
    const Case cases[] = {{"a dropped table", false}, {"a broken page of the file", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new file. The order matters: the connection lets go of the old
        // file before it is removed, and only then is a new one created for the forty copies.
        core::CloseDatabases();
        QFile::remove(folder.file(QStringLiteral("Tandril.MDB")));
        core::CreateMainDatabase();
        // Forty copies are meant to spread the table over three leaf pages or more, which
        // breakTheMiddleOfTheTable requires.
        for (int i = 1; i <= 40; ++i) {
            documents::PlnDocuments().writeSpr(pln(i, QStringLiteral("05 март 2008 г.")));
        }
        // Shows that all the copies can be read before the damage, so the failure below comes from
        // the damage alone.
        ASSERT_EQ(rowStarts(BuildPlnReport(march(), {})).size(), 40);
        if (c.brokenFile) {
            breakTheMiddleOfTheTable();
            // A failed ASSERT inside the helper leaves only the helper, so the test has to ask and
            // stop itself.
            if (HasFatalFailure()) {
                return;
            }
        } else {
            core::mainDatabase().connection().exec(QStringLiteral("DROP TABLE PlnTable"));
        }
        // Messages from the case before must not count in the checks below.
        door.clear();

        int heard = 0;
        EXPECT_THROW(BuildPlnReport(march(), {}, [&](int percent) { heard = percent; }),
                     storage::StorageError);
        // The broken page stands after the copies read first.
        EXPECT_EQ(heard > 0, c.brokenFile) << heard;
        EXPECT_LT(heard, 100);
        EXPECT_TRUE(door.messages().empty()) << "the builder tells nothing itself";

        // The builder throws and stays silent, while RunReport turns the same failure into a false
        // result and one message. If both told it, the user would hear of it twice.
        EXPECT_FALSE(RunReport(ReportKind::Pln, march(), {}));
        // Stops the test here if there is no message, since front() below needs one.
        ASSERT_EQ(door.messages().size(), 1u);
        EXPECT_TRUE(door.texts().front().contains(u':')) << door.texts().front().toStdString();
    }
}

} // namespace
} // namespace tandril::reports
