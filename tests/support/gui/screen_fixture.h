// What a widget test of a document entry screen needs around the screen: a fresh program
// folder with the kinds registered, the message door and the screen's dialogs answered by the
// test (recording what the save choice offered and what the find list was asked for), and
// typing into the boxes by name.
#pragma once

#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "support/typed_texts.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/common/gui/entry_screen.h"
#include "platform/gui/fonts.h"
#include "support/gui/captions.h"
#include "support/gui/print_samples.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace tandril::test {

// The folder docs/screens is written to; empty when no screenshots are wanted.
inline QString screensFolder() {
    return qEnvironmentVariable("TANDRIL_SCREENS_DIR");
}

// Writes the window as it is drawn now into `<file>` of the screenshots' folder.
inline void saveWindow(QWidget& window, const char* file) {
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().save(QDir(screensFolder()).filePath(QString::fromLatin1(file))));
}

// Writes what the screen shows in `area` (global pixels: window frames and open popups
// included, as the window system composes them) into `<file>` of the screenshots' folder.
inline void saveScreenArea(const QRect& area, const char* file) {
    QApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPixmap shown = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    ASSERT_FALSE(shown.isNull());
    ASSERT_TRUE(shown.save(QDir(screensFolder()).filePath(QString::fromLatin1(file))));
}

// Screenshots are written when TANDRIL_SCREENS_DIR names a folder (scripts/screens.sh).
inline bool screenshotsWanted() {
    return !qEnvironmentVariableIsEmpty("TANDRIL_SCREENS_DIR");
}

// Writes the window's picture as `<name>.png` into that folder.
inline void saveScreenshot(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QDir dir(qEnvironmentVariable("TANDRIL_SCREENS_DIR"));
    ASSERT_TRUE(window.grab().save(dir.filePath(name + QStringLiteral(".png"))));
}

template <class Screen> class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        core::SearchText.clear();
        core::LastSearchText.clear();
        core::CalendarDate = QDate(2008, 3, 5);
        dialogs.runChoice = [this](core::frmSave& dialog) {
            saveKey = dialog.Save()->isHidden() ? QString() : dialog.Save()->text();
            saveAsKey = dialog.SaveAs()->text();
            spr = !dialog.lblSpr()->isHidden();
            ++asked;
            return choice;
        };
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            pickedKinds.push_back(kind);
            pickCaption = caption;
            return picked;
        };
        dialogs.runSearch = [] { return true; };
    }
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        QApplication::processEvents();
    }

    // Opens the screen on the record as it is.
    void open() {
        screen = new Screen();
        ASSERT_TRUE(showActive(screen));
    }

    // Opens the screen anew once the fonts are mapped, as the program maps them first.
    void reopenInProgramFonts() {
        test::reopenInProgramFonts(screen, [] { return new Screen(); });
    }
    // The clipped captions of the screen and of every companion window, in the program's
    // fonts, one line each.
    std::string clippedCaptions() {
        reopenInProgramFonts();
        QStringList clipped = test::clippedCaptions(*screen);
        for (int i = 0; screen->companionKey(i) != nullptr; ++i) {
            QWidget* companion = screen->showCompanion(i);
            QApplication::processEvents();
            clipped << test::clippedCaptions(*companion);
        }
        return clipped.join(u'\n').toStdString();
    }

    QWidget* box(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QString text(const char* name) { return screen->boxText(QString::fromLatin1(name)); }
    void focus(const char* name) {
        box(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Types into a box (its old text replaced), leaving the focus there.
    void type(const char* name, const QString& t) {
        focus(name);
        if (auto* line = qobject_cast<QLineEdit*>(box(name))) {
            line->clear();
        }
        typeText(box(name), t);
    }
    void enter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void click(const char* key) { screen->key(QString::fromLatin1(key))->click(); }

    // docs/print: `document` is stored, read back into the screen's record and shown, then
    // printed to `<name>.pdf` by the print key, `copies` answering the copies question (1 two
    // copies, 2 one); `beforePrint` acts on the screen as the user would first.
    template <class Store, class Document>
    void printStoredSample(const QString& name, Store& store, const Document& document,
                           Document& record, std::int16_t copies,
                           const std::function<void()>& beforePrint = {}) {
        // Every word field filled up to the last whole word it stores, as users fill it: the
        // sample shows that such values print whole.
        Document full = document;
        typeFullWords(full, store.schema(), WordCut::AfterWholeWord);
        store.write(full);
        record = *store.read(document.Kod);
        screen->showRecord();
        if (beforePrint) {
            beforePrint();
        }
        choice = copies;
        printSampleByKey(name, screen->key(QStringLiteral("cmdPrint")));
    }

    TempProgramFolder folder;
    ScriptedDoor door;
    ScriptedDialogs dialogs;
    QPointer<Screen> screen;
    std::int16_t choice = 0;
    int asked = 0;
    QString saveKey;
    QString saveAsKey;
    bool spr = false;
    QString picked;
    QString pickCaption;
    std::vector<std::int16_t> pickedKinds;
};

} // namespace tandril::test
