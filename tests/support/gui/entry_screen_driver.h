// Drives a document entry screen in a widget test: opens it with its dialogs answered by the
// test (the save choice, the find list, the search prompt), and types into, leaves and
// clicks its boxes and keys by name. A screen test derives from it beside ::testing::Test.
#pragma once

#include "core/dialogs/frm_save.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <vector>

namespace tandril::test {

template <class Screen> class EntryScreenDriver {
protected:
    // Opens a new screen; the answers below are read when its dialogs ask.
    void open() {
        screen = new Screen();
        dialogs.runChoice = [this](core::frmSave& dialog) {
            asked = true;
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
    void closeScreen() {
        if (screen) {
            screen->close();
        }
        QApplication::processEvents();
    }

    QWidget* box(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QString text(const char* name) { return screen->boxText(QString::fromLatin1(name)); }
    void focus(const char* name) {
        box(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The line a box is typed in (a combo box's own).
    QLineEdit* line(const char* name) {
        if (auto* combo = qobject_cast<QComboBox*>(box(name))) {
            return combo->lineEdit();
        }
        return qobject_cast<QLineEdit*>(box(name));
    }
    // Types into a box over what it holds, leaving the focus there.
    void type(const char* name, const QString& t) {
        focus(name);
        QLineEdit* edit = line(name);
        if (edit != nullptr) {
            edit->selectAll();
        }
        typeText(edit != nullptr ? edit : box(name), t);
    }
    void enter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void click(const char* key) { screen->key(QString::fromLatin1(key))->click(); }

    ScriptedDialogs dialogs;
    QPointer<Screen> screen;
    std::int16_t choice = 0; // the save choice's answer
    bool asked = false;      // the save choice was shown
    QString saveKey;         // its overwrite key, "" when hidden
    QString saveAsKey;
    bool spr = false; // it was the copy for reports
    QString picked;   // the find list's answer
    QString pickCaption;
    std::vector<std::int16_t> pickedKinds;
};

} // namespace tandril::test
