// The Qt door's question with named keys, answered as a user does: Enter takes the default key,
// Esc the escape key, a click the key clicked. Each box of the door, and the file choice's own
// question before it writes over a file, is wide enough for the window manager to show its
// whole title. A path in a box's text breaks into lines only after a "/", and leaves the box, by
// any way the user takes it out, as it was told; the box never reads the clipboard.
#include "platform/gui/qt_door.h"
#include "platform/gui/unbroken_names.h"
#include "platform/ui/message_door.h"
#include "support/gui/captions.h"
#include "support/gui/widget_helpers.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tandril::ui {
namespace {

// Asks the import question and, once its box is up, lets `user` act on it.
int askWhile(const std::function<void(QMessageBox&)>& user) {
    QTimer::singleShot(0, [user] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        user(*box);
    });
    return choose(
        QStringLiteral("Преди запис изчиства таблиците?"), QStringLiteral("Импорт на документи"),
        {QStringLiteral("Изчиства"), QStringLiteral("Добавя"), QStringLiteral("Отказ")}, 2, 2);
}

TEST(QtDoor, NamedKeysAnswerWithTheirPlaceEnterAndEscTakeTheirKeys) {
    installQtDoor();
    EXPECT_EQ(askWhile([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }), 2);
    EXPECT_EQ(askWhile([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), 2);
    EXPECT_EQ(askWhile([](QMessageBox& box) {
                  EXPECT_EQ(box.windowTitle(), QStringLiteral("Импорт на документи"));
                  for (QAbstractButton* key : box.buttons()) {
                      if (key->text() == QStringLiteral("Добавя")) {
                          QTest::mouseClick(key, Qt::LeftButton);
                      }
                  }
              }),
              1);
    setProgramDoor(nullptr);
}

// Where a box's text breaks into lines, laid out as its label lays it out, at every width from a
// few letters to a wide box and at the sizes the letters take from 96 to 144 dots an inch: the
// place of each break in the text as it was given.
std::vector<qsizetype> lineBreaksOf(const QString& shown, const QFont& font, int width) {
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<qsizetype> breaks;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype end = line.textStart() + line.textLength();
        if (end < shown.size()) {
            // Counted in the given text: the joiners and breaks before the break are not in it.
            breaks.push_back(withoutJoiners(shown.left(end)).size());
        }
    }
    layout.endLayout();
    return breaks;
}

// A path in a box's text breaks only after a "/", never inside the name of a folder or file
// (a backup's name broke after "Tandril." at some widths); the words of the rest of the text
// break where they did, and the text the box holds reads as the one given.
TEST(QtDoor, APathInABoxsTextBreaksOnlyAfterASlash) {
    const QString backup = QStringLiteral("/home/счетоводител/платежни.документи-2026/"
                                          "Tandril.20261218-001247.BAK");
    const QString texts[] = {
        QStringLiteral("Създадено е архивно копие ") + backup,
        QStringLiteral("Архивни копия отпреди приключването: „%1“, „%2“.")
            .arg(backup, QStringLiteral("/home/счетоводител/Lumbrat.20261218-001247.BAK")),
        QStringLiteral("Файлът /media/флашка/PLN.TXT не може да бъде записан: дискът е пълен."),
    };
    // Words with no "/" in them break as they did.
    const QString plain = QStringLiteral("Текстове, по-дълги от полето си: 12.03.2026-ти ред.");
    EXPECT_EQ(withNamesUnbroken(plain), plain);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString shown = withNamesUnbroken(text);
        EXPECT_EQ(withoutJoiners(shown), text);
        for (const int pixels : {12, 13, 15, 16, 18}) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(pixels);
            for (int width = 30; width <= 700; ++width) {
                for (const qsizetype at : lineBreaksOf(shown, font, width)) {
                    const bool atBlank = text[at - 1].isSpace() || text[at].isSpace();
                    const bool inPath = text.left(at).lastIndexOf(QChar(u' ')) <
                                        text.left(at).lastIndexOf(QChar(u'/'));
                    if (!atBlank && !(inPath && text[at - 1] == QChar(u'/'))) {
                        ADD_FAILURE() << pixels << " px, " << width
                                      << " wide: " << text.left(at).toStdString() << " ⏎ "
                                      << text.mid(at).toStdString();
                        return;
                    }
                }
            }
        }
    }
}

