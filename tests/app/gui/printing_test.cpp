// Printing as the user meets it, through a print system the test starts itself: the printer
// picked in the menu's printer setup takes the next print of a window, a print server that
// stops answering is told within the limit while the window keeps painting, and a job the print
// system stops later is told after its window was closed.
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "platform/print/print_system.h"
#include "platform/print/printer_choice.h"
#include "reference/frm_paragraf.h"
#include "support/gui/print_server.h"
#include "support/gui/widget_helpers.h"
#include "support/pdf_text.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

// Counts the paintings of a window.
class Paintings : public QObject {
public:
    int count = 0;

protected:
    // Counts only paint events sent to the object it is installed on. The base class returns
    // false, so the event goes on to the window and the painting still happens.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Starts the program in its own temporary folder for each test and shows the main window. The
// printer choice belongs to the whole process, so it is blanked before a test and put back after
// it.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // Lives only while the program starts, so each test's own door begins with no texts
            // from the start-up.
            test::ScriptedDoor quiet;
            ASSERT_TRUE(core::StartUp(m_folder.path()));
        }
        m_saved = print::printerChoice();
        print::printerChoice() = print::PrinterTarget{};
        m_window = std::make_unique<core::Tandril>();
        ASSERT_TRUE(test::showActive(m_window.get()));
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT leaves its list open; it is closed here while the
        // main window still exists.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmParagraf")) {
                w->close();
            }
        }
        m_window.reset();
        print::printerChoice() = m_saved;
    }

    // The paragraph list, opened from the menu.
    reference::frmParagraf* openParagraphList() {
        test::chooseMenuItem(m_window->menuBar(),
                             m_window->menuItem(QStringLiteral("mnuParagraf")));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The visibility check passes over a list that was closed but not yet deleted.
            if (auto* list = qobject_cast<reference::frmParagraf*>(w); list && list->isVisible()) {
                EXPECT_TRUE(test::showActive(list));
                return list;
            }
        }
        // ADD_FAILURE does not stop the test, so callers have to check for nullptr before using
        // the list.
        ADD_FAILURE() << "the paragraph list did not open";
        return nullptr;
    }

    test::TempProgramFolder m_folder;
    print::PrinterTarget m_saved;
    std::unique_ptr<core::Tandril> m_window;
};

TEST_F(Printing, ThePrinterPickedInTheMenuPrintsAndAHungServerIsToldWhileTheWindowPaints) {
    if (!test::PrintServer::installed()) {
        GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh installs cups-daemon)";
    }
    test::PrintServer server;
    ASSERT_TRUE(server.start());
    // "Office" is the default queue and "Third" is not, so output on "Third" shows that the pick
    // was followed.
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    ASSERT_TRUE(server.addQueue(QStringLiteral("Third")));

    // Set up before the menu click, because the choice is checked straight after that click and
    // the setup has to be answered by then.
    test::whenModal([](QWidget* setup) {
        auto* printers = setup->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        test::pickListEntry(printers, printers->findData(QStringLiteral("Third")));
        for (auto* key : setup->findChildren<QPushButton*>()) {
            if (key->text() == QStringLiteral("Избор")) {
                QTest::mouseClick(key, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no key „Избор“";
    });
    test::chooseMenuItem(m_window->menuBar(), m_window->menuItem(QStringLiteral("mnuPrinter")));
    EXPECT_EQ(print::printerChoice().printerName, QStringLiteral("Third"));

    reference::frmParagraf* list = openParagraphList();
    ASSERT_NE(list, nullptr);
    {
        // A print that succeeds shows no message. The block ends this door, so the one below
        // collects only the messages of the hung print.
        test::ScriptedDoor door;
        QTest::mouseClick(list->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
        ASSERT_TRUE(server.waitForOutput(QStringLiteral("Third"))) << server.log().toStdString();
        EXPECT_TRUE(test::pdfText(server.output(QStringLiteral("Third")))
                        .contains(QStringLiteral("СПИСЪК параграфи")));
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'\n').toStdString();
        EXPECT_EQ(server.defaultQueue(), QStringLiteral("Office"));
    }

    // The limit is shared by the process too: it is kept here and restored at the end of the test.
    const int limit = print::answerLimit();
    print::setAnswerLimit(1500);
    server.freeze();
    Paintings paintings;
    list->installEventFilter(&paintings);
    QTimer repaint;
    // Timers fire only while the event loop turns. If the print blocked the loop while waiting,
    // these updates would not run and the count would stay low.
    QObject::connect(&repaint, &QTimer::timeout, list, [list] { list->update(); });
    repaint.start(50);
    {
        test::ScriptedDoor door;
        QTest::mouseClick(list->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
        EXPECT_EQ(door.texts(), QStringList{QStringLiteral(
                                    "Печатната система не отговаря. Документът не е отпечатан.")});
    }
    repaint.stop();
    list->removeEventFilter(&paintings);
    // Two is a low floor on purpose: Qt may merge several update() calls into one paint event, so
    // the count need not match the 50 ms ticks.
    EXPECT_GE(paintings.count, 2);
    server.thaw();
    print::setAnswerLimit(limit);
}

// The print system takes the paragraph list and then stops the job (its printer's filter
// fails); the user has closed the list meanwhile. The message comes all the same, naming the
// list and the printer.
TEST_F(Printing, AJobThePrintSystemStopsIsToldAfterItsWindowWasClosed) {
    if (!test::PrintServer::installed()) {
        GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh installs cups-daemon)";
    }
    test::PrintServer server;
    ASSERT_TRUE(server.start());
    // No printer is picked in this test, and SetUp blanked the choice, so the job goes to the
    // default queue, whose filter fails.
    ASSERT_TRUE(
        server.addQueue(QStringLiteral("Office"), true, test::PrintServer::Fault::FailingFilter));
    reference::frmParagraf* list = openParagraphList();
    ASSERT_NE(list, nullptr);
    // Read before the close, since the list may not be touched afterwards; the expected message
    // needs it.
    const QString document = list->windowTitle();
    test::ScriptedDoor door;
    QTest::mouseClick(list->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
    // The click brings no message: the job was accepted, and its failure comes later.
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    list->close();
    // qWaitFor runs the event loop, which lets the late message arrive; it gives up after 20
    // seconds and shows the server's log.
    ASSERT_TRUE(QTest::qWaitFor([&door] { return !door.texts().isEmpty(); }, 20000))
        << server.log().toStdString();
    // Comparing the whole list also proves that the stop is told once, not repeated.
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Печатът на „%1“ на принтера „Office“ спря "
                                                       "(филтърът на печатната система не можа "
                                                       "да обработи документа). Документът чака "
                                                       "на опашката на принтера.")
                                            .arg(document)});
}

} // namespace
} // namespace tandril
