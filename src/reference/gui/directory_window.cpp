#include "reference/gui/directory_window.h"

#include "platform/gui/focus_loss.h"
#include "platform/gui/long_run.h"
#include "platform/ui/message_door.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace tandril::reference {

QPushButton* DirectoryWindow::key(const QString& name) const {
    return findChild<QPushButton*>(name);
}

namespace {

const QString kBack = QStringLiteral("Назад");
const QString kClose = QStringLiteral("Затвори");

} // namespace

void DirectoryWindow::cancel() {
    if (mayClose(false)) {
        closeJudged();
    }
}

void DirectoryWindow::exitWindow() {
    if (mayClose(true)) {
        closeJudged();
    }
}

bool DirectoryWindow::mayClose(bool commit) {
    // A click that took the focus from a box whose text was held back has told of it, and the
    // keys are on their way back to it.
    if (commit && (m_returning || !commitTyped())) {
        return false;
    }
    const QString unstored = unstoredTyping();
    if (unstored.isEmpty() || unstored == m_letGoOf) {
        return true;
    }
    const QString text = unstored + QStringLiteral("\n\n%1 – връща към %2; нищо не се губи.\n"
                                                   "%3 – затваря прозореца, а тези данни се "
                                                   "губят.")
                                        .arg(kBack, unstoredPlace(), kClose);
    if (ui::choose(text, {}, {kBack, kClose}, 0, 0) == 1) {
        m_letGoOf = unstored;
        return true;
    }
    // Back in the window the question stood over, where the typing is.
    raise();
    activateWindow();
    backToUnstored();
    return false;
}

void DirectoryWindow::closeJudged() {
    m_closing = true;
    close();
}

void DirectoryWindow::returnFocusLater(std::function<void()> back) {
    if (m_returning) {
        return;
    }
    m_returning = true;
    ui::putOff(*this, [window = QPointer<DirectoryWindow>(this), back = std::move(back)] {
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
    if (m_closing) {
        return true;
    }
    const ui::MessagesEndWith stays(
        QStringLiteral("Програмата остава отворена, за да не се загуби въведеното."));
    return mayClose(true);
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
    // The window manager's close key, and the program closing its windows as it ends, close as
    // „Изход“ does: a text held back, or the user going back to typing, keeps the window open.
    if (!m_closing && !mayClose(true)) {
        event->ignore();
        return;
    }
    m_closing = true;
    QWidget::closeEvent(event);
}

} // namespace tandril::reference
