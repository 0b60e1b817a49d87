#include "documents/common/gui/box_form.h"

#include "platform/gui/units.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace tandril::documents {

namespace {

const QColor kFocusYellow(255, 255, 0);
const QColor kRestWhite(255, 255, 255);

} // namespace

BoxForm::BoxForm(const FormSpec& form, int firstNumber, QWidget* parent)
    : QWidget(parent), CurrentField(std::int16_t(firstNumber - 1)), m_form(form),
      m_firstNumber(firstNumber) {
    setObjectName(form.objectName);
    setWindowTitle(form.caption);
    ui::setDesignSize(*this, form.widthTwips, form.heightTwips);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, form.background);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSizeF(form.pointSize);
    font.setBold(true);
    setFont(font);
    for (const auto& caption : form.captions) {
        makeCaption(caption);
    }
}

BoxForm::~BoxForm() {
    // The boxes outlive this part of the window while it is taken down: their last focus
    // events must not reach the table.
    for (const auto& b : m_boxes) {
        b.widget->removeEventFilter(this);
    }
}

QWidget* BoxForm::makeCaption(const CaptionSpec& caption) {
    auto* label = new QLabel(caption.text, this);
    QFont font(caption.family);
    font.setPointSizeF(caption.pointSize);
    font.setBold(caption.bold);
    label->setFont(font);
    label->setAlignment(caption.align);
    label->setWordWrap(caption.wrap);
    label->setGeometry(ui::twipsRect(caption.twips));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void BoxForm::setBoxes(std::vector<BoxSpec> boxes) {
    for (auto& def : boxes) {
        Box box{std::move(def), nullptr};
        const int index = int(m_boxes.size());
        if (box.def.multiLine) {
            auto* edit = new QPlainTextEdit(this);
            edit->setTabChangesFocus(true);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, index] { edited(index); });
            box.widget = edit;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setAlignment(box.def.align);
            if (box.def.maxLength > 0) {
                edit->setMaxLength(box.def.maxLength);
            }
            connect(edit, &QLineEdit::textEdited, this, [this, index] { edited(index); });
            box.widget = edit;
        }
        box.widget->setObjectName(box.def.name);
        box.widget->setGeometry(ui::twipsRect(box.def.twips));
        if (box.def.pointSize > 0) {
            QFont font = this->font();
            font.setPointSize(box.def.pointSize);
            box.widget->setFont(font);
        }
        box.widget->installEventFilter(this);
        m_boxes.push_back(std::move(box));
        setColour(m_boxes.back(), m_boxes.back().def.shaded ? m_form.shade : kRestWhite);
    }
}

QWidget* BoxForm::box(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : box(i);
}

int BoxForm::indexOf(const QString& name) const {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].def.name == name) {
            return int(i);
        }
    }
    return -1;
}

QString BoxForm::boxText(int index) const {
    QWidget* w = box(index);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

QString BoxForm::boxText(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? QString() : boxText(i);
}

void BoxForm::setBoxText(const QString& name, const QString& text) {
    QWidget* w = box(name);
    if (w == nullptr) {
        return;
    }
    const bool was = m_painting;
    m_painting = true;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(text);
    } else {
        static_cast<QPlainTextEdit*>(w)->setPlainText(text);
    }
    m_painting = was;
}

void BoxForm::setColour(const Box& box, const QColor& colour) {
    QPalette palette = box.widget->palette();
    palette.setColor(QPalette::Base, colour);
    box.widget->setPalette(palette);
}

void BoxForm::copyToRecord(bool leaving) {
    const int current = CurrentField - m_firstNumber;
    // While a box that copies only when left is being typed in, no box is copied.
    if (!leaving && current >= 0 && current < boxCount() &&
        m_boxes[std::size_t(current)].def.copyOnlyOnLeave) {
        return;
    }
    for (int i = 0; i < boxCount(); ++i) {
        m_boxes[std::size_t(i)].def.rule.toRecord(boxText(i));
    }
}

void BoxForm::showRecord() {
    for (const auto& b : m_boxes) {
        setBoxText(b.def.name, b.def.rule.toScreen());
    }
}

void BoxForm::edited(int) {
    if (!m_painting) {
        copyToRecord(false);
    }
}

void BoxForm::focusIn(int index) {
    CurrentField = std::int16_t(index + m_firstNumber);
    setColour(m_boxes[std::size_t(index)], kFocusYellow);
}

void BoxForm::focusOut(int index) {
    const Box& b = m_boxes[std::size_t(index)];
    setColour(b, b.def.shaded ? m_form.shade : kRestWhite);
    leave(index);
}

void BoxForm::leave(int index) {
    const Box& b = m_boxes[std::size_t(index)];
    if (b.def.onLeave) {
        QString text = boxText(index);
        b.def.onLeave(text);
        setBoxText(b.def.name, text);
    }
    copyToRecord(true);
    showRecord();
}

void BoxForm::leaveCurrentBox() {
    const int current = CurrentField - m_firstNumber;
    if (current >= 0 && current < boxCount()) {
        leave(current);
    } else {
        copyToRecord(true);
    }
}

void BoxForm::enter() {
    const int current = CurrentField - m_firstNumber;
    if (current < 0 || current >= boxCount()) {
        return;
    }
    box((current + 1) % boxCount())->setFocus(Qt::TabFocusReason);
}

void BoxForm::functionKey2(int) {}

bool BoxForm::eventFilter(QObject* watched, QEvent* event) {
    int index = -1;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].widget == watched) {
            index = int(i);
        }
    }
    if (index < 0) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(index);
        break;
    case QEvent::FocusOut: {
        // A dialog or menu taking the focus for a while is not the user leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            focusOut(index);
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_F2:
            functionKey2(CurrentField);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enter();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BoxForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoxForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    for (const auto& shape : m_form.shapes) {
        const QRect r = ui::twipsRect(shape.twips);
        if (shape.fill.isValid()) {
            p.fillRect(r, shape.fill);
        }
        if (shape.frame) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

} // namespace tandril::documents
