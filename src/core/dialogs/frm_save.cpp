/*
 * Shows a modal dialog of three keys whose captions, visibility and height depend on the task. A
 * caller picks one prepare method and then calls run, which returns the SaveMode stored by choose.
 * The prepare methods change only parts of the layout, so a second one on the same dialog can
 * inherit a hidden key, a title or a height from the first. Each of them ends in fitKeys, directly
 * or through setHeightTwips, to match keys and window to the new texts.
 */
#include "core/dialogs/frm_save.h"

#include "core/gui/dialog_style.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace tandril::core {

namespace {

const QString kSaveText = QStringLiteral("Презапис  No:  ");
const QString kSaveAsText = QStringLiteral("Нов запис No:  ");
const QString kPrintCaption = QStringLiteral("Печат на документ");
constexpr int kDesignWidth = 2580;
constexpr int kDesignHeight = 2865;
constexpr int kKeyLeft = 540;
constexpr int kKeyWidth = 1575;

} // namespace

frmSave::frmSave(QWidget* parent) : QDialog(parent) {
    styleFixedDialog(*this, QStringLiteral("frmSave"), QStringLiteral("Записва документ"),
                     0x00C0C0C0, ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    ui::placeWindowTwips(*this, 4500, 3450);

    m_lblSpr = new QLabel(QStringLiteral("За СПРАВКИ"), this);
    m_lblSpr->setObjectName(QStringLiteral("lblSpr"));
    m_lblSpr->move(ui::twips(750, 150));
    m_lblSpr->hide();
    m_cancel = makeKey(*this, QStringLiteral("Cancel"), QStringLiteral("ОТКАЗ"), kKeyLeft, 570,
                       kKeyWidth, 585);
    m_saveAs =
        makeKey(*this, QStringLiteral("SaveAs"), kSaveAsText, kKeyLeft, 1200, kKeyWidth, 615);
    m_save = makeKey(*this, QStringLiteral("Save"), kSaveText, kKeyLeft, 1860, kKeyWidth, 615);
    // Enter presses the key that has the focus; there is no default key.
    for (QPushButton* key : {m_cancel, m_saveAs, m_save}) {
        key->setAutoDefault(true);
    }
    // The order differs from the layout, where cancel is on top and save at the bottom. showEvent
    // tries the keys in this same order.
    setTabOrder(m_save, m_cancel);
    setTabOrder(m_cancel, m_saveAs);
    connect(m_cancel, &QPushButton::clicked, this, [this] { choose(0); });
    connect(m_saveAs, &QPushButton::clicked, this, [this] { choose(2); });
    connect(m_save, &QPushButton::clicked, this, [this] { choose(1); });
    // Comes after the keys are made, because it calls fitKeys, which measures all three.
    setHeightTwips(kDesignHeight);
}

void frmSave::prepareSave(std::int32_t current, std::int32_t freeNumber) {
    m_save->setText(WithNumber(kSaveText, current));
    // With current 12 and freeNumber 40 both save keys show; with current 0 or 40 only the
    // new-number key is left beside cancel.
    m_save->setVisible(current != 0 && current != freeNumber);
    m_saveAs->setText(WithNumber(kSaveAsText, freeNumber));
    fitKeys();
}

void frmSave::preparePrintCopies() {
    setWindowTitle(kPrintCaption);
    // The result belongs to the key, not to its caption: here "2 копия" returns 1 and "1 копие"
    // returns 2.
    m_save->setText(QStringLiteral("2 копия"));
    m_saveAs->setText(QStringLiteral("1 копие"));
    fitKeys();
}

void frmSave::prepareCashPrint() {
    setWindowTitle(kPrintCaption);
    m_save->hide();
    m_saveAs->setText(QStringLiteral("Печат"));
    setHeightTwips(2340);
}

void frmSave::prepareReportsCopy(std::int32_t current, std::int32_t freeSprNumber) {
    // The caption counts even though the key is hidden, since fitKeys measures hidden keys too.
    m_save->setText(WithNumber(kSaveText, current));
    m_save->hide();
    m_saveAs->setText(WithNumber(kSaveAsText, freeSprNumber));
    m_lblSpr->show();
    setHeightTwips(2600);
}

void frmSave::prepareTravelOrderPrint() {
    setWindowTitle(kPrintCaption);
    m_save->setText(QStringLiteral("Печата гръб"));
    m_saveAs->setText(QStringLiteral("Печата лице"));
    fitKeys();
}

void frmSave::setHeightTwips(int height) {
    // Has to come before fitKeys, which may widen the window beyond the design width passed here.
    ui::setDesignSize(*this, kDesignWidth, height);
    fitKeys();
}

void frmSave::placeBeside(const QWidget& caller, int dx, int dy) {
    // The target point lies dx left of the caller's outer right edge and dy below its top. The
    // edge is left + width because QRect::right() is one pixel less.
    const QRect outer = ui::outerRect(caller);
    ui::placeInside(
        *this, QPoint(outer.left() + outer.width() - ui::twips(dx), outer.top() + ui::twips(dy)),
        &caller);
}

std::int16_t frmSave::run() {
    // The result is not used, because cancel closes through accept() as well.
    exec();
    return SaveMode;
}

void frmSave::fitKeys() {
    // A key is as wide as its text needs (a long number), never narrower than designed; the
    // window grows with the keys. Done as the texts are set, so that the window has its width
    // before it is shown and placed.
    int width = ui::twips(kKeyWidth);
    for (QPushButton* key : {m_save, m_cancel, m_saveAs}) {
        width = std::max(width, keyWidthNeeded(*key));
    }
    for (QPushButton* key : {m_save, m_cancel, m_saveAs}) {
        key->resize(width, key->height());
    }
    // The window gains just what the keys gained: if a caption needs 30 pixels more than designed,
    // both grow by 30 and the margins stay.
    setFixedWidth(ui::clientSizeTwips(kDesignWidth, kDesignHeight).width() + width -
                  ui::twips(kKeyWidth));
}

void frmSave::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    for (QPushButton* key : {m_save, m_cancel, m_saveAs}) {
        // isHidden() tells whether the key itself was hidden, whatever the state of the window.
        // The focus thus goes to save if it is offered and otherwise to cancel, and Enter presses
        // that key.
        if (!key->isHidden()) {
            key->setFocus();
            break;
        }
    }
}

void frmSave::keyPressEvent(QKeyEvent* event) {
    // No cancel key: Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        // Stops Esc before QDialog, which would reject the dialog and close it without passing
        // through choose.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSave::choose(std::int16_t mode) {
    SaveMode = mode;
    accept();
}

} // namespace tandril::core
