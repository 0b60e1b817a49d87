// The gate's message about a box in a companion window belongs to that window: the four-payment
// order's payments window, closed or open behind the order's screen, holds a payment amount
// that is no amount; Save tells it in the program's own box, and once the user has pressed OK
// the payments window is the active one and the keys typed next land in that amount box.
#include "documents/date_box_fixture.h"
#include "support/gui/program_boxes.h"

#include "documents/budget_transfer4/frm_plnb234.h"
#include "platform/gui/qt_door.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril {
namespace {

using DesktopGateMessage = test::DateBoxFixture;

TEST_F(DesktopGateMessage, AfterOkThePaymentsWindowIsActiveAndTheKeysLandInTheBoxTold) {
    const QString amount = documents::PaymentBoxName("suma", 3);
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "payments window closed" : "payments window open behind");
        openMenu("mnuNarBudjet4");
        QTest::mouseClick(screen->companionKey(0), Qt::LeftButton);
        documents::BoxForm* payments = screen->companion(0);
        ASSERT_NE(payments, nullptr);
        ASSERT_TRUE(test::showActive(payments));
        test::typeOverAndTab(payments->box(amount), QStringLiteral("12а"));
        if (closed) {
            payments->close();
            QApplication::processEvents();
        }
        ASSERT_TRUE(test::showActive(screen));

        // The program's own boxes, answered as the user answers them.
        ui::installQtDoor();
        ui::setDoor(nullptr);
        QString told;
        test::whenModal([&told](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(test::waitFramed(box));
            told = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        press("cmdSave");
        ui::setDoor(&door);
        ui::setProgramDoor(nullptr);
        EXPECT_TRUE(told.contains(QStringLiteral("„Сума, плащане 3“ съдържа „12а“")))
            << told.toStdString();

        payments = screen->companion(0);
        ASSERT_NE(payments, nullptr);
        QWidget* box = payments->box(amount);
        // As long as a busy desktop takes to hand the window back; the keys are typed only once
        // they are there.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return QApplication::activeWindow() == payments &&
                       QApplication::focusWidget() == box;
            },
            10000))
            << test::keysHolder();
        // Typed where the keyboard's keys go now.
        test::pressWhereTheKeysAre(Qt::Key_A, Qt::ControlModifier);
        test::typeWhereTheKeysAre(QStringLiteral("12"));
        EXPECT_EQ(payments->boxText(amount), QStringLiteral("12"));
        EXPECT_EQ(payments->boxText(documents::PaymentBoxName("osnovanie", 3)), QString());
        EXPECT_EQ(screen->boxText(QStringLiteral("osnovanie")), QString());
        payments->close();
        screen->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tandril
