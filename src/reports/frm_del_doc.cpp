/*
 * Shows one key per document kind and deletes a document of the kind whose key is clicked. The
 * constructor builds the keys from UpkeepKinds; a click opens that kind's find list, and the
 * number in the picked line goes on to the deletion, which does the asking and telling.
 */
#include "reports/frm_del_doc.h"

#include "core/gui/dialog_style.h"
#include "core/launcher_registry.h"
#include "documents/common/document_kind.h"
#include "documents/common/gui/screen_dialogs.h"
#include "find/list_line.h"
#include "platform/gui/units.h"
#include "reports/delete_document.h"
#include "reports/period_closing.h"

#include <QLabel>
#include <QPushButton>

namespace tandril::reports {

frmDelDoc::frmDelDoc(QWidget* parent) : QWidget(parent) {
    core::styleFixedWindow(*this, QStringLiteral("frmDelDoc"),
                           QStringLiteral("Изтрива документ от база СПРАВКИ"), 0x00C0C0C0,
                           core::boldSansFont(8.25));

    m_label = new QLabel(kReportsBaseTitle, this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setFont(core::boldSansFont(14.25));
    m_label->setGeometry(ui::twipsRect(420, 120, 3000, 375));
    m_exit = core::makeKey(*this, QStringLiteral("cmdExit"), QStringLiteral("Изход"), 3720, 120,
                           1200, 375);
    m_exit->setAutoDefault(false);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    // The keys touch: each is 350 high and the next starts 350 lower. A tenth would end at 600 +
    // 10 * 350 = 4100, within the design height of 4215; an eleventh would end at 4450.
    int top = 600;
    for (documents::DocumentKind* kind : UpkeepKinds()) {
        QPushButton* k = core::makeKey(*this, QStringLiteral("cmd") + kind->info().tag,
                                       kind->info().upkeep.caption, 420, top, 4500, 350);
        k->setAutoDefault(false);
        // The pointer is captured by value because `kind` changes with each turn; the kinds must
        // outlive the window.
        connect(k, &QPushButton::clicked, this, [this, kind] { deleteOne(*kind); });
        m_keys.emplace_back(kind, k);
        top += 350;
    }
    ui::setDesignSize(*this, 5445, 4215);
}

QPushButton* frmDelDoc::key(const QString& tag) const {
    return documents::ControlOfKind(m_keys, tag);
}

void frmDelDoc::deleteOne(documents::DocumentKind& kind) {
    const QString line =
        documents::screenDialogs().pick(kind.info().sprFindKind, PickCaption(kind));
    DeleteReportsDocument(kind, find::LineKey(line));
}

void RegisterDelDocWindow() {
    core::RegisterWindow(
        QStringLiteral("mnuDelDoc"),
        {.create = [] { return new frmDelDoc(); }, .modal = true, .offsetTwips = {}});
}

} // namespace tandril::reports
