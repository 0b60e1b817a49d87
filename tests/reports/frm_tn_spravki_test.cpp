// The report screen: a fresh screen's period and choices, the filters each kind shows, the
// party lists read from the kind's copies for reports and their picks, and Start handing the
// built report over and closing the screen.
#include "support/fixed_clock.h"
#include "support/gui/captions.h"
#include "support/gui/drawn_texts.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/launcher_registry.h"
#include "core/params.h"
#include "core/startup.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/direct_debit/isk_record.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "reports/frm_tn_spravki.h"
#include "reports/gui/frm_show_spravki.h"
#include "reports/march_payments.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using storage::Currency;

// Both accounts are 22 characters long, the width the party lists keep for the key column. The
// list test relies on this when it expects 22 spaces for a copy without an account.
const QString kAccountA = QStringLiteral("BG18RZBB91550123456789");
const QString kAccountB = QStringLiteral("BG80BNBG96611020345678");

// Gives each test a fresh main database with the kinds registered, a stopped clock and one open
// screen whose reports land in `handed`. The members are built before SetUp runs and outlive
// TearDown, so the clock, folder and scripted doubles are in place for as long as the screen is
// used.
class FrmTnSpravkiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database and the kinds come before the screen, since its lists and reports read the
        // tables of the kinds.
        core::CreateMainDatabase();
        RegisterKinds();
        // This date differs from the clock's 7 April 2009. The boxes are expected to open on
        // 07.04.2009, so a screen that took its period from here would fail the first test.
        core::CalendarDate = QDate(2008, 3, 5);
        // The credit transfer report ends with this signature. The four-payment order takes
        // `podpis9` instead, which its own test sets.
        core::ParamRecord.podpis3 = core::kSignatureLong;
        // The report is copied into `handed`, so a test can still read it after Start has closed
        // the screen that built it.
        screen = new frmTnSpravki([this](const Report& report) { handed.push_back(report); });
        // The screen frees itself once closed, so no test deletes it. The QPointer turns null when
        // that happens.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // After a successful Start the screen may already be gone, and the QPointer is then null.
        // If it is closed but not yet deleted, closing it again does no harm.
        if (screen) {
            screen->close();
        }
        QApplication::processEvents();
    }

    // Writes one credit transfer copy of the sort the report and its party lists read. The payee's
    // account is kAccountB in every copy, whatever name is passed, while `ordererKey` may be empty
    // to stand for a party without an account.
    static void writePln(std::int32_t kod, const QString& date, const QString& orderer,
                         const QString& ordererKey, std::int64_t amount,
                         const QString& payee = QStringLiteral("Бета ЕООД")) {
        documents::PlnDocument d;
        d.Kod = kod;
        d.pDate = date;
        d.Poluchatel = payee;
        d.IBANp = kAccountB;
        d.nareditel = orderer;
        d.IBANn = ordererKey;
        d.suma = Currency::fromUnits(amount);
        documents::PlnDocuments().writeSpr(d);
    }

    // Opens the list before counting, so lines loaded on opening are included, and so is any
    // message that opening raises. The texts are read from the box's items, not from what is
    // drawn; openAndRead covers the drawing.
    QStringList items(QComboBox* list) {
        list->showPopup();
        QApplication::processEvents();
        list->hidePopup();
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->itemText(i);
        }
        return out;
    }

    // Does what a user's pick does. The list is opened first so that `index` refers to loaded
    // lines.
    void pickLine(QComboBox* list, int index) {
        items(list);
        list->setCurrentIndex(index);
        // Qt emits `activated` for a user's choice and not for setCurrentIndex, so it is sent by
        // hand. Without it, code waiting for a pick would not run.
        emit list->activated(index);
        QApplication::processEvents();
    }

    test::FixedClock clock{QDateTime(QDate(2009, 4, 7), QTime(10, 0))};
    test::TempProgramFolder folder;
    // Collects the messages the program shows instead of opening boxes. Tests that count messages
    // after some preparation call `clear()` first.
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    // A QPointer rather than a plain pointer, because the screen can delete itself during a test.
    // Deletion may come later than the closing, so tests accept either null or hidden as closed.
    QPointer<frmTnSpravki> screen;
    std::vector<Report> handed;
};

