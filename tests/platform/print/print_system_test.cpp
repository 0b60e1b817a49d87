// A print through the real print system, started by the test with queues of its own that
// write each job to a file: what became of the job is told, a hung server is told within the
// limit while the window keeps painting, and the chosen printer outlives a restart without
// touching the system's default.
#include "platform/print/page_output.h"
#include "platform/print/print_layout.h"
#include "platform/print/print_system.h"
#include "platform/print/printer_choice.h"
#include "support/gui/painted_window.h"
#include "support/gui/payee_page.h"
#include "support/gui/print_relay.h"
#include "support/gui/print_server.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/widget_helpers.h"
#include "support/pdf_text.h"
#include "support/scripted_door.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace tandril::print {
namespace {

using test::payeePage;

// The printer choice of the program, restored after the test.
class PrintSystem : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = printerChoice();
        printerChoice() = PrinterTarget{};
    }
    void TearDown() override { printerChoice() = m_saved; }

    PrinterTarget m_saved;
};

#define START_OR_SKIP(server)                                                                      \
    if (!test::PrintServer::installed()) {                                                         \
        GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh installs cups-daemon)";   \
    }                                                                                              \
    ASSERT_TRUE((server).start())

// Each case on a server of its own: the queues as an administrator or CUPS left them, the
// printer chosen, what the user answers; then what was said and what became of the job.
TEST_F(PrintSystem, AJobReachesItsQueueOrTheUserIsToldWhyNot) {
    enum class Setup { Ready, Refusing, Stopped, Gone, NoQueue };
    struct Case {
        const char* what;
        Setup setup;
        QString chosen;
        QStringList pressed; // the keys the user presses in a question
        QStringList said;
        QString written;        // the queue whose file gets the page; "" none
        int waiting;            // jobs left waiting in the queue
        QString fileTitle = {}; // the title of a PDF file prompt; "" none
        bool landscape = false; // the page is printed across the sheet (the travel order)
    };
    const QString office = QStringLiteral("Office");
    const QString notPrinted = QStringLiteral(" Документът не е отпечатан.");
    const std::vector<Case> cases = {
        {"the default printer", Setup::Ready, {}, {}, {}, office, 0},
        {"a chosen printer",
         Setup::Ready,
         QStringLiteral("Second"),
         {},
         {},
         QStringLiteral("Second"),
         0},
        {"a queue that rejects jobs",
         Setup::Refusing,
         office,
         {},
         {QStringLiteral("Принтерът „Office“ не приема документи за печат (в ремонт).") +
          notPrinted},
         {},
         0},
        {"a stopped queue, not printed",
         Setup::Stopped,
         office,
         {QStringLiteral("Не печатай")},
         {},
         {},
         0},
        {"a stopped queue, left waiting",
         Setup::Stopped,
         office,
         {QStringLiteral("Изпрати на опашката")},
         {},
         {},
         1},
        {"a stopped queue, Enter", Setup::Stopped, {}, {}, {}, {}, 0},
        {"a chosen printer that is gone",
         Setup::Gone,
         QStringLiteral("Стар"),
         {},
         {QStringLiteral("Избраният принтер „Стар“ вече не е инсталиран. Документът отива към "
                         "принтера по подразбиране.")},
         office,
         0},
        {"no printer installed",
         Setup::NoQueue,
         {},
         {},
         {},
         {},
         0,
         QStringLiteral("Няма инсталиран принтер – печат във файл (PDF)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PrintServer server;
        START_OR_SKIP(server);
        if (c.setup != Setup::NoQueue) {
            ASSERT_TRUE(server.addQueue(office, true));
            ASSERT_TRUE(server.addQueue(QStringLiteral("Second")));
        }
        if (c.setup == Setup::Refusing) {
            ASSERT_TRUE(server.reject(office, QStringLiteral("в ремонт")));
        }
        if (c.setup == Setup::Stopped) {
            ASSERT_TRUE(server.disable(office));
        }
        test::ScriptedDoor door;
        for (const QString& key : c.pressed) {
            door.press({key});
        }
        PrinterTarget target;
        target.printerName = c.chosen;
        target.documentName = QStringLiteral("Платежно нареждане 7");
        PrintJob job(target);
        PrintPage page = payeePage();
        if (c.landscape) {
            page.orientation = QPageLayout::Landscape;
        }
        const bool printed = job.ready() && job.print(page);
        EXPECT_EQ(door.texts(), c.said);
        EXPECT_EQ(printed, !c.written.isEmpty() || c.waiting > 0);
        if (c.setup == Setup::Stopped) {
            ASSERT_EQ(door.choices().size(), 1u);
            EXPECT_TRUE(
                door.choices()[0].text.startsWith(QStringLiteral("Принтерът „Office“ е спрян.\n")))
                << door.choices()[0].text.toStdString();
            EXPECT_EQ(door.choices()[0].keys[door.choices()[0].defaultKey],
                      QStringLiteral("Не печатай"));
        } else {
            EXPECT_TRUE(door.choices().empty());
        }
        if (!c.written.isEmpty()) {
            ASSERT_TRUE(server.waitForOutput(c.written)) << server.log().toStdString();
            EXPECT_TRUE(
                test::pdfText(server.output(c.written)).contains(QStringLiteral("Иван Петров")));
            // A4, whatever paper the queue takes by default.
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {server.output(c.written)});
            ASSERT_TRUE(info.waitForFinished(20000));
            EXPECT_TRUE(
                QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(A4)")));
        } else {
            EXPECT_EQ(server.completedJobs(office), 0);
        }
        EXPECT_EQ(server.waitingJobs(office), c.waiting);
        if (c.fileTitle.isEmpty()) {
            EXPECT_TRUE(door.fileRequests().empty());
        } else {
            ASSERT_EQ(door.fileRequests().size(), 1u) << door.texts().join(u'|').toStdString();
            EXPECT_EQ(door.fileRequests()[0].title, c.fileTitle);
        }
        if (c.setup == Setup::Gone) {
            // The default takes the gone printer's place for the prints to come.
            EXPECT_TRUE(printerChoice().printerName.isEmpty());
        }
        printerChoice() = PrinterTarget{};
    }
}

// While the user answers the question of a stopped queue, the administrator takes the queue
// out of service: the job sent then is refused by the print system, and that is told too.
TEST_F(PrintSystem, AJobThePrintSystemRefusesOnceSentIsTold) {
    test::PrintServer server;
    START_OR_SKIP(server);
    const QString office = QStringLiteral("Office");
    ASSERT_TRUE(server.addQueue(office, true));
    ASSERT_TRUE(server.disable(office));

    class RejectingMeanwhile final : public ui::Door {
    public:
        explicit RejectingMeanwhile(test::PrintServer& server) : m_server(server) {
            ui::setDoor(this);
        }
        ~RejectingMeanwhile() override { ui::setDoor(nullptr); }
        ui::Answer ask(const ui::Message& message) override {
            said << message.text;
            return ui::defaultAnswer(message);
        }
        int choose(const ui::Choice& choice) override {
            EXPECT_TRUE(m_server.reject(QStringLiteral("Office"), QStringLiteral("в ремонт")));
            return int(choice.keys.indexOf(QStringLiteral("Изпрати на опашката")));
        }
        std::optional<QString> input(const ui::InputRequest&) override { return std::nullopt; }
        std::optional<QString> saveFileName(const ui::FileRequest&) override {
            return std::nullopt;
        }
        QStringList said;

    private:
        test::PrintServer& m_server;
    } door(server);

    PrintJob job(PrinterTarget{office, QPageLayout::Portrait, {}});
    ASSERT_TRUE(job.ready());
    EXPECT_FALSE(job.print(payeePage()));
    // The administrator's reason is told as at the check before the job.
    EXPECT_EQ(door.said, QStringList{QStringLiteral("Принтерът „Office“ не приема документи за "
                                                    "печат (в ремонт). Документът не е "
                                                    "отпечатан.")});
    EXPECT_EQ(server.waitingJobs(office), 0);
}

// No print server where the print system should be: said as such, never as a missing printer.
TEST_F(PrintSystem, APrintSystemThatDoesNotRunIsToldAsSuch) {
    const test::NoPrintServer none;
    {
        test::ScriptedDoor door;
        PrintJob job(PrinterTarget{QStringLiteral("Office"), QPageLayout::Portrait, {}});
        EXPECT_FALSE(job.ready());
        EXPECT_EQ(door.texts(), QStringList{QStringLiteral(
                                    "Печатната система не работи: принтерът „Office“ не може да "
                                    "бъде достигнат. Документът не е отпечатан.")});
    }
    {
        test::ScriptedDoor door; // the file offered instead is cancelled: nothing more is said
        PrintJob job(PrinterTarget{});
        EXPECT_FALSE(job.ready());
        ASSERT_EQ(door.fileRequests().size(), 1u);
        EXPECT_EQ(door.fileRequests()[0].title,
                  QStringLiteral("Печатната система не работи – печат във файл (PDF)"));
        EXPECT_TRUE(door.texts().isEmpty());
    }
}

// A window that counts its paintings.
class PaintCounter : public QWidget {
public:
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++painted; }
};

// A server stopped dead (SIGSTOP) keeps its socket open and answers nothing: the print says so
// within the limit, under the busy cursor, while the window keeps painting; the printer setup
// opens all the same and says why it lists no printer.
TEST_F(PrintSystem, AServerThatDoesNotAnswerIsToldWithinTheLimitWhileTheWindowPaints) {
    test::PrintServer server;
    START_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    const int limit = answerLimit();
    setAnswerLimit(1500);
    PaintCounter window;
    window.resize(300, 200);
    ASSERT_TRUE(test::showActive(&window));
    server.freeze();

    int paintedWhileWaiting = 0;
    bool busyCursor = false;
    QTimer repaint;
    const int before = window.painted;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        paintedWhileWaiting = window.painted - before;
        busyCursor = busyCursor || (QApplication::overrideCursor() != nullptr &&
                                    QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        window.update();
    });
    repaint.start(50);
    test::ScriptedDoor door;
    QElapsedTimer clock;
    clock.start();
    PrintJob job(PrinterTarget{QStringLiteral("Office"), QPageLayout::Portrait, {}});
    const qint64 took = clock.elapsed();
    repaint.stop();
    EXPECT_FALSE(job.ready());
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral(
                                "Печатната система не отговаря. Документът не е отпечатан.")});
    // Well within the limits of every wait, not libcups' own minute.
    EXPECT_LT(took, 3 * 1500 + 2000 + 3000);
    EXPECT_GE(paintedWhileWaiting, 2);
    EXPECT_TRUE(busyCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QString note;
    test::whenModal([&note](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        if (auto* said = modal->findChild<QLabel*>(QStringLiteral("printSystemNote"))) {
            note = said->text();
        }
        modal->close();
    });
    EXPECT_FALSE(RunPrinterSetup(&window));
    EXPECT_EQ(note, QStringLiteral("Печатната система не отговаря: принтерите не могат да "
                                   "бъдат показани."));
    server.thaw();
    setAnswerLimit(limit);
}

