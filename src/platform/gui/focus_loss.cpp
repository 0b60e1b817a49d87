#include "platform/gui/focus_loss.h"

#include <QApplication>
#include <QFocusEvent>

namespace tandril::ui {

namespace {

int givingKeysBack = 0;

} // namespace

GivingKeysBack::GivingKeysBack() {
    ++givingKeysBack;
}

GivingKeysBack::~GivingKeysBack() {
    --givingKeysBack;
}

FocusLoss focusLossOf(const QFocusEvent& event) {
    if (givingKeysBack > 0) {
        return FocusLoss::KeysGivenBack;
    }
    // While a popup is open, Qt may move the focus into it for reasons of its own.
    if (event.reason() == Qt::PopupFocusReason || QApplication::activePopupWidget() != nullptr) {
        return FocusLoss::Popup;
    }
    if (event.reason() == Qt::ActiveWindowFocusReason) {
        return FocusLoss::OtherWindow;
    }
    return FocusLoss::Left;
}

bool focusComesBack(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

} // namespace tandril::ui