// Nothing is clicked or typed here, so every value comes from the constructor and the fixed clock.
TEST_F(FrmTnSpravkiTest, AFreshScreenAsksForTodayOnTheFirstKindAndThePair) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Справки"));
    EXPECT_EQ(screen->Date1()->text(), QStringLiteral("07.04.2009"));
    EXPECT_EQ(screen->Date2()->text(), QStringLiteral("07.04.2009"));
    EXPECT_TRUE(screen->Option(ReportKind::PlnB)->isChecked());
    EXPECT_TRUE(screen->mode1()->isChecked());
    EXPECT_EQ(screen->ProgressBar1()->value(), 0);
    EXPECT_EQ(screen->ProgressBar1()->maximum(), 100);
    EXPECT_TRUE(screen->IBANp()->text().isEmpty());
    EXPECT_TRUE(screen->IBANn()->text().isEmpty());
    const ReportChoice choice = screen->choice();
    EXPECT_EQ(choice.from, QDate(2009, 4, 7));
    EXPECT_EQ(choice.to, QDate(2009, 4, 7));
    // With no line picked both parties are empty, which is different from a party with an empty
    // name.
    EXPECT_FALSE(choice.payee || choice.orderer);
    // The open screen is found under its menu key in the launcher's registry.
    EXPECT_NE(core::RegisteredWindow(QStringLiteral("mnuSpravki")), nullptr);
}

// Runs through the kinds on one screen, so it also checks what carries over from one to the next.
// Vnos forces the payee scope (mode2) and Raz the orderer scope (mode3), and each hides the other
// party's list.
TEST_F(FrmTnSpravkiTest, EachKindShowsItsFiltersAndTheCounterDocumentsFixTheScope) {
    screen->Option(ReportKind::Vnos)->click();
    EXPECT_TRUE(screen->mode2()->isChecked());
    EXPECT_TRUE(screen->Poluchatel()->isVisible());
    EXPECT_FALSE(screen->nareditel()->isVisible());
    EXPECT_FALSE(screen->IBANn()->isVisible());
    // With the scope fixed by the kind, the other scope buttons are hidden so that they cannot be
    // chosen.
    EXPECT_FALSE(screen->mode1()->isVisible());
    EXPECT_FALSE(screen->mode3()->isVisible());
    // Back on a transfer order every filter shows again and the scope stays.
    screen->Option(ReportKind::PlnB)->click();
    EXPECT_TRUE(screen->nareditel()->isVisible());
    EXPECT_TRUE(screen->mode1()->isVisible());
    // The screen opened on mode1, so finding mode2 still checked shows that returning to PlnB
    // brings the buttons back without resetting the scope.
    EXPECT_TRUE(screen->mode2()->isChecked());
    screen->Option(ReportKind::Raz)->click();
    EXPECT_TRUE(screen->mode3()->isChecked());
    EXPECT_FALSE(screen->Poluchatel()->isVisible());
    EXPECT_FALSE(screen->mode2()->isVisible());
    // The four-payment order is a report of its own with every filter.
    screen->Option(ReportKind::PlnB4)->click();
    EXPECT_EQ(screen->kind(), ReportKind::PlnB4);
    EXPECT_TRUE(screen->Poluchatel()->isVisible());
    EXPECT_TRUE(screen->nareditel()->isVisible());
}

// The two copies share an orderer name, but the second has no account. Both must be listed, and
// the order of the lines follows the order of writing here.
TEST_F(FrmTnSpravkiTest, TheListsHoldEveryCopyAndAPickFillsTheLabelAndTheBox) {
    writePln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    writePln(2, QStringLiteral("06 март 2008 г."), QStringLiteral("Алфа ООД"), QStringLiteral(""),
             20);
    screen->Option(ReportKind::Pln)->click();
    // The orderer's name is padded to 85 characters in the list line, and the padding is part of
    // the expected text.
    const QString name = QStringLiteral("Алфа ООД").leftJustified(85, QChar(u' '));
    // A line is the key, a tab and the padded name. A missing key becomes 22 spaces, so it takes
    // the same room as a real account.
    EXPECT_EQ(items(screen->nareditel()),
              (QStringList{kAccountA + QChar(u'\t') + name,
                           QString(22, QChar(u' ')) + QChar(u'\t') + name}));
    pickLine(screen->nareditel(), 0);
    EXPECT_EQ(screen->IBANn()->text(), kAccountA);
    // The orderer's box shows the name without its padding, unlike the payee's below.
    EXPECT_EQ(screen->nareditel()->currentText(), QStringLiteral("Алфа ООД"));
    // The payee's pick keeps its key and name as stored (the name cut to 50).
    pickLine(screen->Poluchatel(), 1);
    EXPECT_EQ(screen->IBANp()->text(), kAccountB);
    EXPECT_EQ(screen->Poluchatel()->currentText(),
              QStringLiteral("Бета ЕООД").leftJustified(50, QChar(u' ')));
    // A pick stays when another kind is chosen.
    screen->Option(ReportKind::Isk)->click();
    EXPECT_EQ(screen->IBANn()->text(), kAccountA);
    EXPECT_TRUE(door.texts().isEmpty());
}

