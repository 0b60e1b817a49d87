#include "core/gui/refusing_window.h"

#include "platform/ui/message_door.h"

#include <QWidget>

namespace tandril::core {

namespace {

int g_leaving = 0;
int g_leavings = 0;

} // namespace

LeavingProgram::LeavingProgram() : m_outer(g_leaving) {
    g_leaving = ++g_leavings;
}

LeavingProgram::~LeavingProgram() {
    g_leaving = m_outer;
}

int LeavingNow() {
    return g_leaving;
}

bool MayLetGo(QWidget& window) {
    auto* refusing = dynamic_cast<RefusingWindow*>(&window);
    if (refusing == nullptr) {
        return true;
    }
    // The window that says no is the one the user has to go to, whichever was active.
    const ui::MessagesAbout about(&window);
    if (refusing->mayLetGo()) {
        return true;
    }
    if (window.isMinimized()) {
        window.showNormal();
    }
    window.raise();
    window.activateWindow();
    return false;
}

} // namespace tandril::core
