/*
 * Installs Qt's own Bulgarian translations on the running application, then checks the words on
 * standard dialog buttons.
 */
#include "platform/gui/qt_translations.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tandril::ui {
namespace {

TEST(QtTranslations, QtsOwnButtonsSpeakBulgarian) {
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()))
        << "Qt's Bulgarian translations are not installed (qt6-translations-l10n)";
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    // Qt marks a button's shortcut letter with "&", so it is dropped before comparing. The texts
    // are copied before the translators go.
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
    const QString close = box.button(QDialogButtonBox::Close)->text().remove(u'&');
    // Leave the other tests of this binary with Qt's own texts.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        // The loop walks a separate list of pointers, so deleting a child leaves it intact.
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    EXPECT_EQ(cancel, QStringLiteral("Отказ"));
    EXPECT_EQ(close, QStringLiteral("Затваряне"));
}

} // namespace
} // namespace tandril::ui
