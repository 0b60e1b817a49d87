// What the tests of the date boxes share: an entry screen opened from its menu item on a new
// document, a box typed over as a user types and left with Tab, the words a text that is no
// date is told in, and what a kind has stored.
#pragma once

#include "support/fixed_clock.h"
#include "support/gui/screen_fixture.h"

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

inline documents::DocumentKind* kindByTag(const char* tag) {
    for (documents::DocumentKind* kind : documents::DocumentKinds()) {
        if (kind->info().tag == QString::fromLatin1(tag)) {
            return kind;
        }
    }
    return nullptr;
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

// The box is clicked, its text selected with Ctrl+A and typed over; Tab leaves it.
inline void typeOverAndTab(QWidget* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

class DateBoxFixture : public ScreenFixture<documents::EntryScreen> {
protected:
    // The screen of the menu item, on a new document: nothing another test left in the kind's
    // record plays a part. Each Save then stores a new document.
    void openMenu(const char* menu) {
        const core::WindowEntry* entry = core::RegisteredWindow(QString::fromLatin1(menu));
        ASSERT_NE(entry, nullptr);
        screen = qobject_cast<documents::EntryScreen*>(entry->create());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(showActive(screen));
        door.answer({ui::Answer::Ok});
        press("cmdNew");
        door.clear();
        choice = 2;
    }

    void press(const char* key) {
        QTest::mouseClick(screen->key(QString::fromLatin1(key)), Qt::LeftButton);
        QApplication::processEvents();
    }

    FixedClock clock{QDateTime(QDate(2026, 12, 16), QTime(9, 0))};
};

} // namespace tandril::test
