// Helpers for widget tests: typing any text (QTest::keyClicks takes Latin-1 only) and acting
// on a modal dialog while its exec() runs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tandril::test {

// Types `text` into `widget` one character at a time, Cyrillic included.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Runs `act` on the modal window once the event loop of the next exec() is running. A dialog
// that `act` leaves open is rejected after a while, so that a failing test cannot hang.
inline void whenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        act(modal.data());
        QTimer::singleShot(3000, [modal] {
            if (auto* d = qobject_cast<QDialog*>(modal.data()); d != nullptr && d->isVisible()) {
                ADD_FAILURE() << "modal dialog left open";
                d->reject();
            }
        });
    });
}

// Closes a window by its close box.
inline void closeBox(QWidget* window) {
    window->close();
}

} // namespace tandril::test
