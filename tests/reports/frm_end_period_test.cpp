// The period-closing window under the offscreen platform: the ticks of the kinds in the
// screen's order, "Всички" and "Отменя", the calendar key that fills the date box, Start with a
// typed cutoff (OK and Cancel at the question), Esc, and its screenshot; on a desktop, where
// the keys go after the date's message and after the closing's own, and how the closing's
// message breaks the paths of its backups into lines.
#include "support/fixed_clock.h"
#include "support/gui/all_handled.h"
#include "support/gui/captions.h"
#include "support/gui/drawn_texts.h"
#include "support/gui/program_boxes.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_manager_ping.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/startup.h"
#include "documents/budget_payment/bpln_record.h"
#include "platform/files.h"
#include "platform/gui/long_run.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/unbroken_names.h"
#include "platform/ui/message_door.h"
#include "reports/frm_end_period.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::reports {
namespace {

using documents::BPlnDocument;
using documents::BPlnDocuments;

const QStringList kTags = {"PlnB", "PlnB4", "BPln", "Pln", "Isk", "Vnos", "Raz", "PKO", "RKO"};

class FrmEndPeriodTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        core::CalendarDate = QDate(2009, 1, 15);
        for (const auto& [kod, date] :
             {std::pair{1, QDate(2008, 12, 31)}, std::pair{2, QDate(2009, 1, 1)}}) {
            BPlnDocument d;
            d.Kod = kod;
            d.pDate = date;
            BPlnDocuments().writeSpr(d);
        }
        open();
    }
    void TearDown() override {
        if (window) {
            window->close();
        }
        QApplication::processEvents();
    }
    void open() {
        window = new frmEndPeriod();
        ASSERT_TRUE(test::showActive(window));
    }
    std::vector<bool> ticks() const {
        std::vector<bool> out;
        for (const QString& tag : kTags) {
            out.push_back(window->check(tag)->isChecked());
        }
        return out;
    }
    static std::int64_t bplnCount() { return BPlnDocuments().reports().count(); }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    test::FixedClock clock{QDateTime(QDate(2009, 1, 15), QTime(9, 30))};
    QPointer<frmEndPeriod> window;
};

TEST_F(FrmEndPeriodTest, OpensEmptyOnTheDateBoxWithTheKindsInTheScreensOrder) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Приключва  период"));
    EXPECT_TRUE(window->Date1()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), window->Date1());
    int top = -1;
    for (const QString& tag : kTags) {
        QCheckBox* tick = window->check(tag);
        ASSERT_NE(tick, nullptr) << tag.toStdString();
        EXPECT_GT(tick->y(), top);
        top = tick->y();
    }
    EXPECT_EQ(window->check(QStringLiteral("PlnB4"))->text(),
              QStringLiteral("Преводно Нареждане4 от/към Бюджета"));
    EXPECT_EQ(window->check(QStringLiteral("PlnM")), nullptr);
    EXPECT_EQ(ticks(), std::vector<bool>(9, false));
    window->cmdTotal()->click();
    EXPECT_EQ(ticks(), std::vector<bool>(9, true));
    window->cmdClear()->click();
    EXPECT_EQ(ticks(), std::vector<bool>(9, false));
    EXPECT_EQ(window->cmdTotal()->toolTip(), QStringLiteral("Маркира всички документи"));
}

TEST_F(FrmEndPeriodTest, TheCalendarKeyFillsTheBoxAndGivesItTheFocus) {
    QDate offered;
    dialogs.runDate = [&](QDate& date) {
        offered = date;
        date = QDate(2008, 12, 31);
        return true;
    };
    window->cmdStart()->setFocus();
    window->cmdDat1()->click();
    EXPECT_EQ(offered, QDate(2009, 1, 15));
    EXPECT_EQ(window->Date1()->text(), QStringLiteral("31.12.2008"));
    EXPECT_EQ(QApplication::focusWidget(), window->Date1());

    dialogs.runDate = [](QDate&) { return false; };
    window->cmdExit()->setFocus();
    window->cmdDat1()->click();
    EXPECT_EQ(window->Date1()->text(), QStringLiteral("31.12.2008"));
    EXPECT_EQ(QApplication::focusWidget(), window->Date1());
}

