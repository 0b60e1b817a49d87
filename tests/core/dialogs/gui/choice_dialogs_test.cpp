/*
 * Checks three small modal dialogs that report the user's choice. The save and print dialogs
 * return a number from run(), where 0 stands for cancel, and the text prompt returns a bool and
 * writes the caller's string only on acceptance. A dialog is first prepared for its use, then
 * whenModal receives the callback that will press its buttons, and only then is it run, because
 * running blocks until the dialog closes. frmSave serves several purposes, with its prepare
 * methods changing the captions, the visible buttons and the height.
 */
#include "core/dialogs/frm_get_print.h"
#include "core/dialogs/frm_input.h"
#include "core/dialogs/frm_save.h"
#include "platform/gui/units.h"
#include "support/gui/widget_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

using test::whenModal;

frmSave* saveOf(QWidget* w) {
    return qobject_cast<frmSave*>(w);
}

// The question is skipped only for the pair of current number 0 and free number 1. A document that
// already has number 1 is still asked about, even if the free number is also 1.
TEST(SaveChoice, NewDocumentThatWouldGetNumberOneIsSavedWithoutAsking) {
    EXPECT_FALSE(SaveNeedsChoice(0, 1));
    EXPECT_TRUE(SaveNeedsChoice(0, 5));
    EXPECT_TRUE(SaveNeedsChoice(3, 1));
    EXPECT_TRUE(SaveNeedsChoice(1, 1));
}

struct SaveCase {
    std::int32_t current;
    std::int32_t free;
    bool overwriteShown;
    const char* focused;
};

// Overwriting is offered only when the document has a number and it differs from the free one.
// With 0 and 7, or 7 and 7, the Save button is hidden and Cancel gets the focus; with 3 and 7,
// Save is shown and focused.
TEST(SaveChoice, OverwriteKeyAndFocus) {
    const SaveCase cases[] = {
        {0, 7, false, "Cancel"},
        {7, 7, false, "Cancel"},
        {3, 7, true, "Save"},
    };
    for (const auto& c : cases) {
        frmSave dialog;
        dialog.prepareSave(c.current, c.free);
        EXPECT_EQ(dialog.SaveAs()->text(), QStringLiteral("Нов запис No:   %1").arg(c.free));
        EXPECT_EQ(dialog.Save()->text(), QStringLiteral("Презапис  No:   %1").arg(c.current));
        // isHidden works before the dialog is shown, whereas isVisible would still be false for a
        // child of an unshown window.
        EXPECT_EQ(!dialog.Save()->isHidden(), c.overwriteShown) << c.current << "/" << c.free;
        EXPECT_TRUE(dialog.lblSpr()->isHidden());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Записва документ"));
        whenModal([&c](QWidget* modal) {
            EXPECT_EQ(modal->focusWidget()->objectName().toStdString(), c.focused);
            saveOf(modal)->SaveAs()->click();
        });
        // Code 2 belongs to SaveAs, the new record; Save gives 1.
        EXPECT_EQ(dialog.run(), 2);
    }
}

