/*
 * Builds a fixed-size box with two centred labels, a thin line and an OK key, and shows it through
 * ShowSingle. The constructor leaves both labels empty; ShowAbout fills them once it has the
 * window, so the texts are set again on each call.
 */
#include "core/dialogs/frm_about.h"

#include "core/gui/dialog_style.h"
#include "core/gui/single_windows.h"
#include "core/params.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tandril::core {

namespace {

constexpr int kWidth = 5160;
constexpr int kHeight = 3195;

QLabel* blueLabel(QWidget& parent, const QString& name, const QFont& font, int top) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = label->palette();
    // The colour number is in blue, green, red order, so FF in its highest colour byte means blue.
    p.setColor(QPalette::WindowText, ui::bgrColor(0x00FF0000));
    label->setPalette(p);
    // The label starts at the left edge and spans the window's width, so centring the text in the
    // label centres it in the window.
    label->setGeometry(0, ui::twips(top), ui::twips(kWidth) - ui::kFramePixelsWide, ui::twips(420));
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    styleFixedDialog(*this, QStringLiteral("frmAbout"), QStringLiteral("За програмата"), 0x0080FF80,
                     ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    m_heading = blueLabel(*this, QStringLiteral("lblHeading"),
                          ui::formFont(QStringLiteral("Times New Roman"), 15.75, true), 240);
    m_version = blueLabel(*this, QStringLiteral("lblVersion"),
                          ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true), 720);
    auto* line = new QFrame(this);
    // Runs from 390 to 4740 twips, hence the difference as width; the height is one plain pixel.
    line->setGeometry(ui::twips(390), ui::twips(1080), ui::twips(4740 - 390), 1);
    setBackground(*line, 0x00000000);
    auto* ok = makeKey(*this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 2070, 2640, 1095, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    ui::setDesignSize(*this, kWidth, kHeight);
}

frmAbout* ShowAbout() {
    // The unchecked cast relies on the name "frmAbout" being used only for windows of this class.
    auto* about = static_cast<frmAbout*>(ShowSingle(QStringLiteral("frmAbout"), [] {
        auto* box = new frmAbout();
        ui::centreOnCaller(*box, nullptr);
        return box;
    }));
    about->lblHeading()->setText(QStringLiteral("ТАНДРИЛ"));
    about->lblVersion()->setText(kVersionText);
    return about;
}

} // namespace tandril::core