// No copies are written, so opening the list gives no lines and exactly one message.
TEST_F(FrmTnSpravkiTest, AListOfAnEmptyTableSaysSo) {
    screen->Option(ReportKind::Isk)->click();
    EXPECT_TRUE(items(screen->Poluchatel()).isEmpty());
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Няма записи")});
}

// The party lists as a desktop shows them: opened by a click, each line read as the list draws
// it.
class DesktopPartyList : public FrmTnSpravkiTest {
protected:
    // One row of an opened list as painted. A row on which nothing was drawn keeps an empty text
    // and a right edge of 0, so the text checks must go along with the edge checks.
    struct Line {
        QString text;  // the runs drawn on the line, joined
        qreal right{}; // where the last run ends, in the list's visible area
    };

    // Opens `list` by a click and reads its lines once it is shown and drawn.
    std::vector<Line> openAndRead(QComboBox* list) {
        test::openList(list);
        QAbstractItemView* view = list->view();
        QApplication::processEvents();
        // Sized after the list is opened, when its count is final. Rows index straight into this
        // vector below.
        std::vector<Line> lines(std::size_t(std::max(list->count(), 0)));
        for (const test::DrawnText& run : test::drawnTexts(*view->viewport())) {
            for (int row = 0; row < list->count(); ++row) {
                const QRect place = view->visualRect(view->model()->index(row, 0));
                // A run belongs to the row holding its centre, since its rectangle may reach
                // slightly over a neighbouring row. Runs whose centre lies in no row are dropped.
                if (place.contains(run.rect.center().toPoint())) {
                    lines[std::size_t(row)].text += run.text;
                    lines[std::size_t(row)].right =
                        std::max(lines[std::size_t(row)].right, run.rect.right());
                }
            }
        }
        return lines;
    }

    void close(QComboBox* list) {
        list->hidePopup();
        QApplication::processEvents();
    }
};

// Both names are under 50 characters (41 and 46), so neither field width cuts them. Any missing
// part would be the fault of the list's width.
TEST_F(DesktopPartyList, EachOpenedListShowsTheWholeNameAfterTheAccountWithinTheScreen) {
    const QString payee = QStringLiteral("Национална Агенция за Приходите, ТД Варна");
    const QString orderer = QStringLiteral("Търговско Дружество за Внос и Износ Витоша ООД");
    writePln(1, QStringLiteral("05 март 2008 г."), orderer, kAccountA, 10, payee);
    QTest::mouseClick(screen->Option(ReportKind::Pln), Qt::LeftButton);
    struct Case {
        QComboBox* list;
        QString account;
        QString name;
    };
    // The payee line starts with kAccountB because writePln gives every payee that account. The
    // orderer's account is the one passed in.
    const Case cases[] = {{screen->Poluchatel(), kAccountB, payee},
                          {screen->nareditel(), kAccountA, orderer}};
    for (const Case& c : cases) {
        const std::vector<Line> lines = openAndRead(c.list);
        // This must stop the test on failure, because `front()` on an empty vector is undefined.
        ASSERT_EQ(lines.size(), 1u) << c.list->objectName().toStdString();
        const Line& line = lines.front();
        const QWidget* popup = c.list->view()->window();
        const QRect available = popup->screen()->availableGeometry();
        EXPECT_TRUE(line.text.startsWith(c.account)) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(c.name)) << line.text.toStdString();
        // An ellipsis in the drawn text is the sign that the line was shortened to fit.
        EXPECT_FALSE(line.text.contains(QChar(u'…'))) << line.text.toStdString();
        EXPECT_LE(line.right, c.list->view()->viewport()->width());
        EXPECT_TRUE(available.contains(popup->geometry()))
            << popup->geometry().x() << "," << popup->geometry().width();
        close(c.list);
    }
}

