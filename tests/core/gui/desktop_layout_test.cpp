// Every window of the menu, every companion window and every common dialog, as drawn at the
// scale the application runs at: no caption on a line or on another caption or widget, no key
// narrower than its text, no two keys or boxes over each other, no key reaching its window's
// edge, every entry box seen where it is, every several-line box and the cash reports' result
// texts framed on every side, every title whole under the window manager.
#include "app/kinds.h"
#include "core/dialogs/frm_about.h"
#include "core/dialogs/frm_calendar.h"
#include "core/dialogs/frm_get_print.h"
#include "core/dialogs/frm_help.h"
#include "core/dialogs/frm_input.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/frm_search.h"
#include "core/gui/main_window.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"
#include "core/startup.h"
#include "documents/common/gui/entry_screen.h"
#include "platform/gui/fonts.h"
#include "support/gui/captions.h"
#include "support/gui/drawn_layout.h"
#include "support/gui/every_window.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::core {
namespace {

class DesktopLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ui::installFontSubstitutions();
        RegisterKinds();
        StartUp(m_folder.path());
        m_main = std::make_unique<Tandril>();
        m_main->endProgram = [] {};
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }

    using Check = std::function<QStringList(QWidget&)>;

    // What `check` finds wrong with the window as it is drawn now, one line each, named by
    // `what` and the scale it was drawn at.
    static QStringList faults(const Check& check, QWidget& w, const QString& what) {
        QStringList found = check(w);
        for (QString& line : found) {
            line = QStringLiteral("%1 at %2: %3").arg(what).arg(w.devicePixelRatioF()).arg(line);
        }
        return found;
    }
    static QStringList shownFaults(const Check& check, QWidget& w, const QString& what) {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) {
            return {what + QStringLiteral(": not shown")};
        }
        return faults(check, w, what);
    }
    // The faults of a new dialog of type D, shown.
    template <class D> static QStringList dialogFaults(const Check& check, const char* what) {
        D w;
        return shownFaults(check, w, QString::fromLatin1(what));
    }
    // The faults of the main window, of every window of its menu and of their
    // companion windows.
    QStringList everyWindowsFaults(const Check& check);
    // The faults of the common dialogs, the save choice with five-digit numbers.
    static QStringList commonDialogsFaults(const Check& check);
    static QList<QWidget*> newWindows(const QList<QWidget*>& before) {
        QApplication::processEvents();
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !before.contains(w) &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
                out << w;
            }
        }
        return out;
    }

    test::TempProgramFolder m_folder;
    test::ScriptedDoor m_door;
    std::unique_ptr<Tandril> m_main;
};

QStringList DesktopLayout::everyWindowsFaults(const Check& check) {
    QStringList found = faults(check, *m_main, QStringLiteral("main window"));
    for (const QString& item : test::windowMenuItems()) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        m_main->menuItem(item)->trigger();
        const QList<QWidget*> opened = newWindows(before);
        if (opened.isEmpty()) {
            found << item + QStringLiteral(": no window opened");
        }
        for (QWidget* w : opened) {
            if (!QTest::qWaitForWindowExposed(w)) {
                found << item + QStringLiteral(": not shown");
                continue;
            }
            found << faults(check, *w, item + u' ' + w->objectName());
            auto* screen = qobject_cast<documents::EntryScreen*>(w);
            for (int i = 0; screen != nullptr && screen->companionKey(i) != nullptr; ++i) {
                const QList<QWidget*> shown = QApplication::topLevelWidgets();
                QTest::mouseClick(screen->companionKey(i), Qt::LeftButton);
                for (QWidget* companion : newWindows(shown)) {
                    if (QTest::qWaitForWindowExposed(companion)) {
                        found << faults(check, *companion, item + u' ' + companion->objectName());
                    }
                    companion->close();
                }
            }
        }
        for (QWidget* w : opened) {
            w->close();
        }
        QApplication::processEvents();
    }
    return found;
}

QStringList DesktopLayout::commonDialogsFaults(const Check& check) {
    QStringList found;
    for (const auto& [what, prepare] : test::saveChoiceUses()) {
        frmSave w;
        prepare(w);
        found << shownFaults(check, w, QString::fromLatin1(what));
    }
    found << dialogFaults<frmCalendar>(check, "date picker")
          << dialogFaults<frmSearch>(check, "search") << dialogFaults<frmInput>(check, "input")
          << dialogFaults<frmGetPrint>(check, "print choice")
          << dialogFaults<frmAbout>(check, "about") << dialogFaults<frmHelp>(check, "help");
    return found;
}

