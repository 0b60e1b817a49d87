// The gate of the keys that store or print names a box the user can see: every gated box of a
// window has a caption of its own (a page or a companion window named in it); a box on the
// page not shown, or in a companion window the user closed, is brought into view before it
// takes the focus; F2's copy into every stored order takes only a date.
#include "documents/date_box_fixture.h"
#include "support/gui/every_window.h"

#include "core/launcher_registry.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/replace_dialog.h"
#include "documents/foreign_currency/buy_print_layout.h"
#include "documents/foreign_currency/frm_buy_valuta.h"

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril {
namespace {

// The captions of a window's gated boxes that are empty or repeated, one line each.
QStringList captionFaults(const documents::BoxForm& form, const QString& window) {
    QStringList faults;
    QSet<QString> seen;
    for (int i = 0; i < form.boxCount(); ++i) {
        const documents::BoxSpec& box = form.boxSpec(i);
        if (!box.rule.stop) {
            continue;
        }
        // Only the emptiness test trims the caption; the repeat test compares it exactly as it
        // stands. An empty caption gives the first message alone, however often it occurs in the
        // window.
        if (box.label.trimmed().isEmpty()) {
            faults << window + QStringLiteral(": ") + box.name + QStringLiteral(" has no caption");
        } else if (seen.contains(box.label)) {
            faults << window + QStringLiteral(": ") + box.name + QStringLiteral(" repeats „") +
                          box.label + QStringLiteral("“");
        }
        seen.insert(box.label);
    }
    return faults;
}

// The tests share the fixture's screen and its door: each clears the door's texts just before the
// key it checks, so the texts compared afterwards come from that key alone.
class GateInViewTest : public test::DateBoxFixture {
protected:
    // The payments 2 to 4 of the four-payment order, opened by their key.
    documents::BoxForm* openPayments() {
        // The click goes through the event loop before the companion is asked for, since
        // companion(0) is null while the payments window is closed.
        QTest::mouseClick(screen->companionKey(0), Qt::LeftButton);
        QApplication::processEvents();
        documents::BoxForm* payments = screen->companion(0);
        EXPECT_NE(payments, nullptr);
        // An ASSERT can't stand in a function that returns a value, so a missing window is only
        // recorded here and null is handed back; callers must check the pointer before they use
        // it. The && keeps showActive from being given null.
        EXPECT_TRUE(payments != nullptr && test::showActive(payments));
        return payments;
    }
};

TEST_F(GateInViewTest, EveryGatedBoxHasACaptionOfItsOwnInItsWindow) {
    QStringList faults;
    // Counts the gated boxes of the entry screens themselves, companions left out, so that the
    // test can't pass merely because no window was opened or no box was gated.
    int gated = 0;
    for (const QString& menu : test::windowMenuItems()) {
        const core::WindowEntry* entry = core::RegisteredWindow(menu);
        if (entry == nullptr || !entry->create) {
            continue;
        }
        // The QPointer turns null if closing the window already deletes it, so the clean-up below
        // neither closes nor deletes a widget that is gone.
        QPointer<QWidget> window = entry->create();
        auto* entryScreen = qobject_cast<documents::EntryScreen*>(window.data());
        if (entryScreen != nullptr) {
            for (int i = 0; i < entryScreen->boxCount(); ++i) {
                gated += entryScreen->boxSpec(i).rule.stop ? 1 : 0;
            }
            faults << captionFaults(*entryScreen, menu);
            // A companion's boxes are named apart from the screen's: the message names the
            // box the focus goes to, wherever it is.
            QStringList all;
            // Companions are numbered from 0 without gaps: the first index with no key ends the
            // loop. Each one is shown first, because its boxes are read from the open form.
            for (int c = 0; entryScreen->companionKey(c) != nullptr; ++c) {
                documents::BoxForm* companion = entryScreen->showCompanion(c);
                faults << captionFaults(*companion, menu + QStringLiteral(" companion"));
                for (int i = 0; i < companion->boxCount(); ++i) {
                    if (companion->boxSpec(i).rule.stop) {
                        all << companion->boxSpec(i).label;
                    }
                }
            }
            for (int i = 0; i < entryScreen->boxCount(); ++i) {
                if (entryScreen->boxSpec(i).rule.stop &&
                    all.contains(entryScreen->boxSpec(i).label)) {
                    faults << menu + QStringLiteral(": ") + entryScreen->boxSpec(i).label +
                                  QStringLiteral(" also in its companion");
                }
            }
        }
        if (window) {
            window->close();
            delete window.data();
        }
        QApplication::processEvents();
    }
    EXPECT_GT(gated, 20);
    // Faults are gathered over all the windows and told together, so one run lists every caption
    // to correct.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(GateInViewTest, ABoxOnThePageNotShownIsShownWithItsPageBeforeItTakesTheFocus) {
    openMenu("mnuCurrency");
    auto* buy = static_cast<documents::frmBuyValuta*>(screen.data());
    // The screen may open on either page, and the page key switches between them. One click is
    // made only when the buy page is not the one showing, so the date below is typed into a
    // visible box.
    if (documents::BuyPageFlag != documents::kBuyPage) {
        QTest::mouseClick(buy->pageKey(), Qt::LeftButton);
        QApplication::processEvents();
    }
    QWidget* buyDate = screen->box(documents::PageControl(QStringLiteral("workDate"), 0));
    test::typeOverAndTab(buyDate, QStringLiteral("31.02.2008"));
    const QString stop = test::noDateMessage(QStringLiteral("Дата /Date (ПОКУПКА / BUY)"),
                                             QStringLiteral("31.02.2008"));
    EXPECT_EQ(door.texts(), QStringList{stop});

    // The sell page is shown, its date good: the buy page's date still stops Save and Print.
    for (const char* key : {"cmdSave", "cmdPrint"}) {
        SCOPED_TRACE(key);
        // Both rounds start on the buy page: the first because the date was typed there, the
        // second because the stopped Save brought that page back. One click therefore leads to the
        // sell page each time.
        QTest::mouseClick(buy->pageKey(), Qt::LeftButton);
        QApplication::processEvents();
        // Without this the visibility checks after the key would prove nothing, as the date could
        // have been in view all along.
        ASSERT_FALSE(buyDate->isVisible());
        EXPECT_EQ(buy->pageLabel()->text(), QStringLiteral("ПРОДАЖБА / SELL"));
        door.clear();
        press(key);
        EXPECT_EQ(door.texts(), QStringList{stop});
        EXPECT_TRUE(buyDate->isVisible());
        EXPECT_TRUE(buy->page(0)->isVisible());
        EXPECT_FALSE(buy->page(1)->isVisible());
        EXPECT_EQ(buy->pageLabel()->text(), QStringLiteral("ПОКУПКА / BUY"));
        EXPECT_EQ(QApplication::focusWidget(), buyDate);
        EXPECT_EQ(screen->boxText(documents::PageControl(QStringLiteral("workDate"), 0)),
                  QStringLiteral("31.02.2008"));
    }
    EXPECT_EQ(asked, 0);
}

TEST_F(GateInViewTest, ABoxInAClosedCompanionOpensItWithTheTextBeforeItTakesTheFocus) {
    openMenu("mnuNarBudjet4");
    documents::BoxForm* payments = openPayments();
    ASSERT_NE(payments, nullptr);
    test::typeOverAndTab(payments->box(QStringLiteral("DocDate2")), QStringLiteral("31.02.2008"));
    const QString stop = test::noDateMessage(QStringLiteral("Дата на документа, плащане 2"),
                                             QStringLiteral("31.02.2008"));
    EXPECT_EQ(door.texts(), QStringList{stop});
    // Escape goes to whichever box has the focus after the message, and closes the payments window
    // with the refused text still in it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(screen->companion(0), nullptr);
    ASSERT_TRUE(test::showActive(screen));

    for (const char* key : {"cmdSave", "cmdBase", "cmdPrint"}) {
        SCOPED_TRACE(key);
        door.clear();
        press(key);
        EXPECT_EQ(door.texts(), QStringList{stop});
        // The window was closed, so the pointer from before is not used again; the form the key
        // has just opened is asked for anew.
        payments = screen->companion(0);
        ASSERT_NE(payments, nullptr);
        QWidget* date = payments->box(QStringLiteral("DocDate2"));
        EXPECT_TRUE(date->isVisible());
        EXPECT_EQ(payments->boxText(QStringLiteral("DocDate2")), QStringLiteral("31.02.2008"));
        EXPECT_EQ(QApplication::focusWidget(), date);
        // Closed again so that the next key also meets a closed window. The refused date has to
        // outlast each closing, three times in all.
        payments->close();
        QApplication::processEvents();
        ASSERT_TRUE(test::showActive(screen));
    }
    EXPECT_EQ(asked, 0);
    // None of the three stopped keys may have written the order under number 1.
    EXPECT_FALSE(documents::PlnB4Documents().read(1));

    // Typed again as a date in the reopened window, Save stores it.
    payments = openPayments();
    ASSERT_NE(payments, nullptr);
    EXPECT_EQ(payments->boxText(QStringLiteral("DocDate2")), QStringLiteral("31.02.2008"));
    // The eight digits are read as day, month and year: 01122026 becomes 1 December 2026.
    test::typeOverAndTab(payments->box(QStringLiteral("DocDate2")), QStringLiteral("01122026"));
    door.clear();
    press("cmdSave");
    EXPECT_FALSE(door.texts().join(u'|').contains(QStringLiteral("не е дата")));
    ASSERT_TRUE(documents::PlnB4Documents().read(1));
    EXPECT_EQ(documents::PlnB4Documents().read(1)->DocDate2, QDate(2026, 12, 1));
}

TEST_F(GateInViewTest, ANewOrderDropsWhatAClosedCompanionHeld) {
    openMenu("mnuNarBudjet4");
    documents::BoxForm* payments = openPayments();
    ASSERT_NE(payments, nullptr);
    test::typeOverAndTab(payments->box(QStringLiteral("DocDate2")), QStringLiteral("abc"));
    payments->close();
    QApplication::processEvents();
    ASSERT_TRUE(test::showActive(screen));
    // The answer is queued before the key is pressed, since a question put by cmdNew would be
    // answered during the press.
    door.answer({ui::Answer::Ok});
    press("cmdNew");
    door.clear();
    press("cmdSave");
    // A gate that still held "abc" would have opened the payments window to show it, so a null
    // companion shows the text was dropped with the old order.
    EXPECT_EQ(screen->companion(0), nullptr);
    EXPECT_FALSE(door.texts().join(u'|').contains(QStringLiteral("не е дата")));
    EXPECT_TRUE(documents::PlnB4Documents().read(1));
}

TEST_F(GateInViewTest, FTwosCopyOfTheFilingDateTakesOnlyADateAsSaveWouldStoreIt) {
    std::vector<QString> copied;
    // The opener stands in for the replace dialog and keeps only the text it would start with. It
    // refers to a local vector, so it must be taken out before the test returns.
    documents::SetReplaceDialogOpener([&copied](const documents::ReplaceRequest& request) {
        copied.push_back(request.startText);
    });
    openMenu("mnuNarBudjet");
    QWidget* date = box("pDate");
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
    QApplication::processEvents();
    test::typeText(date, QStringLiteral("31.02.2008"));
    QTest::keyClick(date, Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(door.texts(), QStringList{test::noDateMessage(QStringLiteral("Дата на подаване"),
                                                            QStringLiteral("31.02.2008"))});
    EXPECT_TRUE(copied.empty());
    EXPECT_EQ(QApplication::focusWidget(), date);

    door.clear();
    // Selects the refused text, so the digits replace it instead of being added to it.
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    test::typeText(date, QStringLiteral("01122026"));
    QTest::keyClick(date, Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    // F2 is pressed with the focus still in the box, yet the copy is the finished date: 01122026
    // is handed over as 01.12.2026, and the box shows the same.
    EXPECT_EQ(copied, std::vector<QString>{QStringLiteral("01.12.2026")});
    EXPECT_EQ(text("pDate"), QStringLiteral("01.12.2026"));
    // The checks above are EXPECTs, so a failed one still reaches this line and no later test
    // calls an opener whose vector is gone.
    documents::SetReplaceDialogOpener({});
}

} // namespace
} // namespace tandril
