// What a box keeps to its width leaves the box's own editing whole: a paste cut to fit, by key
// or from the box's menu, is one step of the box's undo, in a box of one line, in an editable
// combo box and in a box of several lines alike, so that Ctrl+Z gives back what the paste
// replaced; and Enter in a full box of several lines is held back as a letter is, with nothing
// told.
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"

#include "platform/gui/box_width.h"
#include "platform/text_fit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::ui {
namespace {

enum class BoxKind { Line, Combo, Lines };

const char* nameOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Line:
        return "one line";
    case BoxKind::Combo:
        return "combo box";
    case BoxKind::Lines:
        return "several lines";
    }
    return "";
}

// One box of `width` places named „Име“ on a window of its own, as the user meets it.
class OneBox {
public:
    OneBox(BoxKind kind, int width) {
        auto* rows = new QVBoxLayout(&m_window);
        const BoxWidth kept{.field = width, .caption = QStringLiteral("Име")};
        switch (kind) {
        case BoxKind::Line: {
            auto* line = new QLineEdit(&m_window);
            keepToWidth(*line, kept);
            m_box = line;
            break;
        }
        case BoxKind::Combo: {
            auto* combo = new QComboBox(&m_window);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            keepToWidth(*combo, kept);
            m_box = combo;
            break;
        }
        case BoxKind::Lines: {
            auto* lines = new QPlainTextEdit(&m_window);
            lines->setTabChangesFocus(true);
            keepToWidth(*lines, kept);
            m_box = lines;
            break;
        }
        }
        rows->addWidget(m_box);
    }

    bool show() {
        if (!test::showActive(&m_window)) {
            return false;
        }
        m_box->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([this] { return keys()->hasFocus() || m_box->hasFocus(); });
    }

    // Where the keys and the clicks go: a combo box's line.
    QWidget* keys() const {
        if (auto* combo = qobject_cast<QComboBox*>(m_box)) {
            return combo->lineEdit();
        }
        return m_box;
    }

    QString text() const {
        if (auto* lines = qobject_cast<QPlainTextEdit*>(m_box)) {
            return lines->toPlainText();
        }
        return static_cast<QLineEdit*>(keys())->text();
    }

    // Pasted from the box's own menu: a click of the right button, then one on its paste item.
    void pasteFromMenu() {
        QWidget* target = keys();
        if (auto* lines = qobject_cast<QPlainTextEdit*>(target)) {
            target = lines->viewport();
        }
        // Through the window, as the window system brings the click: the window turns a click
        // of the right button into the request for the menu.
        QWindow* window = target->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window, Qt::RightButton, {},
                          target->mapTo(target->window(), QPoint(4, 4)));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The item the user knows by the paste key shown beside it.
        const QString key = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(QChar(u'\t') + key)) {
                paste = action;
            }
        }
        ASSERT_NE(paste, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

private:
    QWidget m_window;
    QWidget* m_box = nullptr;
};

enum class PasteWay { Key, Menu };

