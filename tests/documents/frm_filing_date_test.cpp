// The filing date on the six screens that keep it as text, typed as a user types a date: a
// date reaches the box, the stored order and the paper in a form the reports, the period
// closing and the transfer import read as that date; a text that is no date, or whose year is
// a typing slip, is told on leaving and stops Save with the message every date box gives; an
// emptied box stays undated. A stored text that does not read, and a stored date outside the
// typing window, pass Save while their boxes are untouched.
#include "documents/date_box_fixture.h"

#include "core/date_text.h"
#include "core/launcher_registry.h"
#include "documents/common/document_kind.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "transfer/transfer_rules.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril {
namespace {

struct FilingScreen {
    const char* menu;
    const char* tag;
    QString caption;
};

// What typing a text into the filing date and leaving it comes to.
struct FilingTyped {
    QString typed;
    // What the box shows once left, and what Save stores; nothing: the text is no date, told
    // and kept in the box, and Save stops.
    std::optional<QString> stored;
    // The date the reports and the import read from what was stored.
    QDate read = {};
};

const QDate kFilingDay(2026, 12, 1);

std::vector<FilingTyped> typedCases() {
    const QString longDate = QStringLiteral("01 декември 2026 г.");
    return {
        {QStringLiteral("01122026"), QStringLiteral("01.12.2026"), kFilingDay},
        {QStringLiteral("011226"), QStringLiteral("01.12.2026"), kFilingDay},
        {QStringLiteral("1.12.2026"), QStringLiteral("1.12.2026"), kFilingDay},
        {QStringLiteral("01/12/26"), QStringLiteral("01/12/26"), kFilingDay},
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
};

TEST_P(FilingDateTest, TypedAsADateBoxItIsStoredAsTheReportsReadItOrToldAndStopsSave) {
    openMenu(GetParam().menu);
    ASSERT_NE(test::kindByTag(GetParam().tag), nullptr);
    std::int64_t count = stored();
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
        const QString kept = test::lastStoredText(GetParam().tag, "pDate");
        EXPECT_EQ(kept.trimmed(), *c.stored);
        // The reports and the period closing read it as this date; the transfer import too.
        EXPECT_EQ(core::ParseStoredDate(kept), c.read);
        const QString imported = transfer::ReadLongDateField(kept);
        EXPECT_EQ(imported,
                  c.read == storage::zeroDate() ? QString() : regional::longDate(c.read).trimmed());
        EXPECT_EQ(core::ParseStoredDate(imported), c.read);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFilingDate, FilingDateTest,
    ::testing::Values(FilingScreen{"mnuPln", "Pln", QStringLiteral("Дата на подаване")},
                      FilingScreen{"mnuPli", "Isk", QStringLiteral("Дата на подаване")},
                      FilingScreen{"mnuSDD", "SDD", QStringLiteral("Дата на представяне")},
                      FilingScreen{"mnuNarBudjet", "PlnB", QStringLiteral("Дата на подаване")},
                      FilingScreen{"mnuNarBudjet4", "PlnB4", QStringLiteral("Дата на подаване")},
                      FilingScreen{"mnuMNKP", "PlnM",
                                   QStringLiteral("Дата на подаване / Date of Presentation")}));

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
