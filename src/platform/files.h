// Plain files as the program uses them: existence, delete, rename, the current folder, whole
// Windows-1251 text files with CR LF line ends, and the durable steps by which a database file
// is copied and replaced.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
// Why a write failed: the error number of the very call that failed, kept before anything
// else ran (once a half-written file is removed the disk has room again, and a later look
// could no longer say it was full).
struct WriteFailure {
    WriteBlock block = WriteBlock::None;
    int error = 0; // errno of the failed call
    // In the user's words, whatever the error: the system's own words are English.
    QString text() const;
};
// What the error number `error` of a failed write, flush, open or rename says.
WriteFailure writeFailureOf(int error);

// A file replaced whole or not at all. The new bytes go into a file of their own beside the old
// one, through its descriptor (write(2), then fsync(2)), so that a failure is known by the
// error of the very call that failed; the new file takes the old one's name in one rename, only
// once every write and the last flush went through. Until then, and whenever anything fails,
// the old file stands under its name as it was, and a failed new file is removed.
// The new file is made for the user alone and then given the old one's rights (and group),
// where the disk lets them be set; a disk that keeps rights of its own (FAT, exFAT, NTFS, a
// share mounted for all) gives it that disk's rights, and the write goes on.
// A symbolic link is followed: its target is replaced, and the link shows the new content. A
// hard link to the old file is another name of the old file itself: as with every file
// replaced whole, it keeps the old content, and the name replaced has the new one.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    ~WholeFileWriter(); // an uncommitted new file is removed
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Makes the new file; false (and `failure()`) when the old one may not be replaced or the
    // folder takes no new file.
    bool open();
    // Buffered; the buffer goes to the disk when it fills. False from the first failure on.
    bool write(const QByteArray& bytes);
    // Writes what is left, flushes it to the disk, closes, and renames the new file over the
    // old one. False when any of that failed: the old file stays, the new one is removed.
    bool commit();
    // Removes the new file; the old one stays.
    void cancel();
    const WriteFailure& failure() const { return m_failure; }

private:
    bool fail(int error, WriteBlock block = WriteBlock::None);
    bool writeOut(const char* data, qsizetype size);
    void removeNew();

    QByteArray m_target; // the file replaced (a link's target), as the system names it
    QByteArray m_new;    // the new file beside it
    int m_fd = -1;
    QByteArray m_buffer;
    WriteFailure m_failure;
    bool m_failed = false;
};

// Every file the program puts in the place of a data file (a whole-file write, a pack, a
// repair's rebuild) or makes as a copy of one (a backup) is made by this one step: a new, empty
// file at `path` (none may be there), the user's alone from the start, then given the rights of
// `model`, the file it is to replace or copy, before anything is written into it: `model`'s
// mode, never wider, and its group where the user can keep it (else the user's own group gets
// what everyone else had). A disk that keeps rights of its own gives the file that disk's
// rights. Nobody `model` kept out can open the new file while it is written. With no `model`
// on the disk, the new file has the rights every new file of the user gets. False, with the
// system's error number in errno, when the file cannot be made.
bool createWithRightsOf(const QString& path, const QString& model);

// Durable steps for replacing a file that holds data. Each one first passes its name to the
// step hook, so that a test can stop the program, or make the step fail, at any of them.
// Forces the file's contents to the disk.
bool syncFile(const QString& path);
// Forces the folder's entries (names made, renamed, removed) to the disk.
bool syncFolder(const QString& folder);
// Copies `from` to `to` so that `to` is at any moment either what it was or the whole copy:
// the copy is written beside it (made by createWithRightsOf with the rights of `from`), synced,
// and renamed over it.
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
// Test seam: called with "rights <file>" and "group <file>" before a new file is given the
// rights or the group of the file it replaces or copies; a false answer refuses them as a disk
// that keeps rights of its own, or a group the user is no member of, would. Nothing fails for
// that: the file goes on with what it has, so these are no steps of the step hook.
void setRightsHook(StepHook hook);
// Runs the hook for a step of another unit (a database file written by the engine).
bool step(const QString& name);

} // namespace tandril::files
