// One program per data folder: a lock file in the folder, taken at start-up before either
// database file is opened and held until the program ends. The database files themselves stay
// opened shared, so the lock keeps out only other copies of this program.
#pragma once

#include <QString>

namespace tandril::core {

enum class FolderLock {
    Taken,         // this program now works with the folder
    HeldByAnother, // another running copy works with it
    CannotWrite,   // the folder refuses the lock file (no permission, read-only disk)
};

// The lock file's path in a data folder (hidden, so that it stays out of the user's way).
QString FolderLockPath(const QString& folder);

// Takes the lock on `folder`, giving up the one held on any other folder first. A lock left by
// a program that was killed is taken over; one copied from another computer once it is old.
FolderLock LockDataFolder(const QString& folder);
// Gives the lock up (at the end of the run, or when start-up ends the program).
void ReleaseDataFolder();
// The folder this program holds the lock on, cleaned; empty while it holds none.
QString LockedDataFolder();

// What the user reads when the folder is refused, naming it and saying what to do.
QString HeldByAnotherText(const QString& folder);
QString CannotWriteText(const QString& folder);

} // namespace tandril::core
