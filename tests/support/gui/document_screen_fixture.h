// A document entry screen under test: a fresh program folder with the kinds registered, the
// scripted message door and dialogs, what the save choice and the find list answer (and what
// they were asked), and the helpers that type into the boxes, leave them and press the keys.
// A kind's screen test derives from it, resets its record in SetUp and opens its screen.
#pragma once

#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tandril::test {

template <class Screen> class DocumentScreenTest : public ::testing::Test {
protected:
    // A fresh main file with every kind registered, the searches empty and the work date set.
    void startProgram(const QDate& workDate) {
        core::CreateMainDatabase();
        RegisterKinds();
        core::SearchText.clear();
        core::LastSearchText.clear();
        core::CalendarDate = workDate;
    }
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        QApplication::processEvents();
    }

    void openScreen() {
        screen = new Screen();
        dialogs.runChoice = [this](core::frmSave& dialog) {
            saveKey = dialog.Save()->isHidden() ? QString() : dialog.Save()->text();
            saveAsKey = dialog.SaveAs()->text();
            spr = !dialog.lblSpr()->isHidden();
            return choice;
        };
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            pickedKinds.push_back(kind);
            pickCaption = caption;
            return picked;
        };
        dialogs.runSearch = [] { return true; };
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }

    QWidget* box(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QString text(const char* name) { return screen->boxText(QString::fromLatin1(name)); }
    // "name=text" of each box, to compare several boxes at once.
    QStringList shown(std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* name : names) {
            out << QString::fromLatin1(name) + QChar(u'=') + text(name);
        }
        return out;
    }
    // The line a text or combo box is typed in.
    QLineEdit* lineOf(const char* name) {
        if (auto* combo = qobject_cast<QComboBox*>(box(name))) {
            return combo->lineEdit();
        }
        return qobject_cast<QLineEdit*>(box(name));
    }
    void focus(const char* name) {
        box(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Types into a box, replacing what it held, and stays there.
    void type(const char* name, const QString& t) {
        focus(name);
        lineOf(name)->selectAll();
        if (t.isEmpty()) {
            QTest::keyClick(lineOf(name), Qt::Key_Backspace);
        }
        typeText(lineOf(name), t);
    }
    // Enter: the box is left for the next one.
    void leave() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void click(const char* key) { screen->key(QString::fromLatin1(key))->click(); }

    // The folder the screenshots of docs/screens go to; empty when none are wanted.
    static QString screensFolder() { return qEnvironmentVariable("TANDRIL_SCREENS_DIR"); }
    // The window as it shows now, into `file` of that folder.
    void saveScreen(const QString& file) {
        QApplication::processEvents();
        ASSERT_TRUE(screen->grab().save(QDir(screensFolder()).filePath(file)));
    }

    TempProgramFolder folder;
    ScriptedDoor door;
    ScriptedDialogs dialogs;
    QPointer<Screen> screen;
    // The save choice's answer, and the keys it showed ("" hidden) and its reports label.
    std::int16_t choice = 0;
    QString saveKey;
    QString saveAsKey;
    bool spr = false;
    // The find list's answer, and the lists and caption it was asked for.
    QString picked;
    QString pickCaption;
    std::vector<std::int16_t> pickedKinds;
};

} // namespace tandril::test
