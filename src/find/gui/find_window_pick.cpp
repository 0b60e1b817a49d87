/*
 * Runs the whole dialog inside clsFind's constructor: title, loading, then exec(), which blocks
 * until the window closes. The hidden window is kept so that Name() can still read the choice.
 */
#include "find/gui/find_window_pick.h"

#include "find/cls_find.h"
#include "find/find_kind.h"
#include "find/frm_find.h"

#include <QApplication>

namespace tandril::find {

namespace {

class WindowPick final : public FindListPick {
public:
    QString pick() override {
        clsFind shown;
        // The text is returned before the destructor resets FindKind.
        return shown.Name();
    }
};

} // namespace

clsFind::clsFind() : m_window(std::make_unique<frmFind>(QApplication::activeWindow())) {
    const QString title = TakeFindCaption();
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

void InstallFindWindowPick() {
    // Static, because its address is handed out.
    static WindowPick pick;
    SetFindListPick(&pick);
}

} // namespace tandril::find
