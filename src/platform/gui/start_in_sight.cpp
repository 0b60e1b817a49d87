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

// The box has the focus, or has it back as soon as its window is active again.
bool beingTypedIn(const QLineEdit& box, const QWidget& focusHolder) {
    const QWidget* inWindow = box.window()->focusWidget();
    return box.hasFocus() || inWindow == &box || inWindow == &focusHolder;
}

void watch(QLineEdit& box, QWidget& focusHolder) {
    new StartOnLeave(box, focusHolder);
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
    // Selected backwards: the caret stands where the selection ends, here at the start.
    const int length = int(box.text().size());
    box.setSelection(length, -length);
}

} // namespace tandril::ui
