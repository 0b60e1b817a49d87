// Plain files as the program uses them: existence, delete, rename, the current folder, whole
// Windows-1251 text files with CR LF line ends, and the durable steps by which a database file
// is copied and replaced.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFileDevice;
class QSaveFile;

namespace tandril::files {

bool exists(const QString& path);
bool remove(const QString& path);
// Fails (false) when the target exists.
bool rename(const QString& from, const QString& to);
QString currentFolder();

// Reads the lines of a 1251 text file (CR LF or LF); false when it cannot be read.
bool readLines(const QString& path, QStringList& lines);
// Writes the lines, each ended by CR LF, replacing the file only once all is written; false
// with the old file as it was when any of it could not be written. `unmapped` counts characters
// that had no 1251 byte and were written as "?".
bool writeLines(const QString& path, const QStringList& lines, int* unmapped = nullptr);

// A file replaced whole or not at all (a QSaveFile): every byte of every write is checked, and
// the new file takes the old one's name only once the last flush went through too. A write cut
// short by a full disk fails here, not later in a file that looks finished.
bool writeWhole(QFileDevice& file, const QByteArray& bytes);
// Flushes, checks the file's error and renames the new file over the old one. False when any of
// that failed: the old file is left as it was, the new one is removed, and `why` (when given)
// says what went wrong, taken before the new file went.
struct WriteFailure;
bool commitWhole(QSaveFile& file, WriteFailure* why = nullptr);

// The transfer files lie in a folder: the root of a mounted volume (a memory stick, say) or any
// folder the user chooses. A volume the machine has mounted, as the transfer screen lists it.
struct Volume {
    QString root;   // the folder the volume is mounted on
    QString name;   // its label, or the last part of its folder
    bool removable; // mounted where the system puts removable media
};
// The mounted volumes that hold files (no memory-only or system file systems), removable
// media first, each group in the order of their folders.
std::vector<Volume> mountedVolumes();
// Where a list of places starts: the first removable volume; with none, `lastChosen` (the folder
// the user chose last while the program runs) when it is still there and is not the root
// folder, else the home folder. Never the root folder of the machine, which holds no transfer
// files.
QString startPlace(const std::vector<Volume>& volumes, const QString& lastChosen);
// The path of the file `name` in `folder` whatever the letter case of either; empty when the
// folder holds none. An exact match wins over one that differs in case.
QString findInFolder(const QString& folder, const QString& name);

// Why the file at `path` cannot be opened for reading, in the user's words ("нямате право да го
// четете"); `system` (the system's own words) when nothing plainer is known.
QString whyNotReadable(const QString& path, const QString& system);
// Why the entries of `folder` cannot be listed: the error number (70 no right to read it, 76 no
// such folder, 75 any other) with `why` in the user's words; 0 when they can.
int folderReadError(const QString& folder, QString* why);
// What keeps a new file from being written in `folder`.
enum class WriteBlock {
    None,       // nothing known
    ReadOnly,   // the disk (its file system) is mounted read-only
    Full,       // no room left on the disk
    NoRight,    // the user may not write in the folder
    FileLocked, // the file there may not be changed
};
// For a new `file` in `folder` (the file may be there already, or not).
WriteBlock writeBlockOf(const QString& folder, const QString& file = {});
// The same in the user's words ("дискът е пълен"); `system` for None.
QString writeBlockText(WriteBlock block, const QString& system);
// Why a write failed. It is taken at the failure, while the half-written file still takes its
// room: once that file is removed the disk has room again and could no longer say it was full.
struct WriteFailure {
    WriteBlock block = WriteBlock::None;
    QString system; // the system's own words
    QString text() const { return writeBlockText(block, system); }
};
// Called right after a write or a flush of `file` failed, before anything else runs.
WriteFailure writeFailureOf(const QFileDevice& file);

// Durable steps for replacing a file that holds data. Each one first passes its name to the
// step hook, so that a test can stop the program, or make the step fail, at any of them.
// Forces the file's contents to the disk.
bool syncFile(const QString& path);
// Forces the folder's entries (names made, renamed, removed) to the disk.
bool syncFolder(const QString& folder);
// Copies `from` to `to` so that `to` is at any moment either what it was or the whole copy:
// the copy is written beside it, synced, and renamed over it.
bool copyDurably(const QString& from, const QString& to);
// Puts `from` in the place of `to` with one rename (an existing `to` is replaced in the same
// step, never removed first), then syncs the folder.
bool replaceDurably(const QString& from, const QString& to);
// The copy that copyDurably writes before renaming it over `to`.
QString partialCopyPath(const QString& to);

// Test seam: called with a step's name before the step runs; a false answer makes the step fail
// as a failing disk would. An empty hook lets every step run.
using StepHook = std::function<bool(const QString& step)>;
void setStepHook(StepHook hook);
// Runs the hook for a step of another unit (a database file written by the engine).
bool step(const QString& name);

} // namespace tandril::files