TEST_F(FrmEndPeriodTest, StartClosesTheTickedKindsUpToTheTypedDate) {
    test::retype(window->Date1(), QStringLiteral("31.12.2008"));
    window->check(QStringLiteral("BPln"))->setChecked(true);
    door.answer({ui::Answer::Cancel});
    window->cmdStart()->click();
    EXPECT_EQ(bplnCount(), 2);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.texts()[0].contains(QStringLiteral("31.12.2008")));
    EXPECT_TRUE(door.texts()[0].contains(QStringLiteral("Бюджетно Платежно Нареждане")));
    EXPECT_FALSE(door.texts()[0].contains(QStringLiteral("Вносна Бележка")));

    door.clear();
    door.answer({ui::Answer::Ok});
    window->cmdStart()->click();
    EXPECT_EQ(bplnCount(), 1);
    EXPECT_EQ(door.messages().size(), 2u);
    // The window stays open for another closing.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FrmEndPeriodTest, ACutoffTypedAsBareDigitsIsRead) {
    const struct {
        QString typed;
        QString named; // as the question names the cutoff
        std::int64_t left;
    } cases[] = {
        {QStringLiteral("311208"), QStringLiteral("31.12.2008"), 1},
        {QStringLiteral("01122026"), QStringLiteral("01.12.2026"), 0},
    };
    window->check(QStringLiteral("BPln"))->setChecked(true);
    for (const auto& c : cases) {
        door.clear();
        door.answer({ui::Answer::Ok});
        test::retype(window->Date1(), c.typed);
        window->cmdStart()->click();
        ASSERT_FALSE(door.texts().isEmpty()) << c.typed.toStdString();
        EXPECT_TRUE(door.texts()[0].contains(c.named)) << door.texts()[0].toStdString();
        EXPECT_EQ(bplnCount(), c.left) << c.typed.toStdString();
    }
}

TEST_F(FrmEndPeriodTest, ACutoffThatIsNoDateStopsStartAndOnlyAnEmptiedBoxAsksForTheUndated) {
    window->check(QStringLiteral("BPln"))->setChecked(true);
    for (const QString& typed : {QStringLiteral("31.02.2008"), QStringLiteral("01120226")}) {
        door.clear();
        test::retype(window->Date1(), typed);
        QTest::mouseClick(window->cmdStart(), Qt::LeftButton);
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Полето „Изчиства документи до дата“ съдържа „") +
                              typed +
                              QStringLiteral("“, което не е дата.\r\nВъведете датата във вида "
                                             "дд.мм.гггг.")});
        EXPECT_EQ(QApplication::focusWidget(), window->Date1());
        EXPECT_EQ(bplnCount(), 2);
    }
    door.clear();
    door.answer({ui::Answer::Cancel});
    test::retype(window->Date1(), QString());
    QTest::keyClick(window->Date1(), Qt::Key_Delete);
    QTest::mouseClick(window->cmdStart(), Qt::LeftButton);
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts()[0].startsWith(QStringLiteral("Не е посочена дата")))
        << door.texts()[0].toStdString();
    EXPECT_EQ(bplnCount(), 2);
}

