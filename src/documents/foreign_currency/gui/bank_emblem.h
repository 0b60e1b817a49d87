// The bank's emblem in the head of the foreign-currency screens: the mark the printed forms
// carry, stretched into its place on the window.
#pragma once

#include <QRect>

class QWidget;

namespace tandril::documents {

void addBankEmblem(QWidget& window, const QRect& twips);

} // namespace tandril::documents