// Checked on every desktop, at scale 1.25 too (Xft.dpi 120), in windows opened again, and in a
// window taller than its screen scrolled down step by step with its bar's arrow (the
// foreign-currency order on a small screen at 1.25).
TEST_F(DesktopLayout, EverySeveralLineBoxShowsItsFrameOnEverySide) {
    const Check framed = [](QWidget& w) {
        QStringList found = test::unframedSeveralLineBoxes(w);
        auto* bar = w.findChild<QScrollBar*>(QStringLiteral("windowScrollBar"));
        if (bar == nullptr || !bar->isVisible()) {
            return found;
        }
        const QPoint down(bar->width() / 2, bar->height() - bar->width() / 2);
        const QPoint up(bar->width() / 2, bar->width() / 2);
        for (int click = 0; click < 50 && bar->value() < bar->maximum(); ++click) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, down);
            for (const QString& line : test::unframedSeveralLineBoxes(w)) {
                found << QStringLiteral("scrolled to %1: %2").arg(bar->value()).arg(line);
            }
        }
        for (int click = 0; click < 50 && bar->value() > 0; ++click) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, up);
        }
        return found;
    };
    QStringList found;
    for (int opening = 0; opening < 2; ++opening) {
        found << everyWindowsFaults(framed);
    }
    EXPECT_EQ(found.join(u'\n').toStdString(), "");
}

// The texts the cash reports show once started: the turnover over the period boxes (the cash
// book's turnover key) and the journal in the report viewer (the journal's period dialog).
TEST_F(DesktopLayout, EveryResultTextShowsItsFrameOnEverySide) {
    QStringList found;
    auto clickOpens = [](QAbstractButton* key) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QTest::mouseClick(key, Qt::LeftButton);
        const QList<QWidget*> opened = newWindows(before);
        return opened.isEmpty() ? nullptr : opened.front();
    };
    auto startShows = [&](QWidget* period) {
        auto* start = period->findChild<QPushButton*>(QStringLiteral("cmdStart"));
        EXPECT_NE(start, nullptr);
        return start == nullptr ? nullptr : clickOpens(start);
    };

    auto menuOpens = [this](const char* item) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        m_main->menuItem(QString::fromLatin1(item))->trigger();
        const QList<QWidget*> opened = newWindows(before);
        return opened.size() == 1 && QTest::qWaitForWindowExposed(opened.front()) ? opened.front()
                                                                                  : nullptr;
    };

    QWidget* book = menuOpens("mnuKasaTable");
    ASSERT_NE(book, nullptr);
    auto* turnoverKey = book->findChild<QAbstractButton*>(QStringLiteral("cmdOborot"));
    ASSERT_NE(turnoverKey, nullptr);
    QWidget* turnover = clickOpens(turnoverKey);
    ASSERT_NE(turnover, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(turnover));
    EXPECT_EQ(startShows(turnover), nullptr);
    auto* text = turnover->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    found << faults(test::unframedSeveralLineBoxes, *turnover, QStringLiteral("turnover"));
    turnover->close();
    book->close();
    QApplication::processEvents();

    // The period dialog goes as the viewer comes.
    QWidget* journal = menuOpens("mnuDnevnik");
    ASSERT_NE(journal, nullptr);
    QWidget* viewer = startShows(journal);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    found << faults(test::unframedSeveralLineBoxes, *viewer, QStringLiteral("journal"));
    viewer->close();
    QApplication::processEvents();
    EXPECT_EQ(found.join(u'\n').toStdString(), "");
}

TEST_F(DesktopLayout, EveryEntryBoxShowsWhereItIs) {
    const QStringList found = everyWindowsFaults(test::unseenBoxes);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(DesktopLayout, NoKeyIsNarrowerThanItsTextOrLiesOverAnother) {
    const QStringList found = everyWindowsFaults(test::keysTooNarrowOrOverlapping) +
                              commonDialogsFaults(test::keysTooNarrowOrOverlapping);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(DesktopLayout, NoKeyReachesItsWindowsEdge) {
    const QStringList found =
        everyWindowsFaults(test::keysPastTheEdge) + commonDialogsFaults(test::keysPastTheEdge);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(DesktopLayout, NoBoxOrKeyLiesOverALineOrCaption) {
    const QStringList found =
        everyWindowsFaults(test::boxesOverLines) + commonDialogsFaults(test::boxesOverLines);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(DesktopLayout, EveryTitleIsWholeUnderTheWindowManager) {
    const Check title = [](QWidget& w) {
        // The title's room is the frame the window manager draws: measured once it is there.
        if (!test::waitFramed(&w)) {
            return QStringList{w.objectName() + QStringLiteral(": not framed")};
        }
        return test::cutTitle(w);
    };
    const QStringList found = everyWindowsFaults(title) + commonDialogsFaults(title);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(DesktopLayout, NoCaptionStandsOnALineAnotherCaptionOrAWidget) {
    const Check captions = [](QWidget& w) {
        // The window's title is the window system's: its width is measured elsewhere.
        QStringList clipped = test::clippedCaptions(w);
        clipped.removeIf([](const QString& line) { return line.contains(u"title needs"); });
        return clipped + test::captionsOnLines(w);
    };
    const QStringList found = everyWindowsFaults(captions) + commonDialogsFaults(captions);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

} // namespace
} // namespace tandril::core
