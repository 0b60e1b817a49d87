// Start-up of the program without its windows: the working folder, the database files, the
// firm and parameter records, the work date.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace tandril::core {

// The work date: today at start-up; the date picker moves it.
extern QDate CalendarDate;
// Whether print layouts keep their colours and shaded boxes; derived at start-up only, so a
// new choice takes effect at the next start.
extern bool ColorPrint;

// The colour choice as stored ("0" colours, "1" none) read as a number: a value that is not 0
// and not above 1 switches colours off; anything else, an empty field too, leaves them on.
bool ColorPrintFrom(const QString& danNomer);

// The main window's caption: the firm's name and town, or the program's title when no name
// is stored (a name starting with a blank counts as none).
QString MainCaption();

// The start-up steps that need no window: folder and paths, the work date, the check of the
// main file, the collating-order check, the firm record (bringing an older main file up to
// date), the main file, the tables of an older layout brought up to date, the parameter
// record and the colour flag. A main file that cannot be used is reported once and every later
// step that would touch it is skipped. False, after one message, when the program must end: the
// folder is another copy's, cannot be written, a file cannot be reached or is busy.
bool StartUp(const QString& folder);

// A kind whose table had another layout in older versions registers its upgrade here, under
// its table's name (registering again replaces it); start-up runs every upgrade once the main
// file exists and before any window opens a table. An upgrade reports its own errors.
void RegisterTableUpgrade(const QString& table, std::function<void()> upgrade);
void UnregisterTableUpgrade(const QString& table);

// The main window installs how its caption is repainted; a change of the firm's name or town
// calls RefreshMainCaption, which does nothing while no main window is open.
void SetMainCaptionRefresh(std::function<void()> refresh);
void RefreshMainCaption();

} // namespace tandril::core
