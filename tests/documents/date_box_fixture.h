// What the tests of the date boxes share: an entry screen opened from its menu item on a new
// document, a box typed over as a user types and left with Tab, the words a text that is no
// date is told in, and what a kind has stored.
#pragma once

#include "support/gui/menu_screen_fixture.h"

#include "core/launcher_registry.h"
#include "documents/common/document_kind.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::test {

inline QString noDateMessage(const QString& caption, const QString& text) {
    return QStringLiteral("Полето „") + caption + QStringLiteral("“ съдържа „") + text +
           QStringLiteral("“, което не е дата.\r\nВъведете датата във вида дд.мм.гггг.");
}

// What the kind's last stored document holds in `column`, as stored.
inline QString lastStoredText(const char* tag, const char* column) {
    QString text;
    kindByTag(tag)->mainTable().walkStoredTexts({QString::fromLatin1(column)},
                                                [&text](const QStringList& values) {
                                                    text = values.front();
                                                    return true;
                                                });
    return text;
}

class DateBoxFixture : public MenuScreenFixture {
protected:
    // The screen of the menu item, on a new document: nothing another test left in the kind's
    // record plays a part. Each Save then stores a new document.
    void openMenu(const char* menu) {
        openFromMenu(menu);
        startNew();
        choice = 2;
    }
};

} // namespace tandril::test
