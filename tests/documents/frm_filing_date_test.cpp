// The filing date on the six screens that keep it as text, typed as a user types a date: a
// date reaches the box, the stored order and the paper in a form the reports, the period
// closing and the transfer import read as that date; a text that is no date, or whose year is
// a typing slip, is told on leaving and stops Save with the message every date box gives; an
// emptied box stays undated. A stored text that does not read, and a stored date outside the
// typing window, pass Save while their boxes are untouched.
#include "documents/date_box_fixture.h"

#include "core/date_text.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "documents/common/document_kind.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/storage/dates.h"
#include "reports/kind_report.h"
#include "transfer/transfer_kinds.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tandril {
namespace {

struct FilingScreen {
    const char* menu;
    const char* tag;
    QString caption;
    // The report that lists the kind by its filing date; nothing: none does.
    std::optional<reports::ReportKind> report;
    // The kind's row of the transfer screen; 0: it travels in no transfer file.
    std::int16_t transfer = 0;
};

// What typing a text into the filing date and leaving it comes to.
struct FilingTyped {
    QString typed;
    // What the box shows once left, and what Save stores; nothing: the text is no date, told
    // and kept in the box, and Save stops.
    std::optional<QString> stored;
    // The date the reports and the import read from what was stored; the zero date: undated.
    QDate read = {};
};

const QDate kFilingDay(2026, 12, 1);

// A date as a failure shows it.
std::string dayText(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

std::vector<FilingTyped> typedCases() {
    const QString longDate = QStringLiteral("01 декември 2026 г.");
    return {
        {QStringLiteral("01122026"), QStringLiteral("01.12.2026"), kFilingDay},
        {QStringLiteral("011226"), QStringLiteral("01.12.2026"), kFilingDay},
        {QStringLiteral("1.12.2026"), QStringLiteral("1.12.2026"), kFilingDay},
        // A year of one or two digits is completed once, at typing.
        {QStringLiteral("01/12/26"), QStringLiteral("01.12.2026"), kFilingDay},
        {QStringLiteral("5.3.8"), QStringLiteral("05.03.2008"), QDate(2008, 3, 5)},
        {QStringLiteral("01 12 2026"), QStringLiteral("01.12.2026"), kFilingDay},
        {longDate, longDate, kFilingDay},
        {QStringLiteral("31.02.2008"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("01120226"), std::nullopt},
        {QStringLiteral("05 март 1940 г."), std::nullopt},
        {QString(), QString(), storage::zeroDate()},
    };
}

class FilingDateTest : public test::DateBoxFixture,
                       public ::testing::WithParamInterface<FilingScreen> {
protected:
    void typeAndTab(const QString& text) { test::typeOverAndTab(box("pDate"), text); }
    std::int64_t stored() { return test::kindByTag(GetParam().tag)->mainTable().count(); }

    // The copy for reports of the order on screen, made with its key, then the kind's report
    // over a period that opens and closes on `day`: the copy is listed, under that day.
    void listedUnder(const QDate& day) {
        const reports::KindReport& report = reports::KindReportOf(*GetParam().report);
        reports::ReportChoice period;
        period.scope = reports::Scope::Payee;
        period.payee = reports::Party{{}, text(report.payee.key.toLatin1().constData())};
        std::vector<std::int32_t> before;
        for (const reports::ReportRow& row : reports::ReadReportRows(report, period)) {
            before.push_back(row.kod);
        }
        door.clear();
        press("cmdBase");
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        period.from = period.to = day;
        int listed = 0;
        for (const reports::ReportRow& row : reports::ReadReportRows(report, period)) {
            if (std::find(before.begin(), before.end(), row.kod) == before.end()) {
                ++listed;
                EXPECT_EQ(dayText(row.date), dayText(day));
                EXPECT_TRUE(reports::RowLine(report, period, 1, row)
                                .contains(QString::fromStdString(dayText(day))));
            }
        }
        EXPECT_EQ(listed, 1);
    }

    // The kind's transfer file written and read back in place of the table: each order stored
    // by the cases keeps its filing date, in the order saved; an undated one stays undated.
    void travelsAsItsDate(const std::vector<std::string>& saved) {
        const transfer::TransferKind* kind = transfer::TransferKindOf(GetParam().transfer);
        ASSERT_NE(kind, nullptr);
        QTemporaryDir folder;
        door.clear();
        ASSERT_TRUE(transfer::ExportKind(*kind, folder.path()));
        EXPECT_EQ(transfer::ImportKind(*kind, folder.path(), transfer::ImportMode::FromOne).end,
                  transfer::ImportEnd::Whole);
        // Every filing date read whole: nothing is told of the file's values.
        EXPECT_FALSE(door.texts().join(u'|').contains(QStringLiteral("Във файла")))
            << door.texts().join(u'|').toStdString();
        std::vector<std::string> imported;
        test::kindByTag(GetParam().tag)
            ->mainTable()
            .walkStoredTexts({QStringLiteral("pDate")}, [&imported](const QStringList& values) {
                imported.push_back(dayText(core::ParseStoredDate(values.front())));
                return true;
            });
        ASSERT_GE(imported.size(), saved.size());
        EXPECT_EQ(
            std::vector<std::string>(imported.end() - std::ptrdiff_t(saved.size()), imported.end()),
            saved);
    }
};

// After Save, what the box shows is what the kind's report lists the order under (its copy
// for reports, undated, carries the work date) and what a transfer export and import bring
// back.
TEST_P(FilingDateTest, TypedAsADateBoxItIsStoredAsTheReportsReadItOrToldAndStopsSave) {
    openMenu(GetParam().menu);
    ASSERT_NE(test::kindByTag(GetParam().tag), nullptr);
    std::int64_t count = stored();
    std::vector<std::string> saved;
    for (const FilingTyped& c : typedCases()) {
        SCOPED_TRACE(c.typed.toStdString());
        door.clear();
        typeAndTab(c.typed);
        if (!c.stored) {
            const QString told = test::noDateMessage(GetParam().caption, c.typed);
            EXPECT_EQ(door.texts(), QStringList{told});
            EXPECT_EQ(text("pDate"), c.typed);
            door.clear();
            press("cmdSave");
            EXPECT_EQ(door.texts(), QStringList{told});
            EXPECT_EQ(QApplication::focusWidget(), box("pDate"));
            EXPECT_EQ(text("pDate"), c.typed);
            EXPECT_EQ(stored(), count);
            continue;
        }
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        EXPECT_EQ(text("pDate"), *c.stored);
        press("cmdSave");
        EXPECT_FALSE(door.texts().join(u'|').contains(QStringLiteral("не е дата")))
            << door.texts().join(u'|').toStdString();
        ASSERT_EQ(stored(), ++count);
        EXPECT_EQ(test::lastStoredText(GetParam().tag, "pDate").trimmed(), *c.stored);
        saved.push_back(dayText(c.read));
        if (GetParam().report) {
            const QDate day = storage::isZeroDate(c.read) ? core::CalendarDate : c.read;
            listedUnder(day);
            // A kind whose copies for reports share the orders' table keeps this one there,
            // under the next number: it travels too.
            ASSERT_LE(stored(), count + 1);
            if (stored() > count) {
                count = stored();
                saved.push_back(dayText(day));
            }
        }
    }
    if (GetParam().transfer != 0) {
        travelsAsItsDate(saved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFilingDate, FilingDateTest,
    ::testing::Values(
        FilingScreen{"mnuPln", "Pln", QStringLiteral("Дата на подаване"), reports::ReportKind::Pln,
                     4},
        FilingScreen{"mnuPli", "Isk", QStringLiteral("Дата на подаване"), reports::ReportKind::Isk,
                     5},
        FilingScreen{"mnuSDD", "SDD", QStringLiteral("Дата на представяне"), std::nullopt, 6},
        FilingScreen{"mnuNarBudjet", "PlnB", QStringLiteral("Дата на подаване"),
                     reports::ReportKind::PlnB, 1},
        FilingScreen{"mnuNarBudjet4", "PlnB4", QStringLiteral("Дата на подаване"),
                     reports::ReportKind::PlnB4, 2},
        FilingScreen{"mnuMNKP", "PlnM", QStringLiteral("Дата на подаване / Date of Presentation"),
                     std::nullopt, 0}),
    [](const ::testing::TestParamInfo<FilingScreen>& info) { return std::string(info.param.tag); });

// A filing date refused on leaving outlives the window closed with Esc: opened again, the box
// shows it and Save stops, the field holding what it held.
TEST_P(FilingDateTest, ARefusedFilingDateOutlivesTheWindowClosedWithEsc) {
    openMenu(GetParam().menu);
    typeAndTab(QStringLiteral("01.12.2026"));
    const QString before = text("pDate");
    door.clear();
    const QString typed = QStringLiteral("31.02.2008");
    typeAndTab(typed);
    const QString told = test::noDateMessage(GetParam().caption, typed);
    EXPECT_EQ(door.texts(), QStringList{told});
    QTest::keyClick(box("pDate"), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_TRUE(screen.isNull());
    openFromMenu(GetParam().menu);
    EXPECT_EQ(text("pDate"), typed);
    EXPECT_EQ(fieldOf("pDate"), before);
    door.clear();
    press("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{told});
    EXPECT_EQ(stored(), 0);
    // New puts another document on the screen: the text goes with the one it was typed on.
    startNew();
    EXPECT_EQ(text("pDate"), QString());
}

using StoredUntouchedTest = test::DateBoxFixture;

// What was read from the file is no typing: a date outside the typing window and a filing
// date that does not read pass the gate as they stand, visited or not, and are stored so.
TEST_F(StoredUntouchedTest, AStoredDateOutsideTheWindowAndAnUnreadFilingDatePassSave) {
    documents::PlnDocument order;
    order.workDate = QDate(1940, 1, 1);
    order.pDate = QStringLiteral("abc");
    order.Poluchatel = QStringLiteral("Иван Петров");
    documents::PlnRecord = order;
    const core::WindowEntry* entry = core::RegisteredWindow(QStringLiteral("mnuPln"));
    ASSERT_NE(entry, nullptr);
    screen = qobject_cast<documents::EntryScreen*>(entry->create());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(test::showActive(screen));
    EXPECT_EQ(text("pDate"), QStringLiteral("abc"));
    EXPECT_EQ(text("workDate"), QStringLiteral("01.01.1940"));
    for (const char* name : {"pDate", "workDate"}) {
        QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(4, box(name)->height() / 2));
        QApplication::processEvents();
        QTest::keyClick(box(name), Qt::Key_Tab);
        QApplication::processEvents();
    }
    choice = 2;
    QTest::mouseClick(screen->key(QStringLiteral("cmdSave")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    const auto saved = documents::PlnDocuments().read(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->workDate, QDate(1940, 1, 1));
    EXPECT_EQ(saved->pDate.trimmed(), QStringLiteral("abc"));

    // Typed, such a year is a slip.
    door.clear();
    type("workDate", QStringLiteral("02.01.1940"));
    QTest::keyClick(box("workDate"), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(door.texts(), QStringList{test::noDateMessage(QStringLiteral("Дата на изпълнение"),
                                                            QStringLiteral("02.01.1940"))});
}

} // namespace
} // namespace tandril