TEST_F(FrmEndPeriodTest, EnterInTheDateBoxPressesNoKeyAndEscCloses) {
    test::retype(window->Date1(), QStringLiteral("31.12.2008"));
    window->check(QStringLiteral("BPln"))->setChecked(true);
    QTest::keyClick(window->Date1(), Qt::Key_Return);
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(bplnCount(), 2);
    QTest::keyClick(window->check(QStringLiteral("BPln")), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(FrmEndPeriodTest, NoCaptionIsClipped) {
    test::reopenInProgramFonts(window, [] { return new frmEndPeriod(); });
    EXPECT_EQ(test::clippedCaptions(*window).join(u'\n').toStdString(), "");
}

TEST_F(FrmEndPeriodTest, Screenshot) {
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    test::reopenInProgramFonts(window, [] { return new frmEndPeriod(); });
    window->Date1()->setText(QStringLiteral("31.12.2008"));
    for (const char* tag : {"BPln", "Pln", "Vnos"}) {
        window->check(QString::fromLatin1(tag))->setChecked(true);
    }
    test::saveWindow(*window, "frmEndPeriod.png");
}

// Only the date's own message is about the date box: after it the box has the keys with its
// text selected. The closing's question and counts are not: answered, they leave the keys on
// Start, where the user left them, and the date's text as it stood.
using DesktopEndPeriodKeys = FrmEndPeriodTest;

TEST_F(DesktopEndPeriodKeys, OnlyTheDatesOwnMessageGivesTheDateBoxTheKeys) {
    window->check(QStringLiteral("BPln"))->setChecked(true);
    const auto start = [this] {
        QTest::mouseClick(window->cmdStart(), Qt::LeftButton);
        // Whatever would give the keys back after a box has landed.
        ASSERT_TRUE(test::waitAllHandled());
    };
    {
        test::ProgramBoxes boxes(door);
        test::retype(window->Date1(), QStringLiteral("31.02.2008"));
        start();
        EXPECT_EQ(boxes.told().size(), 1);
        EXPECT_TRUE(test::waitKeysIn(window->Date1(), QStringLiteral("31.02.2008")))
            << test::keysHolder();
    }
    EXPECT_EQ(bplnCount(), 2);

    const QString cutoff = QStringLiteral("31.12.2008");
    test::retype(window->Date1(), cutoff);
    const struct {
        const char* what;
        QMessageBox::StandardButton answer;
        int told; // the question, then what the closing did
        std::int64_t left;
    } cases[] = {
        {"question cancelled", QMessageBox::Cancel, 1, 2},
        {"closing done", QMessageBox::Ok, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramBoxes boxes(door);
        boxes.press({c.answer});
        start();
        EXPECT_GE(boxes.told().size(), c.told) << boxes.told().join(u'|').toStdString();
        EXPECT_EQ(bplnCount(), c.left);
        EXPECT_EQ(window->focusWidget(), window->cmdStart()) << test::keysHolder();
        // A window manager hands the window back its activation (the offscreen platform has
        // none to do it).
        if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << test::keysHolder();
            EXPECT_EQ(QApplication::focusWidget(), window->cmdStart()) << test::keysHolder();
        }
        EXPECT_EQ(window->Date1()->text(), cutoff);
        EXPECT_TRUE(window->Date1()->selectedText().isEmpty());
    }
}

// The closing tells where its backups are, by their paths, in a box as wide as the desktop lets
// it be: however the box breaks those lines, each name of a path (a folder's, a backup's such as
// "Tandril.20090115-093000.BAK") stands whole on one line.
using DesktopEndPeriodMessage = FrmEndPeriodTest;

TEST_F(DesktopEndPeriodMessage, EveryNameOfTheBackupsPathsStandsWholeOnALine) {
    // Names a line could break inside: after a dot, a hyphen, before digits.
    test::TempProgramFolder deep(QStringLiteral("счетоводство-на-фирмата.2008/платежни.документи-"
                                                "2009/архив.на.годината-2008.12"));
    core::CreateMainDatabase();
    BPlnDocument d;
    d.Kod = 1;
    d.pDate = QDate(2008, 12, 31);
    BPlnDocuments().writeSpr(d);
    test::retype(window->Date1(), QStringLiteral("31.12.2008"));
    window->check(QStringLiteral("BPln"))->setChecked(true);

    ui::installQtDoor();
    ui::setDoor(nullptr);
    QString told;
    // The lines the box shows, as it draws them.
    QStringList lines;
    test::whenBoxSays(QStringLiteral("се изтриват"), [&](QMessageBox& question) {
        test::whenBoxSays(QStringLiteral("архивно копие"), [&](QMessageBox& box) {
            EXPECT_TRUE(test::waitFramed(&box));
            QApplication::processEvents();
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            told = ui::withoutJoiners(box.text());
            double lineAt = -1;
            for (const test::DrawnText& run : test::drawnTexts(*label)) {
                if (lines.isEmpty() || qAbs(run.rect.center().y() - lineAt) > 1) {
                    lines << QString();
                    lineAt = run.rect.center().y();
                }
                lines.last() += ui::withoutJoiners(run.text);
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        test::clickKey(question, QStringLiteral("OK"));
    });
    QTest::mouseClick(window->cmdStart(), Qt::LeftButton);
    ui::setDoor(&door);
    ui::setProgramDoor(nullptr);
    EXPECT_EQ(bplnCount(), 0);

    QStringList names;
    for (const QString& word : told.split(QRegularExpression(QStringLiteral("\\s+")))) {
        if (word.startsWith(QChar(u'/'))) {
            names << word.split(QChar(u'/'), Qt::SkipEmptyParts);
        }
    }
    ASSERT_TRUE(names.contains(QStringLiteral("Tandril.20090115-093000.BAK")))
        << told.toStdString();
    // The paths are longer than a line of the box: they are broken somewhere.
    ASSERT_GT(lines.size(), told.count(QChar(u'\n')) + 1) << lines.join(u'|').toStdString();
    for (const QString& name : names) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& line) { return line.contains(name); }))
            << name.toStdString() << " in\n"
            << lines.join(u'\n').toStdString();
    }
}

// A closing that takes a while (its backups, its kinds, the compaction of the reports file)
// answers the window manager's ping between its steps, before it ends: the ping is sent as the
// backups are made and answered before the closing compacts a file again. A call the program put
// off before Start runs only after the closing.
TEST_F(DesktopEndPeriodMessage, AClosingAnswersTheWindowManagersPingBetweenItsSteps) {
    test::retype(window->Date1(), QStringLiteral("31.12.2008"));
    window->check(QStringLiteral("BPln"))->setChecked(true);
    const bool onX = QGuiApplication::platformName() == QStringLiteral("xcb");
    bool closingDone = false;
    bool putOffRan = false;
    bool ranAfterClosing = false;
    ui::putOff(*window, [&] {
        putOffRan = true;
        ranAfterClosing = closingDone;
    });
    std::unique_ptr<test::WindowManagerPing> ping;
    int compactions = 0;
    int answeredAt = 0; // the compaction before which the answer had come
    files::setStepHook([&](const QString& step) {
        if (!step.startsWith(QStringLiteral("compact "))) {
            return true;
        }
        ++compactions;
        if (!onX || answeredAt != 0) {
            return true;
        }
        if (!ping) {
            ping = std::make_unique<test::WindowManagerPing>(*window);
            return true;
        }
        // Taken between the steps, the ping is answered; the answer takes its way through the
        // server, as slow as a busy one is, and is waited for here with nothing of the program's
        // run meanwhile. A ping not taken yet is looked at again at the next compaction.
        if (ping->taken() && ping->waitAnswered(60000)) {
            answeredAt = compactions;
        }
        return true;
    });
    ui::installQtDoor();
    ui::setDoor(nullptr);
    test::whenBoxSays(QStringLiteral("се изтриват"), [&](QMessageBox& question) {
        test::whenBoxSays(QStringLiteral("архивно копие"),
                          [&](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        test::clickKey(question, QStringLiteral("OK"));
    });
    QTest::mouseClick(window->cmdStart(), Qt::LeftButton);
    closingDone = true;
    files::setStepHook({});
    ui::setDoor(&door);
    ui::setProgramDoor(nullptr);
    EXPECT_EQ(bplnCount(), 1);
    EXPECT_GE(compactions, 2);
    if (onX) {
        ASSERT_TRUE(ping && ping->sent()) << "no ping was sent while the closing ran";
        EXPECT_NE(answeredAt, 0) << "the ping was not answered between the closing's steps"
                                 << (ping->taken() ? " (taken, its answer did not come)" : "");
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return putOffRan; }));
    EXPECT_TRUE(ranAfterClosing);
}

} // namespace
} // namespace tandril::reports
