// What became of a job handed to the print system is told as it is: through a relay that loses
// the document or holds the print system's answer back, the user reads "не е отпечатан" only
// where the print system has no document, and is sent to look at the queue where it may have
// one; a job the print system takes and then stops is told later, naming the document, once no
// other dialog of the program is up.
#include "platform/print/job_follow.h"
#include "platform/print/page_output.h"
#include "platform/print/print_system.h"
#include "platform/print/printer_choice.h"
#include "support/gui/payee_page.h"
#include "support/gui/print_relay.h"
#include "support/gui/print_server.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace tandril::print {
namespace {

PrinterTarget orderTarget(const QString& printer) {
    PrinterTarget target;
    target.printerName = printer;
    target.documentName = QStringLiteral("Платежно нареждане 7");
    return target;
}

// The printer choice and the limit of the program, as they were before the test.
class PrintHandOver : public ::testing::Test {
protected:
    void SetUp() override {
        m_choice = printerChoice();
        printerChoice() = PrinterTarget{};
        m_limit = answerLimit();
        // Short, to keep the waits short: the relay's delays are measured against it.
        setAnswerLimit(1000);
    }
    void TearDown() override {
        printerChoice() = m_choice;
        setAnswerLimit(m_limit);
    }

    PrinterTarget m_choice;
    int m_limit = 0;
};

#define HAND_OVER_SERVER_OR_SKIP(server)                                                           \
    if (!test::PrintServer::installed()) {                                                         \
        GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh installs cups-daemon)";   \
    }                                                                                              \
    ASSERT_TRUE((server).start())

const QString officeQueue = QStringLiteral("Office");

// The job is created, and its document lost on the way: the print system holds a job of no
// document, which would wait in the queue for ever. It is cancelled, and only then is the user
// told that nothing is printed.
TEST_F(PrintHandOver, ADocumentLostAfterTheJobIsCreatedIsCancelledAndToldAsNotPrinted) {
    test::PrintServer server;
    HAND_OVER_SERVER_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(officeQueue, true));
    test::PrintRelay relay(server.socket());
    relay.loseDocuments(true);
    test::ScriptedDoor door;
    PrintJob job(orderTarget(officeQueue));
    ASSERT_TRUE(job.ready());
    EXPECT_FALSE(job.print(test::payeePage()));
    EXPECT_TRUE(relay.documentCame());
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral(
                                "Печатната система не отговаря. Документът не е отпечатан.")});
    EXPECT_EQ(server.waitingJobs(officeQueue), 0) << server.log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(server.output(officeQueue)));
}

// The print system has the whole document, but its answer comes after the limit: the page
// prints, and the user is sent to the queue before printing again, never told that it did not.
TEST_F(PrintHandOver, AWholeDocumentWhoseAnswerIsLateIsToldAsNotKnownNeverAsNotPrinted) {
    test::PrintServer server;
    HAND_OVER_SERVER_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(officeQueue, true));
    test::PrintRelay relay(server.socket());
    relay.delayAnswersOnceADocumentComes(3 * answerLimit());
    test::ScriptedDoor door;
    PrintJob job(orderTarget({}));
    ASSERT_TRUE(job.ready());
    EXPECT_FALSE(job.print(test::payeePage()));
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral(
                  "Печатната система не отговаря: не се знае дали „Платежно нареждане 7“ ще се "
                  "отпечата на принтера „Office“. Вижте опашката на принтера, преди да го "
                  "отпечатате отново.")});
    ASSERT_TRUE(server.waitForOutput(officeQueue)) << server.log().toStdString();
}

// The print system takes the job and then stops it: its filter fails, or its device is not
// there. The user is told, naming the document and the printer, in Bulgarian; the message
// waits while another dialog of the program is up.
TEST_F(PrintHandOver, AJobThePrintSystemStopsAfterTakingItIsToldNamingTheDocument) {
    struct Case {
        const char* what;
        QString queue;
        test::PrintServer::Fault fault;
        bool dialogUp;
        QString said;
    };
    const std::vector<Case> cases = {
        {"a filter that fails", QStringLiteral("Склад"), test::PrintServer::Fault::FailingFilter,
         false,
         QStringLiteral("Печатът на „Платежно нареждане 7“ на принтера „Склад“ спря (филтърът "
                        "на печатната система не можа да обработи документа). Документът чака на "
                        "опашката на принтера.")},
        {"a device that is not there", officeQueue, test::PrintServer::Fault::MissingDevice, true,
         QStringLiteral("Печатът на „Платежно нареждане 7“ на принтера „Office“ спря. Документът "
                        "чака на опашката на принтера.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PrintServer server;
        HAND_OVER_SERVER_OR_SKIP(server);
        ASSERT_TRUE(server.addQueue(c.queue, true, c.fault));
        test::ScriptedDoor door;
        {
            PrintJob job(orderTarget(c.queue));
            ASSERT_TRUE(job.ready());
            EXPECT_TRUE(job.print(test::payeePage()));
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        }
        if (c.dialogUp) {
            QDialog dialog;
            test::whenModal([&](QWidget* modal) {
                EXPECT_TRUE(QTest::qWaitFor([] { return jobNewsWaiting() == 1; }, 20000));
                EXPECT_TRUE(door.texts().isEmpty());
                modal->close();
            });
            dialog.exec();
        }
        EXPECT_TRUE(QTest::qWaitFor([&door] { return !door.texts().isEmpty(); }, 20000))
            << server.log().toStdString();
        EXPECT_EQ(door.texts(), QStringList{c.said});
        EXPECT_EQ(jobNewsWaiting(), 0);
    }
}

#undef HAND_OVER_SERVER_OR_SKIP

} // namespace
} // namespace tandril::print