// A piece no line of a box can hold (a folder's name as long as a name may be, a value without
// a blank as long as its field) breaks inside it where a line is full, so that no line is
// wider than the box; a path breaks after a "/" first. A text whose pieces fit every line
// breaks as it did, and every text reads as the one given.
TEST(QtDoor, APieceWiderThanALineBreaksInsideItWhereTheLineIsFull) {
    const QString folder = QStringLiteral("/home/счетоводител/") +
                           QStringLiteral("платежнидокументи").repeated(7).left(117) +
                           QStringLiteral("/Pln.TXT");
    const QString latin =
        QStringLiteral("/mnt/") + QStringLiteral("paymentorders").repeated(19).left(240);
    const QString texts[] = {
        QStringLiteral("Файлът %1 започва със знака на UTF-8, но ред 2 не е записан в UTF-8.")
            .arg(folder),
        QStringLiteral("Файлът „%1/PLN.TXT“ се чете като текст и в UTF-8, и в Windows-1251.")
            .arg(latin),
        QStringLiteral("Ред 1 на страницата няма име на контрагент:\n    Банка – Име: %1")
            .arg(QString(85, QChar(u'Ш'))),
    };
    for (const int pixels : {12, 15, 18}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        for (const int width : {160, 420, 900}) {
            for (const QString& text : texts) {
                SCOPED_TRACE(QStringLiteral("%1 px, %2 wide: %3")
                                 .arg(pixels)
                                 .arg(width)
                                 .arg(text)
                                 .toStdString());
                const QString shown = withNamesUnbroken(text, font, width);
                EXPECT_EQ(withoutJoiners(shown), text);
                QTextLayout layout(shown, font);
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    line.setLineWidth(width);
                    EXPECT_LE(line.naturalTextWidth(), width)
                        << shown.mid(line.textStart(), line.textLength()).toStdString();
                }
                layout.endLayout();
                // Where a path breaks first.
                const std::vector<qsizetype> breaks = lineBreaksOf(shown, font, width);
                for (const QString& path : {folder, latin}) {
                    const qsizetype start = text.indexOf(path);
                    const auto first =
                        std::find_if(breaks.begin(), breaks.end(), [&](qsizetype at) {
                            return at > start && at < start + path.size();
                        });
                    if (start >= 0 && first != breaks.end()) {
                        EXPECT_EQ(text[*first - 1], QChar(u'/')) << text.left(*first).toStdString();
                    }
                }
            }
            // Words that fit a line break as they did.
            const QString words =
                QStringLiteral("Файлът /media/флашка/PLN.TXT не може да бъде записан.");
            if (metrics.horizontalAdvance(QStringLiteral("/media/")) <= width) {
                EXPECT_EQ(withNamesUnbroken(words, font, width), withNamesUnbroken(words));
            }
        }
    }
}

// What the user selects in a box with the mouse and copies (Ctrl+C) holds the path as it was
// told, letter for letter.
TEST(QtDoor, TextCopiedOutOfABoxHoldsItsPathAsTold) {
    installQtDoor();
    const QString path = QStringLiteral("/home/user/Tandril.20261218-001247.BAK");
    const QString text = QStringLiteral("Създадено е архивно копие ") + path;
    QApplication::clipboard()->clear();
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        // From before the first letter to past the last.
        const QRect r = label->contentsRect();
        QTest::mousePress(label, Qt::LeftButton, {}, r.topLeft() + QPoint(1, 1));
        QTest::mouseMove(label, r.bottomRight() - QPoint(1, 1));
        QTest::mouseRelease(label, Qt::LeftButton, {}, r.bottomRight() - QPoint(1, 1));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
    });
    message(text, Buttons::Ok, Icon::Information);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(path)) << "[" << copied.toStdString() << "]";
    EXPECT_FALSE(copied.contains(QChar(0x2060)));
    setProgramDoor(nullptr);
}

// Tells `seen` of each object that comes to live under `parent` (a drag the label starts).
class ChildWatch final : public QObject {
public:
    ChildWatch(QObject& parent, std::function<void(QObject*)> seen)
        : m_parent(parent), m_seen(std::move(seen)) {
        parent.installEventFilter(this);
    }
    ~ChildWatch() override { m_parent.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_parent && event->type() == QEvent::ChildAdded) {
            m_seen(static_cast<QChildEvent*>(event)->child());
        }
        return false;
    }

