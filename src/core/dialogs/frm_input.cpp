/*
 * Runs a modal prompt with a label, an edit box and two keys. The OK handler copies the box into
 * m_acceptedText and raises m_accepted; GetText resets both before showing and writes the caller's
 * string only if the flag was raised. GetText does not set the label, so a caller reaches it
 * through Label1().
 */
#include "core/dialogs/frm_input.h"

#include "core/gui/dialog_style.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tandril::core {

frmInput::frmInput(QWidget* parent) : QDialog(parent) {
    styleFixedDialog(*this, QStringLiteral("frmInput"), QStringLiteral("Form1"), 0x00E0E0E0,
                     ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    ui::placeWindowTwips(*this, 3705, 1560);

    m_label = new QLabel(QStringLiteral("Label1"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setFont(ui::formFont(QStringLiteral("Microsoft Sans Serif"), 9.75, true));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(ui::twipsRect(180, 180, 4335, 255));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(ui::twipsRect(120, 720, 4395, 285));
    m_ok = makeKey(*this, QStringLiteral("cmdOK"), QStringLiteral("Избор"), 1020, 1320, 1275, 375);
    m_cancel =
        makeKey(*this, QStringLiteral("cmdCancel"), QStringLiteral("Отказ"), 2520, 1320, 1215, 375);
    for (QPushButton* key : {m_ok, m_cancel}) {
        key->setFont(ui::formFont(QStringLiteral("Microsoft Sans Serif"), 9.75, true));
        // Auto-default would let QDialog press a key when Enter is typed in the text box.
        key->setAutoDefault(false);
    }
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_acceptedText = m_text->text();
        m_accepted = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_text, m_ok);
    setTabOrder(m_ok, m_cancel);
    ui::setDesignSize(*this, 4680, 1995);
    m_text->setFocus();
}

void frmInput::keyPressEvent(QKeyEvent* event) {
    // No cancel key: Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Esc, so the event stops here.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmInput::GetText(QString& UserText, const QString& Title) {
    // A flag left from an earlier showing would make a prompt closed by its close box look
    // accepted.
    m_accepted = false;
    m_acceptedText.clear();
    m_text->setText(UserText);
    // An empty title keeps the present one, which may come from an earlier call.
    if (!Title.isEmpty()) {
        setWindowTitle(Title);
    }
    exec();
    // An accepted empty text also empties UserText and returns true, so it differs from a cancel.
    if (m_accepted) {
        UserText = m_acceptedText;
    }
    return m_accepted;
}

} // namespace tandril::core
