/*
 * Opens the help window and the about box the way the program does and checks their text, size,
 * position and closing. A closed window is destroyed by a deferred delete, so each is held in a
 * QPointer, which turns null with the object, and the pending deletes are delivered by hand before
 * it is read. Expected sizes are outer ones: the widget's own size plus a fixed allowance for
 * border and caption.
 */
#include "core/dialogs/frm_about.h"
#include "core/dialogs/frm_help.h"
#include "core/dialogs/help_text.h"
#include "core/gui/single_windows.h"
#include "platform/gui/units.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

TEST(HelpText, ThirteenParagraphsEachOpeningWithFiveBlanks) {
    const QStringList& paragraphs = HelpParagraphs();
    ASSERT_EQ(paragraphs.size(), 13);
    for (const QString& p : paragraphs) {
        // The look at index 5 makes it exactly five blanks, not at least five; it is reached only
        // when the prefix matched.
        EXPECT_TRUE(p.startsWith(QStringLiteral("     ")) && p.at(5) != QChar(u' '));
    }
    // Thirteen paragraphs with one break between neighbours give 12; a break inside a paragraph or
    // after the last would raise the count.
    EXPECT_EQ(HelpText().count(QStringLiteral("\r\n")), 12);
    EXPECT_FALSE(HelpText().endsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(paragraphs[11].contains(QStringLiteral("'Помощ'.  След")));
}

TEST(HelpWindow, EscapeAndAClickIntoTheTextCloseIt) {
    for (bool byClick : {false, true}) {
        QPointer<frmHelp> help = ShowHelp();
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Помощна информация"));
        if (byClick) {
            QTest::mouseClick(help->txtHelp()->viewport(), Qt::LeftButton);
        } else {
            QTest::keyClick(help->txtHelp(), Qt::Key_Escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(help.isNull()) << (byClick ? "click" : "Esc");
        // Closing must also free the name, so that the second pass starts with no help window
        // open.
        EXPECT_EQ(OpenSingle(QStringLiteral("frmHelp")), nullptr);
    }
}

TEST(HelpWindow, TheTextBoxFollowsTheWindowsSize) {
    QPointer<frmHelp> help = ShowHelp();
    const QSize outer = help->size() + QSize(ui::kFramePixelsWide, ui::kFramePixelsHigh);
    EXPECT_EQ(outer, ui::twipsSize(10000, 6000));
    for (const QSize size : {QSize(500, 300), QSize(800, 450)}) {
        help->resize(size);
        const QSize frame = size + QSize(ui::kFramePixelsWide, ui::kFramePixelsHigh);
        EXPECT_EQ(help->txtHelp()->size(), frame - ui::twipsSize(360, 510));
    }
    // Too small for the rule: the box keeps its size.
    const QSize kept = help->txtHelp()->size();
    help->resize(10, 10);
    EXPECT_EQ(help->txtHelp()->size(), kept);
    help->close();
}

TEST(AboutBox, TitleAndVersionCentredOnTheScreen) {
    QPointer<frmAbout> about = ShowAbout();
    // A second call while the box is open hands back the same box instead of building another.
    EXPECT_EQ(ShowAbout(), about.data());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("За програмата"));
    EXPECT_EQ(about->lblHeading()->text(), QStringLiteral("ТАНДРИЛ"));
    EXPECT_EQ(about->lblVersion()->text(), QStringLiteral("Ver 3.4.0"));
    const QRect screen = about->screen()->geometry();
    // Centred with its border and caption, as the window system will frame it.
    const QSize outer = about->size() + QSize(ui::kFramePixelsWide, ui::kFramePixelsHigh);
    EXPECT_EQ(about->pos(), QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                   screen.top() + (screen.height() - outer.height()) / 2));
    about->findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus();
    QTest::mouseClick(about->findChild<QWidget*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

} // namespace
} // namespace tandril::core
