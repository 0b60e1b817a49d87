#include "platform/gui/text_as_told.h"

#include "platform/gui/unbroken_names.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <optional>

namespace tandril::ui {

namespace {

class TextAsTold final : public QObject {
public:
    explicit TextAsTold(QLabel& label) : QObject(&label), m_label(label) {
        label.installEventFilter(this);
        // Qt's own menu copies what the label shows, joiners and all.
        label.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&label, &QWidget::customContextMenuRequested, this, &TextAsTold::showMenu);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_label) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
                if (m_label.hasSelectedText()) {
                    handOut(QClipboard::Clipboard);
                }
                event->accept();
                return true;
            }
            // Select All offers the selection to the desktop, as a mouse selection does.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
                return labelFirst(event);
            }
            return false;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_pressedAt = mouse->position().toPoint();
            // A press inside the selection leaves it as it was: the label then waits to see
            // whether the mouse drags it.
            m_selectionAtPress.reset();
            if (mouse->button() == Qt::LeftButton && m_label.hasSelectedText()) {
                m_selectionAtPress = selection();
            }
            return false;
        }
        case QEvent::MouseMove:
            return dragged(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_selectionAtPress.reset();
            // Only the left button selects.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                return labelFirst(event);
            }
            return false;
        default:
            return false;
        }
    }

private:
    struct Selection {
        int start = -1;
        QString text;
        bool operator==(const Selection&) const = default;
    };

    Selection selection() const { return {m_label.selectionStart(), m_label.selectedText()}; }

    // What the user selected, as told: the label's paragraph ends as line ends, no joiner.
    QString selectedAsTold() const {
        QString text = m_label.selectedText();
        text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
        text.replace(QChar::LineSeparator, QChar(u'\n'));
        return withoutJoiners(text);
    }

    void handOut(QClipboard::Mode mode) const {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
            return;
        }
        clipboard->setText(selectedAsTold(), mode);
    }

    // The label takes the event first (it selects, and offers its own selection to the desktop);
    // the selection it then holds is offered again, as told.
    bool labelFirst(QEvent* event) {
        static_cast<QObject&>(m_label).event(event);
        if (m_label.hasSelectedText()) {
            handOut(QClipboard::Selection);
        }
        return true;
    }

    // A drag that starts on the selection carries the text as told; the label would carry what
    // it shows.
    bool dragged(const QMouseEvent& move) {
        if (!m_selectionAtPress || !(move.buttons() & Qt::LeftButton)) {
            return false;
        }
        if (selection() != *m_selectionAtPress) {
            // The press started a new selection: the mouse is selecting, not dragging.
            m_selectionAtPress.reset();
            return false;
        }
        if ((move.position().toPoint() - m_pressedAt).manhattanLength() <=
            QApplication::startDragDistance()) {
            return true;
        }
        m_selectionAtPress.reset();
        auto* data = new QMimeData;
        data->setText(selectedAsTold());
        auto* drag = new QDrag(&m_label);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        return true;
    }

    void showMenu(const QPoint& at) {
        // Qt's own words for the label's menu, in the user's language.
        auto* menu = new QMenu(&m_label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(
            QCoreApplication::translate("QWidgetTextControl", "&Copy") + QChar(u'\t') +
                QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
            this, [this] { handOut(QClipboard::Clipboard); });
        copy->setEnabled(m_label.hasSelectedText());
        menu->addSeparator();
        menu->addAction(
            QCoreApplication::translate("QWidgetTextControl", "Select All") + QChar(u'\t') +
                QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
            this, [this] {
                m_label.setSelection(0, int(m_label.text().size()));
                handOut(QClipboard::Selection);
            });
        menu->popup(m_label.mapToGlobal(at));
    }

    QLabel& m_label;
    QPoint m_pressedAt;
    std::optional<Selection> m_selectionAtPress;
};

} // namespace

void handOutTextAsTold(QLabel& label) {
    new TextAsTold(label);
}

} // namespace tandril::ui