TEST_F(DesktopPartyList, AListWiderThanTheScreenStopsAtItsEdges) {
    // A name that fills its whole field, in a font large enough to make its line wider than
    // the screen.
    writePln(1, QStringLiteral("06 март 2008 г."), QString(85, QChar(u'Ш')), kAccountB, 20);
    QTest::mouseClick(screen->Option(ReportKind::Pln), Qt::LeftButton);
    QComboBox* list = screen->nareditel();
    QFont large = list->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    // The font is enlarged before the list is opened, so the popup is measured with it.
    list->setFont(large);
    const std::vector<Line> lines = openAndRead(list);
    ASSERT_EQ(lines.size(), 1u);
    const QWidget* popup = list->view()->window();
    const QRect available = popup->screen()->availableGeometry();
    // The popup takes the whole available width: narrower would waste room for a line that is
    // already cut, wider would run off the screen.
    EXPECT_EQ(popup->geometry().width(), available.width());
    EXPECT_GE(popup->geometry().left(), available.left());
    // The line is cut where the screen ends, and says so.
    EXPECT_TRUE(lines.front().text.startsWith(kAccountB)) << lines.front().text.toStdString();
    EXPECT_TRUE(lines.front().text.contains(QChar(u'…'))) << lines.front().text.toStdString();
    EXPECT_LE(lines.front().right, list->view()->viewport()->width());
    close(list);
}

// A picked party's name is read from its start, as the box shows it right after the pick and
// once it is left.
TEST_F(DesktopPartyList, APickedNameShowsFromItsStart) {
    // This name has 72 characters, more than the 50 the payee's box keeps. The box therefore ends
    // at "топла вода н", which is why the check below asks for a beginning of the name and not for
    // equality.
    const QString payee =
        QStringLiteral("Топлофикация София ЕАД за отопление и топла вода на етажните собственици");
    const QString orderer =
        QStringLiteral("Търговско Дружество за Внос и Износ на Хранителни Стоки Витоша ООД");
    writePln(1, QStringLiteral("05 март 2008 г."), orderer, kAccountA, 10, payee);
    // Focus and the Tab key need an active window, so the test stops if the window does not become
    // active.
    ASSERT_TRUE(test::showActive(screen));
    QTest::mouseClick(screen->Option(ReportKind::Pln), Qt::LeftButton);
    for (QComboBox* list : {screen->Poluchatel(), screen->nareditel()}) {
        const QString name = list == screen->Poluchatel() ? payee : orderer;
        test::pickListEntry(list, 0);
        // A fatal failure inside a helper returns from the helper alone. Without this check the
        // loop would go on with a box that was never filled.
        if (HasFatalFailure()) {
            return;
        }
        QLineEdit* box = list->lineEdit();
        ASSERT_TRUE(name.startsWith(box->text().trimmed())) << box->text().toStdString();
        // The name must be wider than the box. A name that fits would show its start wherever the
        // cursor stood, and the checks below would prove nothing.
        ASSERT_GT(QFontMetrics(box->font()).horizontalAdvance(box->text().trimmed()), box->width());
        const QString firstWord = name.section(QChar(u' '), 0, 0);
        EXPECT_TRUE(test::textBegunInside(*box).startsWith(firstWord))
            << test::textBegunInside(*box).toStdString();
        // Tab takes the focus away, and the name must still be drawn from its first word
        // afterwards.
        QTest::keyClick(list, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(list->hasFocus());
        EXPECT_TRUE(test::textBegunInside(*box).startsWith(firstWord))
            << test::textBegunInside(*box).toStdString();
    }
}

// Esc goes where the user's key goes: to the opened list's window while it is open, else to
// the screen.
TEST_F(DesktopPartyList, EscClosesAnOpenListFirstAndThenTheWindow) {
    writePln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    ASSERT_TRUE(test::showActive(screen));
    QTest::mouseClick(screen->Option(ReportKind::Pln), Qt::LeftButton);
    for (QComboBox* list : {screen->Poluchatel(), screen->nareditel()}) {
        test::openList(list);
        // The popup is a window of its own, so Esc is sent to its handle. Sent to the screen, the
        // key would skip the path being tested.
        QWindow* popup = list->view()->window()->windowHandle();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }))
            << list->objectName().toStdString();
        QApplication::processEvents();
        // The QPointer is checked before it is used, since a screen that closed together with its
        // list could already be deleted.
        ASSERT_FALSE(screen.isNull()) << list->objectName().toStdString();
        EXPECT_TRUE(screen->isVisible()) << list->objectName().toStdString();
    }
    // Closing the popup hands activation back to the screen, which may take a moment. The second
    // Esc waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(screen->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return screen.isNull() || !screen->isVisible(); }));
}

