// The fixture of the tests that walk every entry screen holding one sort of box: the screen
// opened from its menu entry as the user opens it (its page or companion window shown where
// the box lies), New pressed as the user starts a document, keys clicked with the mouse, the
// kind's stored documents counted, and every print written to a PDF of the test's own.
#pragma once

#include "support/fixed_clock.h"
#include "support/gui/screen_fixture.h"

#include "core/launcher_registry.h"
#include "documents/common/document_kind.h"
#include "platform/print/printer_choice.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace tandril::test {

inline documents::DocumentKind* kindByTag(const char* tag) {
    for (documents::DocumentKind* kind : documents::DocumentKinds()) {
        if (kind->info().tag == QString::fromLatin1(tag)) {
            return kind;
        }
    }
    return nullptr;
}

class MenuScreenFixture : public ScreenFixture<documents::EntryScreen> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        saved = print::printerChoice();
        print::printerChoice().outputFile = pdf;
        // Each Save stores a new document; each Print prints one copy.
        choice = 2;
    }
    void TearDown() override {
        print::printerChoice() = saved;
        ScreenFixture::TearDown();
    }

    // Opens the screen of the menu entry; `pageKey` shows the page and `companion` opens the
    // window that holds the box (nullptr: none). `window` is the window holding the box.
    void openFromMenu(const char* menu, const char* pageKey = nullptr,
                      const char* companion = nullptr) {
        const core::WindowEntry* entry = core::RegisteredWindow(QString::fromLatin1(menu));
        ASSERT_NE(entry, nullptr) << menu;
        screen = qobject_cast<documents::EntryScreen*>(entry->create());
        ASSERT_NE(screen, nullptr) << menu;
        ASSERT_TRUE(showActive(screen));
        window = screen;
        if (pageKey != nullptr) {
            QTest::mouseClick(screen->findChild<QWidget*>(pageKey), Qt::LeftButton);
            QApplication::processEvents();
        }
        if (companion != nullptr) {
            QTest::mouseClick(screen->findChild<QWidget*>(companion), Qt::LeftButton);
            QApplication::processEvents();
            window = screen->companion();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(showActive(window));
        }
    }

    // Closes the screen with its Exit key, as the user leaves it, and opens it again from the
    // menu on the same record: `window` is the window holding `box` again, its page shown.
    void closeAndReopen(const char* menu, const char* pageKey, const char* companion,
                        const char* box) {
        press("cmdExit");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_TRUE(screen.isNull());
        openFromMenu(menu, nullptr, companion);
        QWidget* held = window->box(QString::fromLatin1(box));
        ASSERT_NE(held, nullptr);
        if (pageKey != nullptr && !held->isVisible()) {
            QTest::mouseClick(screen->findChild<QWidget*>(pageKey), Qt::LeftButton);
            QApplication::processEvents();
        }
    }

    // What the field of `window`'s box holds, as the box shows it.
    QString fieldOf(const char* box) {
        const int i = window->indexOf(QString::fromLatin1(box));
        return i < 0 ? QString() : window->boxSpec(i).rule.toScreen();
    }

    // New, as the user starts every document: the screens that ask first are answered OK
    // (the cash orders ask nothing).
    void startNew() {
        door.answer({ui::Answer::Ok});
        press("cmdNew");
        if (door.messages().empty()) {
            door.dropAnswers();
        }
        door.clear();
    }

    void press(const char* key) {
        QTest::mouseClick(screen->key(QString::fromLatin1(key)), Qt::LeftButton);
        QApplication::processEvents();
    }

    static documents::DocumentKind* kindOf(const char* tag) { return kindByTag(tag); }
    static std::int64_t storedCount(const char* tag) { return kindOf(tag)->mainTable().count(); }

    FixedClock clock{QDateTime(QDate(2026, 12, 16), QTime(9, 0))};
    QTemporaryDir out;
    QString pdf = out.filePath(QStringLiteral("printed.pdf"));
    print::PrinterTarget saved;
    documents::BoxForm* window = nullptr;
};

} // namespace tandril::test
