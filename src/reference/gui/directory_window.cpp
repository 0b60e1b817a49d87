#include "reference/gui/directory_window.h"

#include "platform/gui/focus_loss.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tandril::reference {

QPushButton* DirectoryWindow::key(const QString& name) const {
    return findChild<QPushButton*>(name);
}

void DirectoryWindow::cancel() {
    m_closing = true;
    close();
}

void DirectoryWindow::returnFocusLater(std::function<void()> back) {
    if (m_returning) {
        return;
    }
    m_returning = true;
    QTimer::singleShot(0, this, [window = QPointer<DirectoryWindow>(this), back = std::move(back)] {
        if (window.isNull()) {
            return;
        }
        window->m_returning = false;
        if (!window->m_closing) {
            window->whileBusy(back);
        }
    });
}

void DirectoryWindow::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

bool DirectoryWindow::mayLetGo() {
    return m_closing || commitTyped();
}

bool DirectoryWindow::leavesBox(const QEvent& focusOut) const {
    return !m_closing &&
           ui::focusLossOf(static_cast<const QFocusEvent&>(focusOut)) == ui::FocusLoss::Left;
}

void DirectoryWindow::changeEvent(QEvent* event) {
    // Coming back to the window shows what other windows changed meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing && !m_busy &&
        !holdsUnstoredEdit()) {
        bool read = false;
        whileBusy([&] { read = readAgain(); });
        if (read) {
            showRead();
        }
        cameBack();
    }
    QWidget::changeEvent(event);
}

void DirectoryWindow::closeEvent(QCloseEvent* event) {
    m_closing = true;
    QWidget::closeEvent(event);
}

} // namespace tandril::reference