// The report screen in the program's fonts with the orderer list of the firm's March payments
// and of a firm with a long name opened by a click, as the desktop shows it: the window in its
// frame and the list over it.
TEST_F(DesktopPartyList, OpenedListScreenshot) {
    // The picture is made on request; an ordinary run skips this test.
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    test::reopenInProgramFonts(screen, [] { return new frmTnSpravki([](const Report&) {}); });
    // The attribute set in SetUp belonged to the earlier screen, so the new one needs it again.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(test::waitFramed(screen));
    test::WriteMarchPayments(70);
    writePln(90, QStringLiteral("31 март 2008 г."),
             QStringLiteral("Търговско Дружество за Внос и Износ Витоша ООД"), kAccountA, 10);
    QTest::mouseClick(screen->Option(ReportKind::Pln), Qt::LeftButton);
    QComboBox* list = screen->nareditel();
    test::openList(list);
    // The long name is the last line: End goes to it.
    QTest::keyClick(list->view(), Qt::Key_End);
    const QWidget* popup = list->view()->window();
    // The saved area is the union of the framed window and the popup, because the popup can reach
    // beyond the window.
    test::saveScreenArea(ui::outerRect(*screen).united(popup->geometry()), "frmTnSpravki-list.png");
    close(list);
}

// Follows one report from the choices to the sheet. Both copies fall in March 2008, so the picked
// orderer alone decides that the second one is left out.
TEST_F(FrmTnSpravkiTest, StartHandsTheReportOverAndCloses) {
    writePln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    writePln(2, QStringLiteral("07 март 2008 г."), QStringLiteral("Гама АД"), kAccountB, 20);
    screen->Option(ReportKind::Pln)->click();
    screen->mode3()->click();
    pickLine(screen->nareditel(), 0);
    screen->Date1()->setText(QStringLiteral("01.03.2008"));
    screen->Date2()->setText(QStringLiteral("31.03.2008"));
    screen->cmdStart()->click();
    QApplication::processEvents();
    ASSERT_EQ(handed.size(), 1u);
    const Report& report = handed.front();
    EXPECT_EQ(report.caption, QStringLiteral("Справка"));
    // The largest whole size at which the widest line (the rule) fits an upright sheet.
    EXPECT_EQ(report.fontSize, 8);
    ASSERT_EQ(report.pages.size(), 1);
    const QStringList lines = report.pages[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[2], QStringLiteral("       СПРАВКА (Преводно Нареждане за Кредитен Превод) от "
                                       "01.03.2008 до 31.03.2008"));
    EXPECT_EQ(lines[3], QStringLiteral("       НАРЕДИТЕЛ: Алфа ООД  ") + kAccountA);
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("          1 : 05.03.2008 : Бета ЕООД")));
    // A report without payments has 11 lines, as the empty-period test shows. One listed payment
    // makes 12, so the copy of "Гама АД" is not there.
    EXPECT_EQ(lines.size(), 12);
    // The signature is the last line: seven spaces of margin, then the text padded to 85
    // characters.
    EXPECT_EQ(lines.last(),
              QStringLiteral("       ") + core::kSignatureLong.leftJustified(85, QChar(u' ')));
    // Start closes the screen after handing over, and its deletion may still be pending at this
    // point.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}

