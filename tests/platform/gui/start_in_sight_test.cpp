// A box given the keys after a message, its whole text selected while its window is still
// behind the message, keeps that selection once the window is back: also when the window came
// to the front and went behind the next message before the program's loop turned, as two
// messages in a row do on a busy machine. Qt drops the selection of a box without the focus
// a moment after its window comes back; the box holding the window's keys has them back then.
#include "platform/gui/start_in_sight.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace tandril::ui {
namespace {

bool activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

TEST(StartInSight, TheWholeTextSelectedForTheKeysStaysThroughAQuickReturn) {
    QWidget window;
    auto* name = new QLineEdit(QStringLiteral("Бета ООД"), &window);
    auto* seat = new QLineEdit(QStringLiteral("Ловеч"), &window);
    auto* rows = new QVBoxLayout(&window);
    rows->addWidget(name);
    rows->addWidget(seat);
    keepStartInSight(*name);
    keepStartInSight(*seat);
    window.show();
    ASSERT_TRUE(activate(window));
    // The user clicks into the seat; leaving the name brings up a message about it.
    seat->setFocus(Qt::MouseFocusReason);
    QWidget message;
    message.show();
    ASSERT_TRUE(activate(message));
    // The keys go back to the name while the message is still in front.
    name->setFocus(Qt::OtherFocusReason);
    selectWholeFromStart(*name);
    // The window comes back and goes behind the next message before the loop turns; the loop
    // then takes what the window's return left it.
    QApplication::setActiveWindow(&window);
    QApplication::setActiveWindow(&message);
    QApplication::processEvents();
    // The next message is answered: the window is back, the name holds the keys.
    message.hide();
    ASSERT_TRUE(activate(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 3000));
    QApplication::processEvents();
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_EQ(name->cursorPosition(), 0);
}

} // namespace
} // namespace tandril::ui
