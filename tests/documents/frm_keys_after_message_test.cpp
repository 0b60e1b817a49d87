// After a message about a box's text the keys go to that box: on an entry screen, in a
// companion window and on a cash order, a text the box refuses, left by Tab, by Enter or by a
// click into another box, is told in the program's own box; once the user has pressed OK the
// box told of has the focus in its own window with its whole text selected, so what is typed
// next replaces the refused text and the box the user was going to keeps what it held. Left
// again, the box lets the focus go where it is sent without a second word. Save stopping on a
// refused box gives it the keys the same way.
#include "support/gui/menu_screen_fixture.h"
#include "support/gui/program_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril {
namespace {

struct RefusedBox {
    const char* what;
    const char* menu;
    const char* companion; // the key opening the window that holds the box; nullptr: the screen
    const char* box;
    const char* refused;
    const char* next;    // where Tab and Enter send the focus from the box
    bool nextIsText;     // the next box takes a text typed into it first (not a date)
    const char* clicked; // another text box of the same window, clicked into
    // The next box shows the words of the amount typed: it changes with what is typed, and
    // only what is typed must not land in it.
    bool nextShowsWords = false;
};

const RefusedBox kRefusedBoxes[] = {
    {"credit transfer", "mnuPln", nullptr, "suma", "12а", "osnovanie", true, "Poluchatel"},
    {"direct debit", "mnuPli", nullptr, "suma", "abc", "osnovanie", true, "Platec"},
    {"payments window", "mnuNarBudjet4", "cmd2", "suma2", "12а", "osnovanie2", true, "poiasnenia2"},
    {"cash receipt order, amount", "mnuPKO", nullptr, "suma", "1.000", "slovom", false, "Vnositel",
     true},
    {"cash receipt order, number", "mnuPKO", nullptr, "PKOno", "abc", "pDate", false, "Osnovanie"},
};

enum class Way { Tab, Enter, Click };

const struct {
    Way way;
    const char* name;
} kWays[] = {{Way::Tab, "Tab"}, {Way::Enter, "Enter"}, {Way::Click, "a click"}};

class DesktopKeysAfterAMessage : public test::MenuScreenFixture {
protected:
    QWidget* boxOf(const char* name) { return window->box(QString::fromLatin1(name)); }
    QString textOf(const char* name) { return window->boxText(QString::fromLatin1(name)); }

    // The box left as the user leaves it; the box the focus is sent to.
    static void leave(QWidget* box, Way way, QWidget* clicked) {
        switch (way) {
        case Way::Tab:
            QTest::keyClick(box, Qt::Key_Tab);
            break;
        case Way::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Way::Click:
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, clicked->height() / 2));
            break;
        }
        QApplication::processEvents();
    }

    // Types `text` over what the box holds, as the user does, the focus left in it.
    static void typeOver(QWidget* box, const QString& text) {
        ASSERT_TRUE(test::clickInto(box)) << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        test::typeText(box, text);
    }
};

TEST_F(DesktopKeysAfterAMessage, TheBoxToldOfTakesTheKeysWhateverTookTheFocusAway) {
    for (const RefusedBox& c : kRefusedBoxes) {
        SCOPED_TRACE(c.what);
        openFromMenu(c.menu, nullptr, c.companion);
        startNew();
        auto* told = qobject_cast<QLineEdit*>(boxOf(c.box));
        ASSERT_NE(told, nullptr);
        const QString refused = QString::fromUtf8(c.refused);
        for (const auto& [way, wayName] : kWays) {
            SCOPED_TRACE(wayName);
            const char* goingTo = way == Way::Click ? c.clicked : c.next;
            for (const bool typedAfter : {true, false}) {
                SCOPED_TRACE(typedAfter ? "typed after OK" : "left again after OK");
                // The box the focus is sent to holds a text of its own.
                if (way == Way::Click || c.nextIsText) {
                    test::typeOverAndTab(boxOf(goingTo), QStringLiteral("за наем"));
                }
                typeOver(told, refused);
                ASSERT_FALSE(HasFatalFailure());
                const QString before = textOf(goingTo);
                door.clear();
                {
                    test::ProgramBoxes boxes(door);
                    leave(told, way, boxOf(goingTo));
                    EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
                    EXPECT_TRUE(test::waitKeysIn(told, refused)) << test::keysHolder();
                }
                if (typedAfter) {
                    // Typed where the keyboard's keys go now.
                    test::typeWhereTheKeysAre(QStringLiteral("5"));
                    QApplication::processEvents();
                    EXPECT_EQ(textOf(c.box), QStringLiteral("5"));
                    if (c.nextShowsWords && way != Way::Click) {
                        EXPECT_FALSE(textOf(goingTo).contains(u'5'))
                            << textOf(goingTo).toStdString();
                    } else {
                        EXPECT_EQ(textOf(goingTo), before);
                    }
                } else {
                    // Held and told: leaving again goes where the user sends it, without a word.
                    leave(told, way, boxOf(goingTo));
                    EXPECT_TRUE(QTest::qWaitFor([&] {
                        return QApplication::focusWidget() == boxOf(goingTo);
                    })) << test::keysHolder();
                    QApplication::processEvents();
                    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
                    EXPECT_EQ(textOf(c.box), refused);
                    test::typeOverAndTab(told, QStringLiteral("5"));
                }
                EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            }
        }
        if (c.companion != nullptr) {
            window->close();
        }
        screen->close();
        QApplication::processEvents();
    }
}

TEST_F(DesktopKeysAfterAMessage, SaveStoppingOnARefusedBoxGivesItTheKeys) {
    for (const RefusedBox& c : kRefusedBoxes) {
        SCOPED_TRACE(c.what);
        openFromMenu(c.menu, nullptr, c.companion);
        startNew();
        auto* told = qobject_cast<QLineEdit*>(boxOf(c.box));
        ASSERT_NE(told, nullptr);
        const QString refused = QStringLiteral("512а");
        test::typeOverAndTab(told, refused);
        ASSERT_EQ(door.texts().size(), 1);
        // The user goes to the screen and presses Save there.
        ASSERT_TRUE(test::showActive(screen));
        {
            test::ProgramBoxes boxes(door);
            press("cmdSave");
            EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(test::waitKeysIn(told, refused)) << test::keysHolder();
        }
        test::typeWhereTheKeysAre(QStringLiteral("5"));
        EXPECT_EQ(textOf(c.box), QStringLiteral("5"));
        if (c.companion != nullptr) {
            window->close();
        }
        screen->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tandril
