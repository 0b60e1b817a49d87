/*
 * Builds a fixed window with a coloured caption and edit box for each entry of PodpisRows(),
 * prefilled from PodpisShown(). The constructor does the layout and wiring; afterwards the boxes
 * hold the typing until the save key gathers their texts into one list for SavePodpisi. The exit
 * key and Escape close without saving.
 */
#include "reference/frm_podpisi.h"

#include "core/gui/dialog_style.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "reference/gui/box_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tandril::reference {

namespace {

constexpr std::uint32_t kBackground = 0x00FF8080;
constexpr int kLeft = 210;
constexpr int kTop = 480;
// Twips from one row to the next: the 225 label and the 285 box take 510, leaving a gap of 75.
// With nine rows the last box ends at 480 + 8 * 585 + 510 = 5670, inside the 6165 design height.
constexpr int kRowStep = 585;
constexpr int kLabelHeight = 225;

} // namespace

frmPodpisi::frmPodpisi(QWidget* parent) : QWidget(parent) {
    QFont font = ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true);
    styleFixedWindow(*this, QStringLiteral("frmPodpisi"),
                     QStringLiteral("Подписи в края на справките"), kBackground, font);
    int top = kTop;
    for (const PodpisRow& row : PodpisRows()) {
        QLabel* label = makeLabel(*this, QStringLiteral("Label%1").arg(row.line),
                                  QString::fromUtf8(row.label), kLeft, top, 7005, kLabelHeight);
        label->adjustSize();
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ui::bgrColor(row.colour));
        label->setPalette(p);
        // Shown without trailing blanks, and never longer than the line can hold, so that
        // nothing typed runs past the end unseen.
        QLineEdit* box = makeBox(*this, QStringLiteral("Text%1").arg(row.line), kLeft,
                                 top + kLabelHeight, 7005, 285, 85, label->text());
        paintBox(*box, row.colour);
        box->setText(PodpisShown(row.line));
        box->setCursorPosition(0);
        // Line numbers start at 1, array slots at 0. Every slot must be filled here, since saving
        // dereferences Text() for each line.
        m_boxes[std::size_t(row.line) - 1] = box;
        top += kRowStep;
    }
    for (std::size_t i = 0; i + 1 < PodpisRows().size(); ++i) {
        setTabOrder(Text(PodpisRows()[i].line), Text(PodpisRows()[i + 1].line));
    }
    m_save = core::makeKey(*this, QStringLiteral("cmdSave"), QStringLiteral("Запис"), 4800, 60,
                           1155, 345);
    m_exit = core::makeKey(*this, QStringLiteral("cmdExit"), QStringLiteral("Изход"), 6000, 60,
                           1155, 345);
    connect(m_save, &QPushButton::clicked, this, [this] {
        QStringList lines;
        for (int line = 1; line <= kPodpisRows; ++line) {
            lines << Text(line)->text();
        }
        SavePodpisi(lines);
    });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    ui::setDesignSize(*this, 7425, 6165);
    ui::placeWindowTwips(*this, 2805, 1785);
}

void frmPodpisi::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tandril::reference
