#include "transfer/frm_copy.h"

#include "core/gui/dialog_style.h"
#include "documents/common/document_kind.h"
#include "platform/gui/units.h"
#include "transfer/replace_all.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tandril::transfer {

namespace {

const QString kOldCaption = QStringLiteral("Заменя текст:");
const QString kNewCaption = QStringLiteral("Със следния текст:");

QPointer<frmCopy>& theDialog() {
    static QPointer<frmCopy> dialog;
    return dialog;
}

QLabel* caption(QWidget& parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, &parent);
    label->setFont(core::boldSansFont(9.75));
    label->move(ui::twips(left, top));
    label->adjustSize();
    return label;
}

QLineEdit* box(QWidget& parent, const QString& name, int left, int top, int width, int height) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    edit->setFont(core::boldSansFont(12));
    edit->setGeometry(ui::twipsRect(QRect(left, top, width, height)));
    return edit;
}

} // namespace

frmCopy::frmCopy(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCopy"));
    setWindowTitle(QStringLiteral("Заменя"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setDesignSize(*this, 5025, 3195);
    core::setBackground(*this, 0x00C0C0C0);
    setFont(core::boldSansFont(8.25));
    m_label1 = caption(*this, kOldCaption, 330, 270);
    m_text1 = box(*this, QStringLiteral("Text1"), 300, 540, 4425, 345);
    m_label2 = caption(*this, kNewCaption, 330, 1140);
    m_text2 = box(*this, QStringLiteral("Text2"), 300, 1410, 4395, 345);
    m_ok =
        core::makeKey(*this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 1320, 2190, 1185, 435);
    m_exit = core::makeKey(*this, QStringLiteral("cmdExit"), QStringLiteral("Изход"), 2520, 2190,
                           1185, 435);
    for (auto* key : {m_ok, m_exit}) {
        key->setFont(core::boldSansFont(9.75));
        key->setAutoDefault(false);
    }
    connect(m_ok, &QPushButton::clicked, this, [this] { ok(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the dialog only from Изход: the boxes have no keys of their own.
    m_exit->installEventFilter(this);
}

void frmCopy::setRequest(const documents::ReplaceRequest& request) {
    // Every F2 starts from the design state, as an opening after a close does: an earlier
    // caller's hidden box or captions would leave this one's order impossible to give.
    m_label1->setText(kOldCaption);
    m_label2->setText(kNewCaption);
    m_label1->adjustSize();
    m_label2->adjustSize();
    m_label2->show();
    m_text2->show();
    m_text2->clear();
    m_text1->setFont(core::boldSansFont(12));
    m_request = request;
    m_text1->setText(request.startText);
    const documents::DocumentKind* kind = ReplaceKind(request.mode);
    const documents::ReplaceField* field =
        kind ? ReplaceFieldOf(*kind, request.fieldCode) : nullptr;
    if (field == nullptr) {
        return;
    }
    const bool copies = !ReplacesWhereItStands(*field);
    if (copies) {
        m_label1->setText(QStringLiteral("Копира текста във всички документи."));
        m_label2->hide();
        m_text2->hide();
    }
    if (!field->oldCaption.isEmpty()) {
        m_label1->setText(field->oldCaption);
    }
    if (!field->newCaption.isEmpty()) {
        m_label2->setText(field->newCaption);
    }
    m_label1->adjustSize();
    m_label2->adjustSize();
    if (copies || field->smallText) {
        m_text1->setFont(core::boldSansFont(10));
    }
}

void frmCopy::ok() {
    const documents::DocumentKind* kind = ReplaceKind(m_request.mode);
    const documents::ReplaceField* field =
        kind ? ReplaceFieldOf(*kind, m_request.fieldCode) : nullptr;
    const bool inPlace = field != nullptr && ReplacesWhereItStands(*field);
    ReplaceOrder order{m_request.mode, m_request.fieldCode, m_text1->text(), m_text2->text()};
    order.replacedOrCopiedBox = m_text1;
    order.newTextBox = m_text2;
    if (!inPlace) {
        // The screen may have changed since F2: what the user typed into the box since stays.
        order.startText = m_request.startText;
        order.boxHoldsTyping = m_request.holdsTyping && m_request.holdsTyping();
    }
    QString written;
    bool recordTook = false;
    const ReplaceResult result = ReplaceInAllDocuments(order, &written, &recordTook);
    // A refused text stays for correction: the box told of has the keys, its text selected.
    if (result != ReplaceResult::Done) {
        return;
    }
    // The screen's box takes the new account only when it holds the old one.
    if (inPlace && m_request.writeBack && m_request.currentText) {
        const std::optional<QString> now = m_request.currentText();
        if (now && now->trimmed() == m_text1->text().trimmed()) {
            m_request.writeBack(written);
        }
    }
    // The copy reached the record: its box shows it.
    if (recordTook && m_request.showField) {
        m_request.showField();
    }
    close();
}

bool frmCopy::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_exit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

frmCopy* OpenCopyDialog(const documents::ReplaceRequest& request) {
    auto& dialog = theDialog();
    if (!dialog) {
        dialog = new frmCopy();
        // The dialog has no place of its own: it opens over the screen whose key opened it.
        ui::centreOnCaller(*dialog, QApplication::activeWindow());
    }
    dialog->setRequest(request);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

frmCopy* CopyDialog() {
    return theDialog();
}

} // namespace tandril::transfer