private:
    QObject& m_parent;
    std::function<void(QObject*)> m_seen;
};

// Every way text leaves a box carries it as it was told, without the joiners that keep its
// names whole on a line: a selection by the mouse or by Ctrl+A, which the X desktop offers to
// every program, the copy key, the box's own menu, and a drag of the selection.
TEST(DesktopDoorText, WhatLeavesABoxIsItsTextAsTold) {
    installQtDoor();
    const QString text = QStringLiteral("Създадено е архивно копие "
                                        "/home/счетоводител/Tandril.20261218-001247.BAK\n"
                                        "Файлът /media/флашка/PLN.TXT е записан.");
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    QString selected;
    QString selectedByKey;
    QString copied;
    QString fromMenu;
    QString dragged;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // From before the first letter to past the last.
        const QRect r = label->contentsRect();
        const auto selectAll = [&] {
            QTest::mousePress(label, Qt::LeftButton, {}, r.topLeft() + QPoint(1, 1));
            QTest::mouseMove(label, r.bottomRight() - QPoint(1, 1));
            QTest::mouseRelease(label, Qt::LeftButton, {}, r.bottomRight() - QPoint(1, 1));
        };
        selectAll();
        ASSERT_TRUE(label->hasSelectedText());
        if (clipboard->supportsSelection()) {
            selected = clipboard->text(QClipboard::Selection);
        }
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        copied = clipboard->text();
        if (clipboard->supportsSelection()) {
            clipboard->clear(QClipboard::Selection);
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            selectedByKey = clipboard->text(QClipboard::Selection);
        }

        // A press on the selected text, then a move: the drag carries the selection. It is
        // read as the window system reads it, while the drag is on, and then let go by Esc.
        QPointer<QObject> drag;
        ChildWatch watch(*label, [&](QObject* child) { drag = child; });
        const auto readDrag = [&] {
            if (auto* d = qobject_cast<QDrag*>(drag.data()); d != nullptr && dragged.isEmpty()) {
                dragged = d->mimeData()->text();
                EXPECT_EQ(d->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
                QTest::keyClick(label, Qt::Key_Escape);
            }
        };
        QTimer::singleShot(0, label, readDrag);
        const QPoint onText = r.topLeft() + QPoint(label->fontMetrics().horizontalAdvance(u'С') / 2,
                                                   label->fontMetrics().height() / 2);
        QTest::mousePress(label, Qt::LeftButton, {}, onText);
        QTest::mouseMove(label, onText + QPoint(QApplication::startDragDistance() + 10, 0));
        readDrag();
        QTest::mouseRelease(label, Qt::LeftButton, {},
                            onText + QPoint(QApplication::startDragDistance() + 10, 0));

        // The menu of a right click, its first line.
        selectAll();
        clipboard->clear();
        const QPoint inside = label->rect().center();
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, inside, label->mapToGlobal(inside));
        QApplication::sendEvent(label, &menuAsked);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* copy = menu->actions().value(0);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        fromMenu = clipboard->text();

        // Enter in the text the user selected in answers the box, as anywhere in it.
        QTest::keyClick(label, Qt::Key_Return);
    });
    message(text, Buttons::Ok, Icon::Information);
    if (clipboard->supportsSelection()) {
        EXPECT_EQ(selected, text);
        EXPECT_EQ(selectedByKey, text);
    }
    EXPECT_EQ(copied, text);
    EXPECT_EQ(fromMenu, text);
    EXPECT_EQ(dragged, text);
    setProgramDoor(nullptr);
}

// The box does not read the clipboard: what another program copies while a box is up stays as
// that program put it, word joiners and all.
TEST(QtDoor, ABoxLeavesWhatAnotherProgramCopiesAsItIs) {
    installQtDoor();
    const QString theirs = QStringLiteral("Tandril") + QChar(0x2060) + QStringLiteral(".BAK");
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QApplication::clipboard()->setText(theirs);
        if (QApplication::clipboard()->supportsSelection()) {
            QApplication::clipboard()->setText(theirs, QClipboard::Selection);
        }
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Return);
    });
    message(QStringLiteral("Създадено е архивно копие /home/user/Tandril.20261218-001247.BAK"),
            Buttons::Ok, Icon::Information);
    EXPECT_EQ(QApplication::clipboard()->text(), theirs);
    if (QApplication::clipboard()->supportsSelection()) {
        EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection), theirs);
    }
    setProgramDoor(nullptr);
}

