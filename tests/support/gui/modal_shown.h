// Acting on a modal window that comes up only after some work: the printer setup asks the print
// system for its printers first, and the windows keep painting (the event loop runs) meanwhile,
// so the window is waited for rather than expected at the first turn of the loop.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::test {

// Runs `act` on the modal window once one is shown. A dialog that `act` leaves open is
// rejected after a while, and one that never comes is reported, so that a failing test cannot
// hang.
inline void whenModalShown(std::function<void(QWidget*)> act, int waitMs = 30000) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, waited, waitMs] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        *waited += poll->interval();
        if (modal == nullptr || !modal->isVisible()) {
            if (*waited > waitMs) {
                ADD_FAILURE() << "no modal window came up";
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        act(modal.data());
        QTimer::singleShot(3000, [modal] {
            if (auto* d = qobject_cast<QDialog*>(modal.data()); d != nullptr && d->isVisible()) {
                ADD_FAILURE() << "modal dialog left open";
                d->reject();
            }
        });
    });
    poll->start(20);
}

} // namespace tandril::test