TEST_F(FrmTnSpravkiTest, TextTypedOverAPickDoesNotStandInTheHeading) {
    writePln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    writePln(2, QStringLiteral("07 март 2008 г."), QStringLiteral("Гама АД"), kAccountB, 20);
    screen->Option(ReportKind::Pln)->click();
    screen->mode3()->click();
    pickLine(screen->nareditel(), 0);
    // Another party's name typed into the box, no line chosen.
    ASSERT_TRUE(screen->nareditel()->isEditable());
    // Changes the text in the box without activating a line, so the earlier pick still holds.
    screen->nareditel()->setEditText(QStringLiteral("Гама АД"));
    screen->Date1()->setText(QStringLiteral("01.03.2008"));
    screen->Date2()->setText(QStringLiteral("31.03.2008"));
    screen->cmdStart()->click();
    QApplication::processEvents();
    ASSERT_EQ(handed.size(), 1u);
    const QStringList lines = handed.front().pages[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[3], QStringLiteral("       НАРЕДИТЕЛ: Алфа ООД  ") + kAccountA);
    // "Гама" is missing from the whole page, not just the heading, so the payments are also
    // filtered by the pick and not by the typed text.
    EXPECT_EQ(lines.filter(QStringLiteral("Гама")).size(), 0);
}

// Uses a table, a heading and a signature of its own. The scope is the payee (mode2), so the
// heading names the payee and the payment line names the orderer, the reverse of the mode3 report.
TEST_F(FrmTnSpravkiTest, TheFourPaymentOrderIsAReportOfItsOwnWithItsOwnSignature) {
    core::ParamRecord.podpis9 = QStringLiteral("Четвърти подпис");
    documents::PlnB4Document d;
    d.Kod = 1;
    d.pDate = QStringLiteral("05 март 2008 г.");
    d.Poluchatel = QStringLiteral("НАП");
    d.IBANp = kAccountB;
    d.nareditel = QStringLiteral("Алфа ООД");
    d.IBANn = kAccountA;
    d.suma = Currency::fromUnits(40);
    documents::PlnB4Documents().writeSpr(d);
    screen->Option(ReportKind::PlnB4)->click();
    screen->mode2()->click();
    pickLine(screen->Poluchatel(), 0);
    // An emptied start leaves that end of the period open, while Date2 keeps the clock's date. The
    // heading then has two spaces between "от" and "до", where the date would stand.
    screen->Date1()->clear();
    screen->cmdStart()->click();
    ASSERT_EQ(handed.size(), 1u);
    const QStringList lines = handed.front().pages[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(
        lines[2],
        QStringLiteral("       СПРАВКА (Преводно Нареждане4 от/към Бюджета) от  до 07.04.2009"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("       ПОЛУЧАТЕЛ: НАП  ") + kAccountB));
    // Dated before the period's end, with an open start: listed.
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("          1 : 05.03.2008 : Алфа ООД")));
    EXPECT_EQ(lines.last(), QStringLiteral("       ") +
                                QStringLiteral("Четвърти подпис").leftJustified(85, QChar(u' ')));
}

// The pick is made while the table still exists, because the list is filled from it. The table is
// dropped just before Start, so the failure falls in building the report.
TEST_F(FrmTnSpravkiTest, ACopiesTableThatCannotBeReadIsToldOnceAndNothingIsShown) {
    writePln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    screen->Option(ReportKind::Pln)->click();
    screen->mode3()->click();
    pickLine(screen->nareditel(), 0);
    core::mainDatabase().connection().exec(QStringLiteral("DROP TABLE PlnTable"));
    // Drops earlier messages so that the count below belongs to Start alone.
    door.clear();
    screen->cmdStart()->click();
    QApplication::processEvents();
    EXPECT_TRUE(handed.empty());
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("PlnTable")))
        << door.texts().front().toStdString();
    // The screen stays for another try.
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());
    // The progress bar is back at 0, ready for another Start.
    EXPECT_EQ(screen->ProgressBar1()->value(), 0);
}

// Built without a callback, the screen opens its own viewer. No copies are written, so this also
// shows that a report without payments is still displayed.
TEST_F(FrmTnSpravkiTest, WithoutATestsHandOverTheReportOpensInTheViewer) {
    auto* real = new frmTnSpravki();
    real->setAttribute(Qt::WA_DeleteOnClose);
    real->show();
    real->cmdStart()->click();
    QApplication::processEvents();
    frmShowSpravki* viewer = nullptr;
    // The test gets no pointer to the viewer, so it is looked for among the application's
    // top-level windows by type and visibility.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* v = dynamic_cast<frmShowSpravki*>(w); v != nullptr && v->isVisible()) {
            viewer = v;
        }
    }
    ASSERT_NE(viewer, nullptr);
    // No kind or date was chosen, so the heading shows the defaults: the first kind and the
    // clock's date at both ends.
    EXPECT_TRUE(viewer->Text()->toPlainText().contains(
        QStringLiteral("СПРАВКА (Преводно Нареждане от/към Бюджета) от 07.04.2009 до 07.04.2009")));
    viewer->close();
}