// The title of the box on top, and how the window manager's frame cuts it (nothing when whole).
struct TitleRoom {
    QString title;
    QStringList cut;
};

TitleRoom titleRoomOf(QWidget* modal) {
    EXPECT_TRUE(test::waitFramed(modal)) << modal->windowTitle().toStdString();
    QApplication::processEvents();
    return {modal->windowTitle(), test::cutTitle(*modal)};
}

// Closes the box on top as the user does: Esc.
void dismiss(QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
}

TEST(DesktopDoorTitles, EachBoxOfTheDoorShowsItsLongestTitleWhole) {
    installQtDoor();
    // The program's name, as the program sets it (a display name of its own would be added to
    // every title by the window system).
    const QString appName = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Тандрил"));
    struct Case {
        const char* box;
        std::function<void()> open;
    };
    const Case cases[] = {
        // A short text with the program's name for its title.
        {"message without a title", [] { message(QStringLiteral("Няма записи")); }},
        {"message",
         [] {
             message(QStringLiteral("Базата е пакетирана."), Buttons::Ok, Icon::None,
                     QStringLiteral("Пакетиране"));
         }},
        {"question",
         [] {
             message(QStringLiteral("Сортира записите по дати?"), Buttons::YesNo, Icon::Question,
                     QStringLiteral("Сортиране"));
         }},
        {"named keys",
         [] {
             choose(QStringLiteral("Преди запис изчиства таблиците?"),
                    QStringLiteral("Импорт на документи"),
                    {QStringLiteral("Изчиства"), QStringLiteral("Добавя"), QStringLiteral("Отказ")},
                    2, 2);
         }},
        {"input box",
         [] {
             inputBox(QStringLiteral("\r\n\r\nПосочете текст за търсене."),
                      QStringLiteral("Създава списък по зададен текст"));
         }},
    };
    for (const Case& c : cases) {
        std::optional<TitleRoom> seen;
        QTimer::singleShot(0, [&seen] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = titleRoomOf(modal);
            dismiss(modal);
        });
        c.open();
        ASSERT_TRUE(seen.has_value()) << c.box;
        EXPECT_TRUE(seen->cut.isEmpty()) << c.box << ": " << seen->cut.join(u'\n').toStdString();
    }
    QApplication::setApplicationName(appName);
    setProgramDoor(nullptr);
}

// Printing to a file over an existing one: the file choice asks before it writes over it, under
// the title the print gave the choice.
TEST(DesktopDoorTitles, TheFileChoicesQuestionBeforeWritingOverAFileShowsItsTitleWhole) {
    installQtDoor();
    test::TempProgramFolder folder;
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("Справка.pdf"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    std::optional<TitleRoom> seen;
    QTimer::singleShot(0, [&seen] {
        auto* choice = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(test::waitFramed(choice));
        // Enter on the suggested name: the question comes up over the choice.
        QTimer::singleShot(0, [&seen, choice] {
            QWidget* question = QApplication::activeModalWidget();
            ASSERT_NE(question, nullptr);
            ASSERT_NE(question, choice);
            seen = titleRoomOf(question);
            dismiss(question);
            QTimer::singleShot(0, [choice] { dismiss(choice); });
        });
        QTest::keyClick(choice->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    const std::optional<QString> chosen =
        saveFileName(QStringLiteral("Няма инсталиран принтер – печат във файл (PDF)"), existing,
                     QStringLiteral("PDF (*.pdf)"));
    EXPECT_FALSE(chosen.has_value());
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, QStringLiteral("Няма инсталиран принтер – печат във файл (PDF)"));
    EXPECT_TRUE(seen->cut.isEmpty()) << seen->cut.join(u'\n').toStdString();
    setProgramDoor(nullptr);
}

} // namespace
} // namespace tandril::ui
