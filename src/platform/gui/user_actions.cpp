#include "platform/gui/user_actions.h"

#include <QApplication>
#include <QEvent>

namespace tandril::ui {

UserActions::UserActions(QObject& parent, std::function<void()> acted)
    : QObject(&parent), m_acted(std::move(acted)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool UserActions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only what comes from the user's keyboard and mouse; while a modal box is up, what
        // the user does answers it.
        if (event->spontaneous() && QApplication::activeModalWidget() == nullptr) {
            m_acted();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tandril::ui
