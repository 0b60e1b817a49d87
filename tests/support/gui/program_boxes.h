// The program's own message boxes, answered as a user answers them: while one of these lives,
// the Qt door is the program's door in place of the test's scripted one, and every box it
// shows is read once it is on the screen and closed with Enter, or with a click on the key the
// test names for it. The scripted door is back when it goes.
#pragma once

#include "platform/gui/qt_door.h"
#include "platform/ui/message_door.h"
#include "support/gui/close_key.h"
#include "support/gui/widget_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>

namespace tandril::test {

inline std::string keysHolder();

// Waits until `key` stands whole inside its box, as the user sees it before clicking it: a box
// just put on the screen is laid out again at the size the window manager gives it, and on a
// busy desktop a first size may come that leaves no room for its keys. False when it did not
// within ten seconds.
inline bool waitKeyShown(const QMessageBox& box, const QAbstractButton& key) {
    return QTest::qWaitFor(
        [&] {
            const QRect at(key.mapTo(&box, QPoint(0, 0)), key.size());
            return key.isVisible() && !at.isEmpty() && box.rect().contains(at);
        },
        10000);
}

class ProgramBoxes {
public:
    // `scripted` is the test's door, installed again at the end.
    explicit ProgramBoxes(ui::Door& scripted) : m_scripted(scripted) {
        ui::installQtDoor();
        ui::setDoor(nullptr);
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start();
    }
    ~ProgramBoxes() {
        m_poll.stop();
        ui::setDoor(&m_scripted);
        ui::setProgramDoor(nullptr);
    }
    ProgramBoxes(const ProgramBoxes&) = delete;
    ProgramBoxes& operator=(const ProgramBoxes&) = delete;

    // The texts of the boxes answered so far.
    const QStringList& told() const { return m_told; }
    // The next boxes are answered with these keys, in turn, the boxes after them with Enter.
    void press(std::initializer_list<QMessageBox::StandardButton> keys) {
        m_keys.insert(m_keys.end(), keys.begin(), keys.end());
    }
    // The next box is answered with a click on its key of this caption (a question whose keys
    // are named for what they do).
    void press(const QString& caption) { m_keys.emplace_back(caption); }
    // The boxes no key was named for are answered with the key of the caption `keyFor` gives
    // for their text, with Enter where it gives none: for boxes whose order the test cannot
    // know.
    void answerBy(std::function<QString(const QString&)> keyFor) { m_keyFor = std::move(keyFor); }
    // The window each of them stood over, in the same order: the window of its parent (none
    // for a box without one).
    const QList<QPointer<QWidget>>& over() const { return m_over; }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == m_seen || !box->isVisible()) {
            return;
        }
        m_seen = box;
        m_poll.stop();
        // A user answers a box once it has the keys: the window system has handed it the
        // keyboard, and what it does with its windows when the box goes follows from there.
        EXPECT_TRUE(waitReadyForUser(box)) << keysHolder();
        m_told << box->text();
        m_over << QPointer<QWidget>(box->parentWidget() != nullptr ? box->parentWidget()->window()
                                                                   : nullptr);
        m_poll.start();
        if (m_keys.empty() && m_keyFor) {
            if (const QString caption = m_keyFor(box->text()); !caption.isEmpty()) {
                m_keys.emplace_back(caption);
            }
        }
        if (m_keys.empty()) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        QAbstractButton* key = nullptr;
        if (const auto* standard = std::get_if<QMessageBox::StandardButton>(&m_keys.front())) {
            key = box->button(*standard);
        } else {
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == std::get<QString>(m_keys.front())) {
                    key = b;
                }
            }
        }
        m_keys.pop_front();
        ASSERT_NE(key, nullptr) << box->text().toStdString();
        EXPECT_TRUE(waitKeyShown(*box, *key)) << box->text().toStdString();
        QTest::mouseClick(key, Qt::LeftButton);
    }

    ui::Door& m_scripted;
    QTimer m_poll;
    QPointer<QMessageBox> m_seen;
    QStringList m_told;
    std::deque<std::variant<QMessageBox::StandardButton, QString>> m_keys;
    std::function<QString(const QString&)> m_keyFor;
    QList<QPointer<QWidget>> m_over;
};

// Acts on the message box whose text holds `part` once it is up, from inside the event loop
// of its exec(); a box that never comes up fails the test and the waiting ends.
inline void whenBoxSays(const QString& part, std::function<void(QMessageBox&)> act) {
    auto* poll = new QTimer();
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, part, act, waited] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && box->text().contains(part)) {
            poll->deleteLater();
            poll->stop();
            // Acted on as a user does, once the box has the keys.
            const QPointer<QMessageBox> held(box);
            EXPECT_TRUE(waitReadyForUser(box)) << part.toStdString();
            if (held != nullptr) {
                act(*box);
            }
            return;
        }
        if (++*waited > 400) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no box says " << part.toStdString();
        }
    });
    poll->start(25);
}

// Clicks the box's key of this caption with the mouse.
inline void clickKey(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* key : box.buttons()) {
        if (key->text() == caption) {
            EXPECT_TRUE(waitKeyShown(box, *key))
                << caption.toStdString() << " " << key->width() << "x" << key->height()
                << " in a box of " << box.width() << "x" << box.height();
            QTest::mouseClick(key, Qt::LeftButton);
            if (box.isVisible()) {
                // A click the box did not take would leave its exec() waiting for ever: the
                // test fails here, saying what stood in the way, and the box goes as Esc goes.
                const QWidget* modal = QApplication::activeModalWidget();
                ADD_FAILURE() << "the key " << caption.toStdString() << " left the box up: the key "
                              << (key->isVisible() ? "shown" : "hidden") << ", "
                              << (key->isEnabled() ? "enabled" : "disabled") << ", " << key->width()
                              << "x" << key->height() << "; the top modal "
                              << (modal == &box ? "is the box"
                                  : modal != nullptr
                                      ? std::string("is ") + modal->metaObject()->className() +
                                            std::string(" ") + modal->objectName().toStdString()
                                      : std::string("is none"));
                box.reject();
            }
            return;
        }
    }
    ADD_FAILURE() << "no key " << caption.toStdString();
}

// Waits until `box` has the keys: its window the active one, the focus in it and its whole
// text (`text`) selected, so that what is typed next replaces it; and they stay there once
// what the program has still to do is done.
inline bool waitKeysIn(QLineEdit* box, const QString& text) {
    const auto hasKeys = [&] {
        return QApplication::activeWindow() == box->window() &&
               QApplication::focusWidget() == box && box->text() == text &&
               box->selectedText() == text;
    };
    if (!QTest::qWaitFor(hasKeys, 10000)) {
        return false;
    }
    QApplication::processEvents();
    return hasKeys();
}

// What holds the keys now, for a failure's message.
inline std::string keysHolder() {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* focus = QApplication::focusWidget();
    return "active: " +
           (active != nullptr ? active->objectName().toStdString() : std::string("none")) +
           ", focus: " +
           (focus != nullptr ? focus->objectName().toStdString() : std::string("none")) + "; " +
           windowSystemFocus();
}

} // namespace tandril::test
