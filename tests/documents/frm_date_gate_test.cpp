// Every screen with a date box, as a user meets it: a text that is no date typed into the box
// and left is told in the words that then stop Save, the copy for reports, Print and every
// further print key, clicked with the mouse: one message naming the box by its caption and
// quoting the text; the focus is back in the box, nothing is stored and nothing is printed. The
// date typed again as the caption asks, both are done and the stored date is the one the box shows.
#include "documents/date_box_fixture.h"
#include "support/print_layout_checks.h"
#include "support/temp_folder.h"

#include "core/launcher_registry.h"
#include "documents/common/document_kind.h"
#include "documents/common/gui/document_print.h"
#include "platform/print/printer_choice.h"
#include "platform/storage/dates.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril {
namespace {

struct DateGateCase {
    const char* menu;
    const char* tag;       // the kind's tag: its table holds what Save stores
    const char* companion; // the key opening the window that holds the box; nullptr: the screen
    const char* box;
    QString caption;
    const char* column; // where the stored document keeps the date
    // A working copy keeps the digits as typed: the printed label that shows the date read.
    const char* printed = nullptr;
};

void PrintTo(const DateGateCase& c, std::ostream* os) {
    *os << c.menu << " " << c.box;
}

class DateGateTest : public test::DateBoxFixture,
                     public ::testing::WithParamInterface<DateGateCase> {
protected:
    void openCase() {
        openMenu(GetParam().menu);
        window = screen;
        if (GetParam().companion != nullptr) {
            QTest::mouseClick(screen->findChild<QWidget*>(GetParam().companion), Qt::LeftButton);
            QApplication::processEvents();
            window = screen->companion();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(test::showActive(window));
        }
    }

    QWidget* dateBox() { return window->box(QString::fromLatin1(GetParam().box)); }

    void typeAndTab(const QString& text) { test::typeOverAndTab(dateBox(), text); }

    std::int64_t stored() { return test::kindByTag(GetParam().tag)->mainTable().count(); }

    QString storedDate() { return test::lastStoredText(GetParam().tag, GetParam().column); }

    // A text that is no date stops every key that stores or prints, each with one message and
    // the focus back in the box; nothing is stored or printed.
    void expectStopped(const QString& typed) {
        const QString stop = test::noDateMessage(GetParam().caption, typed);
        QStringList keys{QStringLiteral("cmdSave"), QStringLiteral("cmdPrint")};
        if (screen->key(QStringLiteral("cmdBase")) != nullptr) {
            keys << QStringLiteral("cmdBase");
        }
        for (const auto& more : screen->def().morePrints) {
            keys << more.name;
        }
        for (const QString& key : keys) {
            SCOPED_TRACE(key.toStdString());
            door.clear();
            QTest::mouseClick(screen->key(key), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(door.texts(), QStringList{stop});
            EXPECT_EQ(QApplication::focusWidget(), dateBox());
            EXPECT_EQ(window->boxText(QString::fromLatin1(GetParam().box)), typed);
        }
        EXPECT_EQ(asked, 0) << "the save or copies choice was offered";
        EXPECT_EQ(stored(), 0);
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
};

TEST_P(DateGateTest, ATextThatIsNoDateStopsSaveAndPrintUntilADateIsTyped) {
    openCase();
    ASSERT_NE(test::kindByTag(GetParam().tag), nullptr) << GetParam().tag;
    ASSERT_EQ(stored(), 0);

    typeAndTab(QStringLiteral("31.02.2008"));
    EXPECT_EQ(door.texts(),
              QStringList{test::noDateMessage(GetParam().caption, QStringLiteral("31.02.2008"))});
    expectStopped(QStringLiteral("31.02.2008"));

    // Bare digits as the captions ask, the year a typing slip: no date either.
    door.clear();
    typeAndTab(QStringLiteral("01120226"));
    EXPECT_EQ(door.texts(),
              QStringList{test::noDateMessage(GetParam().caption, QStringLiteral("01120226"))});
    expectStopped(QStringLiteral("01120226"));

    door.clear();
    typeAndTab(QStringLiteral("01122026"));
    press("cmdSave");
    EXPECT_FALSE(door.texts().join(u'|').contains(QStringLiteral("не е дата")))
        << door.texts().join(u'|').toStdString();
    ASSERT_EQ(stored(), 1);
    const QString date = storedDate();
    EXPECT_TRUE(date.startsWith(QStringLiteral("2026-12-01")) ||
                date.trimmed() == QStringLiteral("01.12.2026"))
        << date.toStdString();

    press("cmdPrint");
    EXPECT_TRUE(QFileInfo::exists(pdf));
    if (GetParam().printed == nullptr) {
        EXPECT_EQ(window->boxText(QString::fromLatin1(GetParam().box)),
                  QStringLiteral("01.12.2026"));
    } else {
        ASSERT_NE(screen->def().print, nullptr);
        const auto page = documents::FillDocument(*screen->def().print, screen->boxTexts(), {});
        EXPECT_EQ(test::elementOf(page.front(), QString::fromLatin1(GetParam().printed)).text,
                  QStringLiteral("01.12.2026"));
    }
}

// "15.03.200" passes through "15.03.20", a date in 2020: the refused text gives the field back
// the date it held before the typing; closed and opened again, the window shows the text in
// its box, still stopping Save and Print, over that date. A working copy (the cash orders)
// takes no typing into its field: it goes on holding the date New gave it.
TEST_P(DateGateTest, AHalfTypedRefusedDateKeepsTheDateBeforeItAndOutlivesTheWindow) {
    openCase();
    const QString atNew = fieldOf(GetParam().box);
    typeAndTab(QStringLiteral("01.12.2026"));
    const QString field = GetParam().printed == nullptr ? QStringLiteral("01.12.2026") : atNew;
    ASSERT_EQ(fieldOf(GetParam().box), field);
    door.clear();
    const QString typed = QStringLiteral("15.03.200");
    typeAndTab(typed);
    EXPECT_EQ(door.texts(), QStringList{test::noDateMessage(GetParam().caption, typed)});
    EXPECT_EQ(fieldOf(GetParam().box), field);
    closeAndReopen(GetParam().menu, nullptr, GetParam().companion, GetParam().box);
    EXPECT_EQ(window->boxText(QString::fromLatin1(GetParam().box)), typed);
    EXPECT_EQ(fieldOf(GetParam().box), field);
    // Told at the leaving, not again when it is left once more.
    door.clear();
    QWidget* box = window->box(QString::fromLatin1(GetParam().box));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    expectStopped(typed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDateBoxScreen, DateGateTest,
    ::testing::Values(
        DateGateCase{"mnuPln", "Pln", nullptr, "workDate", QStringLiteral("Дата на изпълнение"),
                     "workDate"},
        DateGateCase{"mnuPli", "Isk", nullptr, "workDate", QStringLiteral("Дата на изпълнение"),
                     "workDate"},
        DateGateCase{"mnuNarBudjet", "PlnB", nullptr, "WorkDate",
                     QStringLiteral("Дата на изпълнение"), "WorkDate"},
        DateGateCase{"mnuBudjetNar", "BPln", nullptr, "period1", QStringLiteral("начало (ддммгг)"),
                     "period1"},
        DateGateCase{"mnuNarBudjet4", "PlnB4", nullptr, "DocDate",
                     QStringLiteral("Дата на документа"), "DocDate"},
        DateGateCase{"mnuNarBudjet4", "PlnB4", "cmd2", "DocDate2",
                     QStringLiteral("Дата на документа, плащане 2"), "DocDate2"},
        DateGateCase{"mnuMNKP", "PlnM", nullptr, "workDate", QStringLiteral("Дата на изпълнение"),
                     "workDate"},
        DateGateCase{"mnuCurrency", "BuyValuta", nullptr, "workDate(0)",
                     QStringLiteral("Дата /Date (ПОКУПКА / BUY)"), "workDate0"},
        DateGateCase{"mnuMassPay", "Mass", nullptr, "pDate",
                     QStringLiteral("Място и дата на подаване"), "pDate"},
        DateGateCase{"mnuRaz", "Raz", nullptr, "pDate", QStringLiteral("Място и дата на подаване"),
                     "pDate"},
        DateGateCase{"mnuVnos", "Vnos", nullptr, "pDate",
                     QStringLiteral("Място и дата на подаване"), "pDate"},
        DateGateCase{"mnuPKO", "PKO", nullptr, "pDate", QStringLiteral("Дата"), "pDate", "pDate"},
        DateGateCase{"mnuRKO", "RKO", nullptr, "pDate", QStringLiteral("Дата"), "pDate", "pDate"}));

} // namespace
} // namespace tandril
