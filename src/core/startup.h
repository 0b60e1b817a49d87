// Start-up of the program: the working folder, the database files, the firm and parameter
// records, then the main window and the event loop.
#pragma once

#include <QDate>

class QApplication;

namespace tandril::core {

// The work date: today at start-up; the date picker moves it.
extern QDate CalendarDate;

// The start-up steps that need no window: folder and paths, the collating-order check, the
// work date, the firm record, the main file and the parameter record.
void StartUp(const QString& folder);

// Runs the program in the current folder; returns the exit code.
int runProgram(QApplication& app);

} // namespace tandril::core
