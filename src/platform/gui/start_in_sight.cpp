#include "platform/gui/start_in_sight.h"

#include "platform/gui/focus_loss.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace tandril::ui {

namespace {

// Watches the widget that takes and gives the focus for the box (the box itself, or the combo
// box around it, which hands its focus events to its box without passing them through filters).
class StartOnLeave final : public QObject {
public:
    StartOnLeave(QLineEdit& box, QObject& focusHolder) : QObject(&box), m_box(&box) {
        focusHolder.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box the keys are taken back from after a message is at rest as a left one is. A box
        // being destroyed gives up its focus when it is a line box no more: nothing to put at
        // rest then.
        if (event->type() == QEvent::FocusOut) {
            const FocusLoss loss = focusLossOf(*static_cast<QFocusEvent*>(event));
            auto* box = qobject_cast<QLineEdit*>(m_box);
            if (box != nullptr && (loss == FocusLoss::Left || loss == FocusLoss::KeysGivenBack)) {
                box->setCursorPosition(0);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject* m_box;
};

// Qt drops the selection of a box without the focus once its window has come back to the
// front, a moment after: by then the box holding the window's keys has them back, unless the
// window went behind again meanwhile (a second message box right after the first, on a busy
// machine). The whole text selected for the keys after a message would be lost so, and the
// next key typed would not replace it. The box holding its window's keys is told nothing of
// the window's return: it has the focus back with the window, and its selection stays.
class SelectionOnReturn final : public QObject {
public:
    explicit SelectionOnReturn(QLineEdit& box) : QObject(&box) {
        setObjectName(QStringLiteral("tandrilSelectionOnReturn"));
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            const auto* box = static_cast<QWidget*>(watched);
            const QWidget* keys = box->window()->focusWidget();
            if (keys != nullptr && (keys == box || keys == box->focusProxy())) {
                // Its look still follows the window's: the change of activation repaints it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void keepSelectionOnReturn(QLineEdit& box) {
    if (box.findChild<SelectionOnReturn*>(QStringLiteral("tandrilSelectionOnReturn"),
                                          Qt::FindDirectChildrenOnly) == nullptr) {
        new SelectionOnReturn(box);
    }
}

// The box has the focus, or has it back as soon as its window is active again.
bool beingTypedIn(const QLineEdit& box, const QWidget& focusHolder) {
    const QWidget* inWindow = box.window()->focusWidget();
    return box.hasFocus() || inWindow == &box || inWindow == &focusHolder;
}

void watch(QLineEdit& box, QWidget& focusHolder) {
    new StartOnLeave(box, focusHolder);
    keepSelectionOnReturn(box);
    // Setting a text puts the caret at its end, which scrolls a long text to its end.
    QObject::connect(&box, &QLineEdit::cursorPositionChanged, &box,
                     [&box, &focusHolder](int, int now) {
                         if (now != 0 && !beingTypedIn(box, focusHolder)) {
                             box.setCursorPosition(0);
                         }
                     });
    box.setCursorPosition(0);
}

} // namespace

void keepStartInSight(QLineEdit& box) {
    watch(box, box);
}

void keepStartInSight(QComboBox& combo) {
    if (QLineEdit* box = combo.lineEdit()) {
        watch(*box, combo);
    }
}

void selectWholeFromStart(QLineEdit& box) {
    keepSelectionOnReturn(box);
    // Selected backwards: the caret stands where the selection ends, here at the start.
    const int length = int(box.text().size());
    box.setSelection(length, -length);
}

} // namespace tandril::ui