// The queue is stopped, and while the user answers its question the print server stops dead
// (SIGSTOP): "Изпрати на опашката" hands the job over without asking the server anything on the
// window's thread, and the user is told within the limit while the window keeps painting.
TEST_F(PrintSystem, AServerThatStopsWhileAStoppedQueueIsAskedAboutIsToldWithinTheLimit) {
    test::PrintServer server;
    START_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    ASSERT_TRUE(server.disable(QStringLiteral("Office")));
    const auto restore = qScopeGuard([limit = answerLimit()] { setAnswerLimit(limit); });
    setAnswerLimit(1500);
    test::PaintedWindow window;
    ASSERT_TRUE(test::showActive(&window));

    // The server answers again after a while in any case, so that a window's thread that
    // waits on it is not held for ever.
    std::atomic<bool> done{false};
    std::thread thaw([&server, &done] {
        for (int i = 0; i < 400 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        server.thaw();
    });
    const auto joinThaw = qScopeGuard([&] {
        done = true;
        thaw.join();
    });

    class FreezingMeanwhile final : public ui::Door {
    public:
        FreezingMeanwhile(test::PrintServer& server, test::PaintedWindow& window)
            : m_server(server), m_window(window) {
            ui::setDoor(this);
        }
        ~FreezingMeanwhile() override { ui::setDoor(nullptr); }
        ui::Answer ask(const ui::Message& message) override {
            said << message.text;
            tookMs = clock.elapsed();
            m_window.stopWatching();
            return ui::defaultAnswer(message);
        }
        int choose(const ui::Choice& choice) override {
            m_server.freeze();
            clock.start();
            m_window.watch();
            return int(choice.keys.indexOf(QStringLiteral("Изпрати на опашката")));
        }
        std::optional<QString> input(const ui::InputRequest&) override { return std::nullopt; }
        std::optional<QString> saveFileName(const ui::FileRequest&) override {
            return std::nullopt;
        }
        QStringList said;
        QElapsedTimer clock;
        qint64 tookMs = -1;

    private:
        test::PrintServer& m_server;
        test::PaintedWindow& m_window;
    } door(server, window);

    PrintJob job(printerChoiceFor(QStringLiteral("Платежно нареждане"), QStringLiteral("7")));
    ASSERT_TRUE(job.ready());
    EXPECT_FALSE(job.print(payeePage()));
    EXPECT_EQ(door.said, QStringList{QStringLiteral(
                             "Печатната система не отговаря. Документът не е отпечатан.")});
    // The limit, the second libcups waits on its own for the server's "100 Continue", and what
    // a busy machine adds.
    EXPECT_GE(door.tookMs, 0);
    EXPECT_LT(door.tookMs, 1500 + 1000 + 2500);
    EXPECT_GE(window.painted(), 2);
    EXPECT_LT(window.longestGap(), 1500);
}

// Every answer of the print server comes most of the limit late: a report's page height is
// asked, and a print ends, each within a bound of a few limits while the window paints all the
// while; the print looks its queue up once (the list of printers and what the printer prints
// on), not again through Qt's print support.
TEST_F(PrintSystem, EveryAnswerLateByMostOfTheLimitEndsWithinTheBoundAndTheWindowPaints) {
    test::PrintServer server;
    START_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    const auto restore = qScopeGuard([limit = answerLimit()] { setAnswerLimit(limit); });
    setAnswerLimit(2400);
    test::PrintRelay relay(server.socket());
    relay.delayAnswers(1800);
    test::PaintedWindow window;
    ASSERT_TRUE(test::showActive(&window));

    window.watch();
    const int height = printableHeight(PrinterTarget{});
    window.stopWatching();
    // An A4 sheet, 842 points high, less the printer's margins of 18 points each.
    EXPECT_EQ(height, (842 - 2 * 18) * 20);
    EXPECT_LT(window.longestGap(), 1500);

    const int listed = server.requests(QStringLiteral("CUPS-Get-Printers"));
    const int asked = server.requests(QStringLiteral("Get-Printer-Attributes"));
    test::ScriptedDoor door;
    QElapsedTimer clock;
    clock.start();
    window.watch();
    bool printed = false;
    {
        PrintJob job(PrinterTarget{});
        printed = job.ready() && job.print(payeePage());
    }
    window.stopWatching();
    const qint64 took = clock.elapsed();
    EXPECT_EQ(server.requests(QStringLiteral("CUPS-Get-Printers")) - listed, 1);
    EXPECT_EQ(server.requests(QStringLiteral("Get-Printer-Attributes")) - asked, 1);
    // 4½ limits, and what the program itself takes.
    EXPECT_LT(took, 4.5 * 2400 + 2000);
    if (printed) {
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        EXPECT_TRUE(server.waitForOutput(QStringLiteral("Office"))) << server.log().toStdString();
    } else {
        ASSERT_EQ(door.texts().size(), 1);
        EXPECT_TRUE(door.texts().front().startsWith(QStringLiteral("Печатната система не "
                                                                   "отговаря")))
            << door.texts().front().toStdString();
    }
    EXPECT_GE(window.painted(), 10);
    EXPECT_LT(window.longestGap(), 1500);
}

// The print system does not answer while the user opens the printer setup: the printer chosen
// before, the system's default or a named one, stays offered and chosen, marked as not checked,
// and Enter keeps it.
TEST_F(PrintSystem, ThePrinterSetupKeepsTheChoiceByEnterWhileThePrintSystemDoesNotAnswer) {
    test::PrintServer server;
    START_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    const auto restore = qScopeGuard([limit = answerLimit()] { setAnswerLimit(limit); });
    setAnswerLimit(500);
    server.freeze();
    const auto thaw = qScopeGuard([&server] { server.thaw(); });
    for (const QString& chosen : {QString(), QStringLiteral("Office")}) {
        SCOPED_TRACE(chosen.toStdString());
        printerChoice() = PrinterTarget{chosen, QPageLayout::Portrait, {}};
        QString preset;
        test::whenModal([&preset](QWidget* modal) {
            auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            preset = printers->currentText();
            test::pressEnter();
        });
        EXPECT_TRUE(RunPrinterSetup(nullptr));
        EXPECT_EQ(preset, chosen.isEmpty()
                              ? QStringLiteral("Принтерът по подразбиране (не е проверен)")
                              : QStringLiteral("Office (не е проверен)"));
        EXPECT_FALSE(printerChoice().toPdfFile);
        EXPECT_EQ(printerChoice().printerName, chosen);
    }
}

// The user picks a printer in the printer setup: the setup offers the printers, the PDF file
// and the orientation but no copies; the choice outlives a restart of the program, and the
// system's default printer stays as it was. Once that printer is gone, the user is told and the
// default takes its place, also at the next start.
TEST_F(PrintSystem, TheChosenPrinterIsKeptAcrossARestartAndTheSystemDefaultStays) {
    test::PrintServer server;
    START_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    ASSERT_TRUE(server.addQueue(QStringLiteral("Second")));
    ASSERT_TRUE(server.disable(QStringLiteral("Second")));
    ASSERT_TRUE(server.addQueue(QStringLiteral("Third")));

    QStringList offered;
    bool copiesOffered = true;
    test::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i) {
            offered << printers->itemText(i);
        }
        copiesOffered = !modal->findChildren<QSpinBox*>().isEmpty();
        test::pickListEntry(printers, int(offered.indexOf(QStringLiteral("Third"))));
        for (auto* key : modal->findChildren<QPushButton*>()) {
            if (key->text() == QStringLiteral("Избор")) {
                QTest::mouseClick(key, Qt::LeftButton);
            }
        }
    });
    ASSERT_TRUE(RunPrinterSetup(nullptr));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Office (по подразбиране)"),
                                    QStringLiteral("Second (спрян)"), QStringLiteral("Third"),
                                    QStringLiteral("Печат във файл (PDF)")}));
    EXPECT_FALSE(copiesOffered);
    EXPECT_EQ(server.defaultQueue(), QStringLiteral("Office"));

    // The program starts again.
    printerChoice() = PrinterTarget{};
    loadPrinterChoice();
    EXPECT_EQ(printerChoice().printerName, QStringLiteral("Third"));
    {
        test::ScriptedDoor door;
        PrintJob job(printerChoiceFor(QStringLiteral("Справка")));
        EXPECT_TRUE(job.ready() && job.print(payeePage()));
        EXPECT_TRUE(door.texts().isEmpty());
        ASSERT_TRUE(server.waitForOutput(QStringLiteral("Third"))) << server.log().toStdString();
    }
    EXPECT_EQ(server.defaultQueue(), QStringLiteral("Office"));

    ASSERT_TRUE(server.remove(QStringLiteral("Third")));
    printerChoice() = PrinterTarget{};
    loadPrinterChoice();
    QString note;
    QString preset;
    test::whenModal([&](QWidget* modal) {
        if (auto* said = modal->findChild<QLabel*>(QStringLiteral("printSystemNote"))) {
            note = said->text();
        }
        preset = modal->findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
        modal->close();
    });
    EXPECT_FALSE(RunPrinterSetup(nullptr));
    EXPECT_EQ(note, QStringLiteral("Избраният принтер „Third“ вече не е инсталиран."));
    EXPECT_EQ(preset, QStringLiteral("Office (по подразбиране)"));
    {
        test::ScriptedDoor door;
        PrintJob job(printerChoiceFor(QStringLiteral("Справка")));
        EXPECT_TRUE(job.ready() && job.print(payeePage()));
        EXPECT_EQ(door.texts().size(), 1);
        ASSERT_TRUE(server.waitForOutput(QStringLiteral("Office"))) << server.log().toStdString();
    }
    printerChoice() = PrinterTarget{};
    loadPrinterChoice();
    EXPECT_TRUE(printerChoice().printerName.isEmpty());
}

// docs/screens/printer_setup.png: the printer setup over a print system with a default printer
// and a stopped one.
TEST_F(PrintSystem, PrinterSetupScreenshot) {
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "screenshots are made by scripts/screens.sh";
    }
    test::PrintServer server;
    START_OR_SKIP(server);
    ASSERT_TRUE(server.addQueue(QStringLiteral("Office"), true));
    ASSERT_TRUE(server.addQueue(QStringLiteral("Accounting")));
    ASSERT_TRUE(server.disable(QStringLiteral("Accounting")));
    bool seen = false;
    test::whenModal([&seen](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        seen = true;
        test::saveScreenshot(*modal, QStringLiteral("printer_setup"));
        modal->close();
    });
    EXPECT_FALSE(RunPrinterSetup(nullptr));
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace tandril::print
