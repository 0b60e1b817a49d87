// The Qt door's question with named keys, answered as a user does: Enter takes the default key,
// Esc the escape key, a click the key clicked.
#include "platform/gui/qt_door.h"
#include "platform/ui/message_door.h"

#include <QApplication>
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

} // namespace
} // namespace tandril::ui
