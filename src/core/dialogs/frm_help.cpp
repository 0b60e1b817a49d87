#include "core/dialogs/frm_help.h"

#include "core/dialogs/help_text.h"
#include "core/gui/dialog_style.h"
#include "core/gui/single_windows.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace tandril::core {

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Помощна информация"));
    setBackground(*this, 0x00FFFF00);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtHelp"));
    m_text->setReadOnly(true);
    m_text->setFont(ui::formFont(QStringLiteral("Courier New"), 11.25));
    m_text->move(ui::twips(120), -ui::twips(30));
    // Every key reaches the window before the text box, so that Esc always closes it.
    m_text->installEventFilter(this);
    m_text->viewport()->installEventFilter(this);
    resize(ui::clientSizeTwips(10000, 6000));
}

void frmHelp::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The box keeps 510 twips less than the window's outer height and 360 less than its
    // width; a window too small for that leaves the box as it was.
    const QSize outer = size() + QSize(ui::kFramePixelsWide, ui::kFramePixelsHigh);
    const int w = outer.width() - ui::twips(360);
    const int h = outer.height() - ui::twips(510);
    if (w > 0 && h > 0) {
        m_text->resize(w, h);
    }
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

frmHelp* ShowHelp() {
    return ShowHelp(HelpText(), QStringLiteral("Помощна информация"));
}

frmHelp* ShowHelp(const QString& text, const QString& title) {
    auto* help =
        static_cast<frmHelp*>(ShowSingle(QStringLiteral("frmHelp"), [] { return new frmHelp(); }));
    help->txtHelp()->setPlainText(text);
    help->setWindowTitle(title);
    return help;
}

} // namespace tandril::core