// A paste past the width keeps what fits and is told; Ctrl+Z then takes back the paste alone:
// over a selection the text it replaced comes back, at the caret only what it put in goes.
TEST(BoxWidthEdits, APasteCutToFitIsTakenBackByCtrlZ) {
    for (const BoxKind kind : {BoxKind::Line, BoxKind::Combo, BoxKind::Lines}) {
        for (const PasteWay way : {PasteWay::Key, PasteWay::Menu}) {
            SCOPED_TRACE(std::string(nameOf(kind)) + (way == PasteWay::Key ? ", key" : ", menu"));
            test::ScriptedDoor door;
            OneBox box(kind, 6);
            ASSERT_TRUE(box.show());
            const auto paste = [&](const QString& text) {
                QApplication::clipboard()->setText(text);
                door.clear();
                if (way == PasteWay::Key) {
                    QTest::keyClick(box.keys(), Qt::Key_V, Qt::ControlModifier);
                } else {
                    box.pasteFromMenu();
                }
            };

            // Over a selection.
            QTest::keyClicks(box.keys(), QStringLiteral("Ivan"));
            QTest::keyClick(box.keys(), Qt::Key_A, Qt::ControlModifier);
            paste(QStringLiteral("Petrov Petrovich"));
            EXPECT_EQ(box.text(), QStringLiteral("Petrov"));
            ASSERT_TRUE(QTest::qWaitFor([&door] { return !door.texts().isEmpty(); }));
            EXPECT_EQ(door.texts(), QStringList{leftOutMessage(QStringLiteral("Име"), 6, 10)});
            QTest::keyClick(box.keys(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box.text(), QStringLiteral("Ivan"));

            // At the caret, after what was typed: only the paste goes.
            QTest::keyClick(box.keys(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box.keys(), Qt::Key_Delete);
            QTest::keyClicks(box.keys(), QStringLiteral("Iv"));
            paste(QStringLiteral("an Petrov"));
            EXPECT_EQ(box.text(), QStringLiteral("Ivan P"));
            ASSERT_TRUE(QTest::qWaitFor([&door] { return !door.texts().isEmpty(); }));
            QTest::keyClick(box.keys(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box.text(), QStringLiteral("Iv"));
        }
    }
}

// Enter in a box of several lines puts a line break in, which takes a place: in a full box it
// is held back as a letter is, and nothing is told of a paste that never was. With room left
// it goes in.
TEST(BoxWidthEdits, EnterInAFullBoxOfSeveralLinesIsHeldBackUntold) {
    test::ScriptedDoor door;
    OneBox box(BoxKind::Lines, 6);
    ASSERT_TRUE(box.show());
    QTest::keyClicks(box.keys(), QStringLiteral("Ivan"));
    QTest::keyClick(box.keys(), Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("Ivan\n"));
    QTest::keyClicks(box.keys(), QStringLiteral("P"));
    ASSERT_EQ(box.text(), QStringLiteral("Ivan\nP"));
    QTest::keyClick(box.keys(), Qt::Key_Return);
    QTest::keyClick(box.keys(), Qt::Key_Home);
    QTest::keyClick(box.keys(), Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("Ivan\nP"));
    // An input method's Enter is the same line break.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\n"));
    QApplication::sendEvent(box.keys(), &committed);
    QApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("Ivan\nP"));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

// On a desktop whose window system keeps a selection, a click of the middle button pastes it
// where the click lands: cut to fit, told, and taken back by Ctrl+Z as a paste by key is.
TEST(DesktopBoxWidthEdits, AMiddleClickPasteCutToFitIsTakenBackByCtrlZ) {
    if (!QApplication::clipboard()->supportsSelection()) {
        GTEST_SKIP() << "no selection to paste on this platform";
    }
    for (const BoxKind kind : {BoxKind::Line, BoxKind::Combo}) {
        SCOPED_TRACE(nameOf(kind));
        test::ScriptedDoor door;
        OneBox box(kind, 6);
        ASSERT_TRUE(box.show());
        QTest::keyClicks(box.keys(), QStringLiteral("Ivan"));
        QApplication::clipboard()->setText(QStringLiteral("Petrov Petrovich"),
                                           QClipboard::Selection);
        ASSERT_TRUE(QTest::qWaitFor([] {
            return QApplication::clipboard()->text(QClipboard::Selection) ==
                   QStringLiteral("Petrov Petrovich");
        }));
        QWidget* target = box.keys();
        QWindow* window = target->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        // At the box's left end, before what was typed.
        QTest::mouseClick(window, Qt::MiddleButton, {},
                          target->mapTo(target->window(), QPoint(2, target->height() / 2)));
        EXPECT_EQ(box.text(), QStringLiteral("PeIvan"));
        ASSERT_TRUE(QTest::qWaitFor([&door] { return !door.texts().isEmpty(); }));
        EXPECT_EQ(door.texts(), QStringList{leftOutMessage(QStringLiteral("Име"), 6, 14)});
        QTest::keyClick(box.keys(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QStringLiteral("Ivan"));
    }
}

} // namespace
} // namespace tandril::ui