TEST(SaveChoice, EnterPressesTheFocusedKeyEscapeDoesNothingCloseBoxCancels) {
    {
        frmSave dialog;
        dialog.prepareSave(3, 7);
        whenModal([](QWidget* modal) {
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
            // Escape must leave the dialog open, so it is the Return after it that presses the
            // focused Save and ends run() with 1.
            EXPECT_TRUE(modal->isVisible());
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.run(), 1);
    }
    {
        frmSave dialog;
        dialog.prepareSave(3, 7);
        whenModal([](QWidget* modal) { modal->close(); });
        EXPECT_EQ(dialog.run(), 0);
    }
}

// The result is the code of the button, not the number of copies: Save reads "2 копия" here and
// still returns 1. A caller has to translate it.
TEST(SaveChoice, PrintCopiesEnterGivesTwoCopies) {
    frmSave dialog;
    dialog.preparePrintCopies();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Печат на документ"));
    EXPECT_EQ(dialog.SaveAs()->text(), QStringLiteral("1 копие"));
    whenModal([](QWidget* modal) {
        EXPECT_EQ(modal->focusWidget(), saveOf(modal)->Save());
        EXPECT_EQ(saveOf(modal)->Save()->text(), QStringLiteral("2 копия"));
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.run(), 1);
}

TEST(SaveChoice, OtherUses) {
    frmSave cash;
    cash.prepareCashPrint();
    EXPECT_TRUE(cash.Save()->isHidden());
    EXPECT_EQ(cash.SaveAs()->text(), QStringLiteral("Печат"));

    frmSave reports;
    // Read before the prepare call, which makes the dialog shorter.
    const int designedHeight = reports.height();
    // Save stays hidden here although the two numbers differ, unlike after prepareSave, and the
    // new record takes the second number.
    reports.prepareReportsCopy(4, 12);
    EXPECT_TRUE(reports.Save()->isHidden());
    EXPECT_FALSE(reports.lblSpr()->isHidden());
    EXPECT_EQ(reports.lblSpr()->text(), QStringLiteral("За СПРАВКИ"));
    EXPECT_EQ(reports.SaveAs()->text(), QStringLiteral("Нов запис No:   12"));
    EXPECT_LT(reports.height(), designedHeight);

    frmSave travel;
    travel.prepareTravelOrderPrint();
    EXPECT_EQ(travel.Save()->text(), QStringLiteral("Печата гръб"));
    EXPECT_EQ(travel.SaveAs()->text(), QStringLiteral("Печата лице"));
}

TEST(SaveChoice, PlacedAtTheRightOfTheCaller) {
    QWidget caller;
    caller.setGeometry(100, 50, 600, 400);
    frmSave dialog;
    // The offsets are in units of fifteen to the pixel: 3550 / 15 rounds to 237, taken back from
    // the caller's right edge, and 1650 / 15 is 110, added below its top.
    dialog.placeBeside(caller, 3550, 1650);
    const QRect outer = ui::outerRect(caller);
    EXPECT_EQ(dialog.pos(), QPoint(outer.left() + outer.width() - 237, outer.top() + 110));
}

// Return on a freshly opened dialog cancels, so printing takes a deliberate choice. The cmdMark
// button appears only after offerMarkedArea, which also makes the dialog taller.
TEST(PrintChoice, CancelHasTheFocusAndEachKeyItsFlag) {
    {
        frmGetPrint dialog;
        EXPECT_TRUE(dialog.cmdMark()->isHidden());
        whenModal([](QWidget* modal) {
            EXPECT_EQ(modal->focusWidget()->objectName(), QStringLiteral("cmdCancel"));
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.run(), 0);
    }
    const std::pair<const char*, int> keys[] = {
        {"cmdPrint1", 1}, {"cmdPrintAll", 2}, {"cmdMark", 3}};
    for (const auto& [name, flag] : keys) {
        frmGetPrint dialog;
        const int height = dialog.height();
        dialog.offerMarkedArea();
        EXPECT_GT(dialog.height(), height);
        // The name is copied by an init-capture because a structured binding cannot be captured
        // directly before C++20.
        whenModal([name = name](QWidget* modal) {
            modal->findChild<QPushButton*>(QString::fromLatin1(name))->click();
        });
        EXPECT_EQ(dialog.run(), flag);
    }
    // One dialog is run three times, giving 0, 2 and 0. The last run is the one that shows the
    // result is reset at each start.
    frmGetPrint closed;
    whenModal([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(closed.run(), 0);
    // Shown again, the close box is a cancel, not the earlier choice.
    whenModal([](QWidget* modal) {
        modal->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"))->click();
    });
    EXPECT_EQ(closed.run(), 2);
    whenModal([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(closed.run(), 0);
}

TEST(TextPrompt, AcceptCancelAndCloseBox) {
    {
        frmInput prompt;
        QString text = QStringLiteral("старо");
        whenModal([](QWidget* modal) {
            auto* p = qobject_cast<frmInput*>(modal);
            EXPECT_EQ(p->Text1()->text(), QStringLiteral("старо"));
            EXPECT_EQ(p->Label1()->text(), QStringLiteral("Label1"));
            // The prompt opens with the caller's text in the field, so it is cleared before typing
            // to leave only the new word.
            p->Text1()->clear();
            test::typeText(p->Text1(), QStringLiteral("ново"));
            p->cmdOK()->click();
        });
        EXPECT_TRUE(prompt.GetText(text, QStringLiteral("Име")));
        EXPECT_EQ(text, QStringLiteral("ново"));
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Име"));
    }
    // The button and the close box must refuse alike: false is returned and the typed text is
    // dropped. GetText gets no title in this test.
    for (bool byCloseBox : {false, true}) {
        frmInput prompt;
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Form1"));
        QString text = QStringLiteral("старо");
        whenModal([byCloseBox](QWidget* modal) {
            auto* p = qobject_cast<frmInput*>(modal);
            test::typeText(p->Text1(), QStringLiteral("xyz"));
            if (byCloseBox) {
                modal->close();
            } else {
                p->cmdCancel()->click();
            }
        });
        EXPECT_FALSE(prompt.GetText(text));
        EXPECT_EQ(text, QStringLiteral("старо"));
    }
}

} // namespace
} // namespace tandril::core
