// The Qt door's question with named keys, answered as a user does: Enter takes the default key,
// Esc the escape key, a click the key clicked. Each box of the door, and the file choice's own
// question before it writes over a file, is wide enough for the window manager to show its
// whole title.
#include "platform/gui/qt_door.h"
#include "platform/ui/message_door.h"
#include "support/gui/captions.h"
#include "support/gui/widget_helpers.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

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
