// The program's two database files and their upkeep: paths, creation, the collating-order
// check at start-up, pack and repair.
#pragma once

#include "platform/storage/database_file.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tandril::core {

// The folder the program was started from, and the two files in it. Read each time a file
// is used, so a caller may point MainDbPath at another file for the length of a call.
extern QString ProgramFolder;
extern QString MainDbPath;
extern QString SprDbPath;

// Sets ProgramFolder and the two paths from a folder.
void SetProgramFolder(const QString& folder);

inline constexpr int kGeneralCollation = 1033;
inline constexpr int kCyrillicCollation = 1049;
storage::FileLocale mainLocale();    // ";LANGID=0x0419;CP=1251;COUNTRY=0", Cyrillic order
storage::FileLocale reportsLocale(); // ";LANGID=0x0409;CP=1252;COUNTRY=0", general order

storage::DatabaseFile& mainDatabase();
storage::DatabaseFile& sprDatabase();
// Closes both connections (before pack, repair, rebuild, or when the folder changes).
void CloseDatabases();

// Create the file when none exists. A failure is shown once and given up.
void CreateMainDatabase();
void EnsureSprDatabase();

// At start-up: a main file still in the general collating order gets both files packed.
// Errors pass to the caller.
void CheckCollation();

// Mode above 0 asks first and ends with "Базата е пакетирана."; mode 0 asks nothing and names
// the backup it made. Both files are found and compacted into new files first; only then is
// each original copied to its backup name and its new file put in its place, with the
// original's rights. A folder whose reports file has not been made yet gets its main file
// packed, and the closing message says so; a reports file missing beside copies of its data
// stops the pack before anything is touched. A failure after the main file was replaced says
// what became of each file and where the main file's backup is.
void PackDatabases(int mode);

// The backups a closing that deletes data keeps: the old main file and the old reports file
// (empty when there was none), each under a dated name that no later pack overwrites.
struct DatedBackups {
    QString main;
    QString reports;
};
// The pack before such a closing: both files packed as PackDatabases(0) packs them, each old
// file kept under its dated name, recorded in `made` as soon as its new file stands in its
// place. Tells the user nothing; a failure is thrown. Both files are found and read before
// either is replaced, so a file that cannot be read (or a reports file missing beside copies
// of its data) leaves both as they were and no backup.
void PackKeepingDatedBackups(DatedBackups& made);
// The same, telling the user the main file's backup (which holds the data); `backup` gets its
// path as soon as it exists, also when a later step fails.
void PackDatabasesKeepingBackups(QString& backup);

// The reports file compacted after a period closing, into the Cyrillic order of the main
// file; the old file is kept as its backup (BackupPath), whose path is returned. A failure is
// thrown and leaves the file as it was.
QString PackReportsFile();

// Integrity check of both files; a file that passes gets its indexes rebuilt, a file that
// fails is rebuilt from what can still be read (the damaged file is kept beside it, the rebuilt
// one takes its rights). Both files are found and read before either is changed: one missing
// or unreadable leaves both as they were. A reports file not made yet is no failure: the main
// file is repaired and the message says so.
void RepairDatabases();

// "Tandril.MDB" -> "Tandril.BAK", from the file name only, beside the file.
QString BackupPath(const QString& path);

// What lies beside a missing database file and may hold its data: the files named after it
// (its name up to the first ".", then "." or "-") that are backups (".BAK", the upgrade's
// ".bak"), copies an interrupted pack, repair or backup left (".pack", ".repair", ".part") or
// damaged copies a repair kept (".DAMAGED-..."). Empty when the file is there.
QStringList TracesOf(const QString& path);
// The message for a missing file that has such traces: what was found, with times and sizes,
// and how to get the data back. The creators refuse to make an empty file in its place.
QString MissingFileText(const QString& path, const QStringList& traces);

// At start-up, before anything reads the main file: false, after one message naming the file
// and what is wrong, when the file cannot be used (missing beside traces of its data, or not a
// database the engine can open); true for a sound file and for a first start.
// `busy` (when given) tells a file that another program holds: sound, but not usable now.
bool CheckMainFileAtStart(bool* busy = nullptr);
// What the user must be told of a database file the program cannot reach at all: a link to a
// file that is not there, or a file the user may not read. Nothing for a sound or missing
// file, nor for a file that can only be read.
std::optional<QString> UnreachableFileText(const QString& path);

} // namespace tandril::core