// The scope stays at mode1 and no party is picked, so the stored payment is not listed even though
// the period is open at both ends.
TEST_F(FrmTnSpravkiTest, EmptyPeriodBoxesMakeAGeneralReportAndNoPickListsNothing) {
    writePln(1, QStringLiteral("05 март 2008 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    screen->Option(ReportKind::Pln)->click();
    screen->Date1()->clear();
    screen->Date2()->clear();
    // An empty box reads as the zero date, the value that stands for an open end. With both ends
    // open the heading says "обща" in place of dates.
    EXPECT_TRUE(storage::isZeroDate(screen->choice().from));
    EXPECT_TRUE(storage::isZeroDate(screen->choice().to));
    screen->cmdStart()->click();
    ASSERT_EQ(handed.size(), 1u);
    const QStringList lines = handed.front().pages[0].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Кредитен Превод) обща")));
    EXPECT_EQ(lines.size(), 11); // heading, closing rule, total, empty line, signature
}

TEST_F(FrmTnSpravkiTest, PeriodBoxesReadDatesTypedAsBareDigits) {
    // Eight digits are day, month and four-digit year; with six, the year 26 becomes 2026.
    // 31022008 names 31 February and 0112202 has seven digits, so both read as the zero date.
    const struct {
        QString typed;
        QDate read;
    } cases[] = {
        {QStringLiteral("01122026"), QDate(2026, 12, 1)},
        {QStringLiteral("011226"), QDate(2026, 12, 1)},
        {QStringLiteral("1.12.2026"), QDate(2026, 12, 1)},
        {QStringLiteral("1 декември 2026"), QDate(2026, 12, 1)},
        {QStringLiteral("31022008"), storage::zeroDate()},
        {QStringLiteral("0112202"), storage::zeroDate()},
    };
    for (const auto& c : cases) {
        test::retype(screen->Date1(), c.typed);
        test::retype(screen->Date2(), c.typed);
        EXPECT_EQ(screen->choice().from, c.read) << c.typed.toStdString();
        EXPECT_EQ(screen->choice().to, c.read) << c.typed.toStdString();
    }
    // The payments are one day apart and both boxes are set to 1 December, in the two digit forms.
    // The first must be listed and the second not, so the end date is included and the next day is
    // not.
    writePln(1, QStringLiteral("01 декември 2026 г."), QStringLiteral("Алфа ООД"), kAccountA, 10);
    writePln(2, QStringLiteral("02 декември 2026 г."), QStringLiteral("Алфа ООД"), kAccountA, 20);
    screen->Option(ReportKind::Pln)->click();
    screen->mode3()->click();
    pickLine(screen->nareditel(), 0);
    test::retype(screen->Date1(), QStringLiteral("01122026"));
    test::retype(screen->Date2(), QStringLiteral("011226"));
    screen->cmdStart()->click();
    QApplication::processEvents();
    ASSERT_EQ(handed.size(), 1u);
    const QStringList lines = handed.front().pages[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.filter(QStringLiteral(" : 01.12.2026 : ")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral(" : 02.12.2026 : ")).size(), 0);
    // The heading quotes the dates read, not the digits typed.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" от 01.12.2026 до 01.12.2026")))
        << lines[2].toStdString();
}

// `choice()` gives the zero date both for an empty box and for text that is no date. Start must
// tell them apart: an empty box means an open end, while unreadable text stops the report.
TEST_F(FrmTnSpravkiTest, ABoundThatIsNoDateStopsStartAndAnEmptiedOneLeavesItsEndOpen) {
    screen->Option(ReportKind::Pln)->click();
    // The third value has the right number of digits but names the year 226, and it is refused
    // like the impossible 31 February.
    const struct {
        QLineEdit* box;
        const char* caption;
        QString typed;
    } cases[] = {
        {screen->Date1(), "От дата", QStringLiteral("31.02.2008")},
        {screen->Date2(), "До дата", QStringLiteral("31.02.2008")},
        {screen->Date1(), "От дата", QStringLiteral("01120226")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        door.clear();
        // Both boxes get valid dates at the start of each round, so the one retyped afterwards is
        // the only wrong bound and the message can name just that box.
        test::retype(screen->Date1(), QStringLiteral("01.11.2026"));
        test::retype(screen->Date2(), QStringLiteral("31.12.2026"));
        test::retype(c.box, c.typed);
        QTest::mouseClick(screen->cmdStart(), Qt::LeftButton);
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Полето „") + QString::fromUtf8(c.caption) +
                              QStringLiteral("“ съдържа „") + c.typed +
                              QStringLiteral("“, което не е дата.\r\nВъведете "
                                             "датата във вида дд.мм.гггг.")});
        // The focus goes to the box at fault, so the user can correct it at once.
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        // Nothing empties `handed` between rounds, so this covers the earlier rounds too.
        EXPECT_TRUE(handed.empty());
        ASSERT_TRUE(screen);
    }
    door.clear();
    // Now the start is emptied, not mistyped. Start must run without a message and leave the start
    // open in the heading.
    test::retype(screen->Date1(), QString());
    QTest::keyClick(screen->Date1(), Qt::Key_Delete);
    test::retype(screen->Date2(), QStringLiteral("311226"));
    QTest::mouseClick(screen->cmdStart(), Qt::LeftButton);
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    ASSERT_EQ(handed.size(), 1u);
    const QStringList lines = handed.front().pages[0].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" от  до 31.12.2026"))) << lines[2].toStdString();
}

