// The dialogs of the entry screens answered by a test: each answer is a function the test
// sets (unset: the dialog's cancel). Installed while the object lives.
#pragma once

#include "documents/common/gui/screen_dialogs.h"

#include <functional>

namespace tandril::test {

class ScriptedDialogs final : public documents::ScreenDialogs {
public:
    ScriptedDialogs() { documents::installScreenDialogs(this); }
    ~ScriptedDialogs() override { documents::installScreenDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::function<std::int16_t(core::frmSave&)> runChoice;
    std::function<bool()> runSearch;
    std::function<bool(QDate&)> runDate;
    std::function<QString(std::int16_t findKind, const QString& caption)> runPick;

    std::int16_t choose(core::frmSave& dialog) override {
        return runChoice ? runChoice(dialog) : std::int16_t(0);
    }
    bool search(QWidget*) override { return runSearch && runSearch(); }
    bool date(QWidget*, const QPoint&, QDate& date) override { return runDate && runDate(date); }
    QString pick(std::int16_t findKind, const QString& caption) override {
        return runPick ? runPick(findKind, caption) : QString();
    }
};

} // namespace tandril::test
