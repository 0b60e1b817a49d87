/*
 * Binds each mode of the spec to a pair of radio buttons that write straight into a record field,
 * and leaves the boxes to BoxForm. The constructor connects first and fills last, through showAll.
 * The window keeps pointers into the record, so the record must outlive it.
 */
#include "documents/common/gui/part_two_window.h"

#include "platform/gui/units.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace tandril::documents {

PartTwoWindow::PartTwoWindow(const PartTwoSpec& def, QWidget* parent)
    : BoxForm(def.form, 1, parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui::placeWindowTwips(*this, def.placeTwips.x(), def.placeTwips.y());
    for (const auto& mode : def.modes) {
        // Radio buttons under one parent exclude one another, so each pair needs its own group.
        auto* group = new QButtonGroup(this);
        auto* local = new QRadioButton(QStringLiteral("местно лице"), this);
        auto* foreign = new QRadioButton(QStringLiteral("чуждестранно лице"), this);
        local->setObjectName(mode.names + QStringLiteral("1"));
        foreign->setObjectName(mode.names + QStringLiteral("2"));
        local->setGeometry(ui::twipsRect(mode.localTwips));
        foreign->setGeometry(ui::twipsRect(mode.foreignTwips));
        group->addButton(local);
        group->addButton(foreign);
        std::int16_t* field = mode.field;
        // One connection serves both buttons: choosing foreign unchecks local, whose signal then
        // writes -1.
        connect(local, &QRadioButton::toggled, this,
                [field, local] { *field = local->isChecked() ? 0 : -1; });
        m_pairs.push_back({local, foreign, field});
    }
    setBoxes(def.boxes);
    showAll();
}

QRadioButton* PartTwoWindow::option(const QString& name) const {
    return findChild<QRadioButton*>(name);
}

// A field holding 5 checks foreign and becomes -1, even when local's state, and so its signal, did
// not change.
void PartTwoWindow::showAll() {
    // Selecting writes the field back as exactly 0 or -1.
    for (const auto& pair : m_pairs) {
        (*pair.field == 0 ? pair.local : pair.foreign)->setChecked(true);
        *pair.field = pair.local->isChecked() ? 0 : -1;
    }
    showRecord();
}

} // namespace tandril::documents
