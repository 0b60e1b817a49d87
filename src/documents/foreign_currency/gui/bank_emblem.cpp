/*
 * Puts the emblem picture on a window as a label scaled to the given place.
 */
#include "documents/foreign_currency/gui/bank_emblem.h"

#include "platform/gui/units.h"

#include <QLabel>
#include <QPixmap>

namespace tandril::documents {

void addBankEmblem(QWidget& window, const QRect& twips) {
    // The window is the label's parent and deletes it.
    auto* emblem = new QLabel(&window);
    emblem->setObjectName(QStringLiteral("Image1"));
    emblem->setPixmap(QPixmap(QStringLiteral(":/print/emblem.png")));
    emblem->setScaledContents(true);
    emblem->setGeometry(ui::twipsRect(twips));
    // Clicks pass through to the window beneath.
    emblem->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace tandril::documents