TEST_F(FrmTnSpravkiTest, TheCalendarKeysFillTheirBox) {
    // The scripted date dialog sets the date and returns true, as if the user had accepted it. The
    // lambda replaced below returns false, as if the user had cancelled.
    dialogs.runDate = [](QDate& date) {
        date = QDate(2008, 2, 9);
        return true;
    };
    screen->cmdDat2()->click();
    EXPECT_EQ(screen->Date2()->text(), QStringLiteral("09.02.2008"));
    EXPECT_EQ(screen->choice().to, QDate(2008, 2, 9));
    dialogs.runDate = [](QDate&) { return false; };
    screen->cmdDat1()->click();
    // A cancelled dialog leaves the box as it was, here still the clock's date.
    EXPECT_EQ(screen->Date1()->text(), QStringLiteral("07.04.2009"));
}

TEST_F(FrmTnSpravkiTest, NoCaptionIsClippedInTheProgramsFontsAndEscCloses) {
    // The substitutions are installed before a new screen is built, so its layout is made with the
    // program's fonts. The fixture's screen was built earlier and is closed.
    ui::installFontSubstitutions();
    screen->close();
    screen = new frmTnSpravki([](const Report&) {});
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    QApplication::processEvents();
    // Compared as text rather than by count, so a failure prints the captions that are clipped.
    EXPECT_EQ(test::clippedCaptions(*screen).join(u'\n').toStdString(), "");
    // The focus is in an editable list whose popup is closed. Esc must pass through it and close
    // the screen.
    screen->nareditel()->setFocus();
    QTest::keyClick(screen->nareditel(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}

// The screen as it asks for the report of the viewer's picture: the firm's payments of
// March 2008, the firm picked as the orderer.
TEST_F(FrmTnSpravkiTest, Screenshot) {
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    screen->close();
    // The report callback is empty because Start is never pressed here; the picture is of the
    // screen alone.
    screen = new frmTnSpravki([](const Report&) {});
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    test::WriteMarchPayments(70);
    screen->Option(ReportKind::Pln)->click();
    screen->mode3()->click();
    screen->Date1()->setText(QStringLiteral("01.03.2008"));
    screen->Date2()->setText(QStringLiteral("31.03.2008"));
    // Picked after the payments are written and the kind is set, since the list is read from that
    // kind's copies.
    pickLine(screen->nareditel(), 0);
    const ReportChoice choice = screen->choice();
    // Stops the test if no orderer was picked, because the lines below dereference it.
    ASSERT_TRUE(choice.orderer);
    EXPECT_EQ(choice.orderer->name, test::kPayingFirm);
    EXPECT_EQ(choice.orderer->key, test::kPayingFirmAccount);
    test::saveScreenshot(*screen, QStringLiteral("frmTnSpravki"));
}

} // namespace
} // namespace tandril::reports
