#include "reference/gui/directory_window.h"

#include "core/gui/refusing_window.h"
#include "platform/gui/focus_loss.h"
#include "platform/gui/long_run.h"
#include "platform/gui/user_actions.h"
#include "platform/ui/message_door.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace tandril::reference {

DirectoryWindow::DirectoryWindow(QWidget* parent) : QWidget(parent) {
    new ui::UserActions(*this, [this] { m_refusedBeforeAction = refusedReads(); });
}

QPushButton* DirectoryWindow::key(const QString& name) const {
    return findChild<QPushButton*>(name);
}

namespace {

const QString kBack = QStringLiteral("Назад");

} // namespace

void DirectoryWindow::cancel() {
    storeCommitted();
    if (mayClose(false, Dropping::WithWindow)) {
        closeJudged();
    }
}

void DirectoryWindow::exitWindow() {
    if (mayClose(true, Dropping::WithWindow)) {
        closeJudged();
    }
}

bool DirectoryWindow::mayDrop(const QString& unstored, const QString& place, Dropping how) {
    if (unstored.isEmpty()) {
        return true;
    }
    QString stays = QStringLiteral("нищо не се губи");
    QString goOn;
    QString goesOn;
    switch (how) {
    case Dropping::WithWindow:
        goOn = QStringLiteral("Затвори");
        goesOn = QStringLiteral("затваря прозореца");
        break;
    case Dropping::WithPage:
        goOn = QStringLiteral("Продължи");
        goesOn = QStringLiteral("страницата се чете отново от таблицата");
        break;
    case Dropping::WithCopy:
        goOn = QStringLiteral("Продължи");
        goesOn = QStringLiteral("на реда се копират данните на фирмата, която изберете");
        break;
    case Dropping::WithProgram:
        stays = QStringLiteral("програмата остава отворена и нищо не се губи");
        goOn = QStringLiteral("Изход");
        goesOn = QStringLiteral("програмата се затваря");
        break;
    }
    const QString text = unstored + QStringLiteral("\n\n%1 – връща към %2; %3.\n"
                                                   "%4 – %5, а тези данни се губят.")
                                        .arg(kBack, place, stays, goOn, goesOn);
    if (ui::choose(text, {}, {kBack, goOn}, 0, 0) == 1) {
        return true;
    }
    // Back in the window the question stood over, where the typing is.
    raise();
    activateWindow();
    return false;
}

bool DirectoryWindow::mayClose(bool commit, Dropping how) {
    // A click that took the focus from a box whose text was held back has told of it, and the
    // keys are on their way back to it.
    if (commit && (m_returning || !commitTyped())) {
        return false;
    }
    const QString unstored = unstoredTyping();
    const int leaving = core::LeavingNow();
    if (unstored.isEmpty() || (leaving != 0 && m_letGoIn == leaving && unstored == m_letGoOf)) {
        return true;
    }
    if (mayDrop(unstored, unstoredPlace(), how)) {
        m_letGoOf = unstored;
        m_letGoIn = leaving;
        return true;
    }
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
    return mayClose(true, Dropping::WithProgram);
}

bool DirectoryWindow::leavesBox(const QEvent& focusOut) const {
    return !m_closing &&
           ui::focusLossOf(static_cast<const QFocusEvent&>(focusOut)) == ui::FocusLoss::Left;
}

void DirectoryWindow::changeEvent(QEvent* event) {
    // Coming back to the window shows what other windows changed meanwhile; after a read the
    // table refused, only once the user has acted again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing && !m_busy &&
        !holdsUnstoredEdit() && refusedReads() == m_refusedBeforeAction) {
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
    if (!m_closing &&
        !mayClose(true, core::LeavingNow() != 0 ? Dropping::WithProgram : Dropping::WithWindow)) {
        event->ignore();
        return;
    }
    m_closing = true;
    QWidget::closeEvent(event);
}

} // namespace tandril::reference
