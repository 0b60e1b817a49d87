/*
 * Shows a modal choice of up to four keys and turns the pressed one into a number. Each click
 * handler passes its number to choose, which stores it in PrintFlag and closes the dialog; run
 * clears PrintFlag, shows the dialog and returns what was stored. The marked-area key starts
 * hidden, so offerMarkedArea has to be called before run.
 */
#include "core/dialogs/frm_get_print.h"

#include "core/gui/dialog_style.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QLabel>
#include <QPushButton>

namespace tandril::core {

namespace {

constexpr int kDesignWidth = 4035;
constexpr int kDesignHeight = 2925;

} // namespace

frmGetPrint::frmGetPrint(QWidget* parent) : QDialog(parent) {
    styleFixedDialog(*this, QStringLiteral("frmGetPrint"), QStringLiteral("Печат"), 0x00E0E0E0,
                     ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    ui::placeWindowTwips(*this, 4305, 2280);

    auto* heading = new QLabel(QStringLiteral("Печат на документ ?"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(ui::formFont(QStringLiteral("Microsoft Sans Serif"), 12, true));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = heading->palette();
    p.setColor(QPalette::WindowText, ui::bgrColor(0x00C00000));
    heading->setPalette(p);
    // The left margin of 645 is repeated on the right, 4035 - 2 * 645 = 2745, which keeps the
    // heading centred.
    heading->setGeometry(ui::twipsRect(645, 90, kDesignWidth - 2 * 645, 400));

    m_cancel =
        makeKey(*this, QStringLiteral("cmdCancel"), QStringLiteral("Отказ"), 360, 540, 3315, 495);
    m_cancel->setFont(ui::formFont(QStringLiteral("Microsoft Sans Serif"), 12, true));
    m_print1 = makeKey(*this, QStringLiteral("cmdPrint1"), QStringLiteral("Печата текуща страница"),
                       360, 1080, 3315, 495);
    m_printAll = makeKey(*this, QStringLiteral("cmdPrintAll"), QStringLiteral("Печата всичко"), 360,
                         1620, 3315, 435);
    m_mark = makeKey(*this, QStringLiteral("cmdMark"), QStringLiteral("Печата маркирана област"),
                     360, 2100, 3315, 435);
    m_mark->hide();
    for (QPushButton* key : {m_cancel, m_print1, m_printAll, m_mark}) {
        // An auto-default key is pressed by Enter while it has the focus. As the focus starts on
        // cancel, Enter straight after opening prints nothing.
        key->setAutoDefault(true);
    }
    setTabOrder(m_cancel, m_print1);
    setTabOrder(m_print1, m_printAll);
    setTabOrder(m_printAll, m_mark);
    connect(m_cancel, &QPushButton::clicked, this, [this] { choose(0); });
    connect(m_print1, &QPushButton::clicked, this, [this] { choose(1); });
    connect(m_printAll, &QPushButton::clicked, this, [this] { choose(2); });
    connect(m_mark, &QPushButton::clicked, this, [this] { choose(3); });
    ui::setDesignSize(*this, kDesignWidth, kDesignHeight);
    m_cancel->setFocus();
}

void frmGetPrint::offerMarkedArea() {
    m_mark->show();
    // The height is counted from the constant, so a second call leaves it at 3325. Nothing in this
    // class hides the key again, so it stays for later showings.
    ui::setDesignSize(*this, kDesignWidth, kDesignHeight + 400);
}

std::int16_t frmGetPrint::run() {
    // Every showing starts as a cancel, so that closing it by its close box never repeats the
    // choice of an earlier showing.
    PrintFlag = 0;
    // The result is dropped because cancel closes through accept() too; only PrintFlag tells the
    // choices apart.
    exec();
    return PrintFlag;
}

void frmGetPrint::choose(std::int16_t flag) {
    PrintFlag = flag;
    accept();
}

} // namespace tandril::core
