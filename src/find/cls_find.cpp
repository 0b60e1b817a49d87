#include "find/cls_find.h"

#include "find/find_kind.h"
#include "find/frm_find.h"

#include <QApplication>

namespace tandril::find {

namespace {

QString& pendingCaption() {
    static QString caption;
    return caption;
}

} // namespace

void SetFindCaption(const QString& title) {
    pendingCaption() = title;
}

clsFind::clsFind() : m_window(std::make_unique<frmFind>(QApplication::activeWindow())) {
    const QString title = std::exchange(pendingCaption(), QString());
    m_window->setWindowTitle(title.isEmpty() ? frmFind::kDesignCaption : title);
    m_window->load();
    m_window->exec();
}

clsFind::~clsFind() {
    m_window.reset();
    FindKind = kFindNone;
}

QString clsFind::Name() const {
    return m_window ? m_window->Name() : QString();
}

QString ChooseFromFindList() {
    try {
        clsFind pick;
        return pick.Name();
    } catch (...) {
        FindKind = kFindNone;
        return {};
    }
}

} // namespace tandril::find
