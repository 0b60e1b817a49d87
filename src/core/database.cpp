#include "core/database.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/storage/schema_copy.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tandril::core {

using storage::Connection;
using storage::DatabaseFile;
using storage::Statement;
using storage::StorageError;

QString ProgramFolder;
QString MainDbPath;
QString SprDbPath;

void SetProgramFolder(const QString& folder) {
    ProgramFolder = QDir::cleanPath(folder);
    MainDbPath = QDir(ProgramFolder).filePath(QStringLiteral("Tandril.MDB"));
    SprDbPath = QDir(ProgramFolder).filePath(QStringLiteral("Lumbrat.MDB"));
}

storage::FileLocale mainLocale() {
    return {QStringLiteral(";LANGID=0x0419;CP=1251;COUNTRY=0"), kCyrillicCollation};
}

storage::FileLocale reportsLocale() {
    return {QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"), kGeneralCollation};
}

DatabaseFile& mainDatabase() {
    static DatabaseFile file([] { return MainDbPath; }, mainLocale());
    return file;
}

DatabaseFile& sprDatabase() {
    static DatabaseFile file([] { return SprDbPath; }, reportsLocale());
    return file;
}

void CloseDatabases() {
    mainDatabase().close();
    sprDatabase().close();
}

namespace {

void createQuietly(DatabaseFile& file) {
    try {
        // An empty file in the place of one whose data lies beside it under another name would
        // hide that data, and a later pack would overwrite the backup with it.
        if (!file.exists()) {
            const QStringList traces = TracesOf(file.path());
            if (!traces.isEmpty()) {
                ui::message(MissingFileText(file.path(), traces), ui::Buttons::Ok,
                            ui::Icon::Critical);
                return;
            }
        }
        file.create();
    } catch (const StorageError& e) {
        ui::showError(e);
    }
}

QString siblingPath(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.indexOf(QChar(u'.'));
    const QString base = dot < 0 ? name + QChar(u'.') : name.left(dot + 1);
    return info.dir().filePath(base + suffix);
}

// The failure after which the files are no longer all as they were: a new copy stands in the
// place of a file, and the error's description says which and where the old one is kept.
class ReplacedBeforeFailure : public StorageError {
public:
    using StorageError::StorageError;
};

bool replacedBefore(const StorageError& e) {
    return dynamic_cast<const ReplacedBeforeFailure*>(&e) != nullptr;
}

// What a failed pack or repair leaves standing: every file holds its data as before, whole
// (unless that error says what was replaced).
QString keptAfter(const StorageError& e) {
    return replacedBefore(e) ? QString() : QStringLiteral("Данните не са променени.");
}

StorageError fileError(const QString& text, const QString& path) {
    return StorageError(storage::kCannotOpen, text.arg(path));
}

// A database file that is not there: where copies of its data lie beside it, what they are.
StorageError missingFileError(const QString& path) {
    const QStringList traces = TracesOf(path);
    return traces.isEmpty() ? fileError(QStringLiteral("Файлът „%1“ не е намерен."), path)
                            : StorageError(storage::kCannotOpen, MissingFileText(path, traces));
}

// A stale temporary of an earlier, interrupted run is of no use: the original never left its
// place. A directory squatting on the name is not ours to delete.
void removeStale(const QString& temp) {
    if (QFileInfo::exists(temp) && (!files::step(QStringLiteral("remove ") + temp) ||
                                    !QFileInfo(temp).isFile() || !QFile::remove(temp))) {
        throw fileError(QStringLiteral("Временният файл „%1“ не може да бъде изтрит."), temp);
    }
}

// Compacts `path` into a new file beside it and returns the new file's path; the original is
// not touched. With a locale, the new file takes it.
QString compactInto(const QString& path, const storage::FileLocale* locale) {
    if (!QFileInfo::exists(path)) {
        throw missingFileError(path);
    }
    const QString temp = path + QStringLiteral(".pack");
    removeStale(temp);
    try {
        // The engine would make the new file with the rights of every new file; it is made
        // first, empty, with the rights of the file it is to replace.
        if (!files::step(QStringLiteral("compact ") + path + QStringLiteral(" into ") + temp) ||
            !files::createWithRightsOf(temp, path)) {
            throw fileError(QStringLiteral("Файлът „%1“ не може да бъде записан."), temp);
        }
        Connection source;
        source.open(path, Connection::Mode::OpenExisting);
        {
            storage::AttachPermit permit(source);
            Statement vacuum = source.prepare(QStringLiteral("VACUUM INTO ?1"));
            vacuum.bind(1, temp);
            vacuum.run();
        }
        source.close();
        if (locale != nullptr) {
            if (!files::step(QStringLiteral("set the locale of ") + temp)) {
                throw fileError(QStringLiteral("Файлът „%1“ не може да бъде записан."), temp);
            }
            DatabaseFile compacted([temp] { return temp; }, *locale);
            compacted.setLocale(*locale);
            compacted.close();
        }
        if (!files::syncFile(temp)) {
            throw fileError(QStringLiteral("Файлът „%1“ не може да бъде записан."), temp);
        }
    } catch (...) {
        if (QFileInfo(temp).isFile()) {
            QFile::remove(temp);
        }
        throw;
    }
    return temp;
}

// Puts a finished new file in the place of `path`, keeping the file as it was under `kept`.
// The original stays under its own name the whole time: it is copied first, then the new file
// is renamed over it in one step. On failure `path` holds either the original or the new file,
// whole, and the new file is no longer left beside it.
void putInPlace(const QString& path, const QString& made, const QString& kept) {
    if (!files::copyDurably(path, kept)) {
        QFile::remove(made);
        throw fileError(QStringLiteral("Архивното копие „%1“ не може да бъде записано."), kept);
    }
    if (!files::replaceDurably(made, path)) {
        if (QFileInfo::exists(made)) {
            QFile::remove(made);
            throw fileError(QStringLiteral("Файлът „%1“ не може да бъде заменен."), path);
        }
        throw ReplacedBeforeFailure(
            storage::kCannotOpen, QStringLiteral("Новият файл „%1“ е на мястото си, но записът му "
                                                 "на диска не можа да бъде потвърден.")
                                      .arg(path));
    }
}

// The reports file is made by the first reports-side open: a folder that has not had one yet
// has nothing there to pack or repair. A missing reports file beside copies of its data is
// another matter: that is told as the missing file it is.
bool reportsFileNotMadeYet() {
    return !QFileInfo::exists(SprDbPath) && TracesOf(SprDbPath).isEmpty();
}

// The files a pack or a repair takes: the main file, and the reports file unless it has not
// been made yet. A reports file missing beside copies of its data is told before anything is
// touched.
QStringList maintainedFiles() {
    if (reportsFileNotMadeYet()) {
        return {MainDbPath};
    }
    if (!QFileInfo::exists(SprDbPath)) {
        throw missingFileError(SprDbPath);
    }
    return {MainDbPath, SprDbPath};
}

// One file of a pack: the file, the locale its new copy takes (none: the file's own), and
// where the file as it was is kept.
struct PackedFile {
    QString path;
    std::optional<storage::FileLocale> locale;
    QString kept;
};

// The main file into the Cyrillic order, the reports file keeping its own; `keptAt` names
// each one's backup.
std::vector<PackedFile> packedFiles(const std::function<QString(const QString&)>& keptAt) {
    std::vector<PackedFile> packed;
    for (const QString& path : maintainedFiles()) {
        packed.push_back(
            {path, path == MainDbPath ? std::optional(mainLocale()) : std::nullopt, keptAt(path)});
    }
    return packed;
}

// Packs the files in their order. Each is read and compacted before any is put in place, so a
// file that cannot be read leaves them all as they were. `placed` hears of each file as soon as
// its new copy stands in its place. A failure after a file was replaced says what became of
// each file and where the old content of each one replaced is kept.
void packAll(const std::vector<PackedFile>& packed,
             const std::function<void(const PackedFile&)>& placed = {}) {
    std::vector<QString> made;
    try {
        for (const PackedFile& file : packed) {
            made.push_back(compactInto(file.path, file.locale ? &*file.locale : nullptr));
        }
    } catch (...) {
        for (const QString& path : made) {
            QFile::remove(path);
        }
        throw;
    }
    std::size_t done = 0;
    try {
        for (; done < packed.size(); ++done) {
            putInPlace(packed[done].path, made[done], packed[done].kept);
            if (placed) {
                placed(packed[done]);
            }
        }
    } catch (const StorageError& e) {
        // putInPlace has taken its own new file away unless that file stands in its place.
        for (std::size_t i = done + 1; i < made.size(); ++i) {
            QFile::remove(made[i]);
        }
        const std::size_t replaced = done + (replacedBefore(e) ? 1 : 0);
        if (replaced == 0) {
            throw;
        }
        if (replaced > done && placed) {
            placed(packed[done]);
        }
        QString text = e.description();
        for (std::size_t i = 0; i < packed.size(); ++i) {
            text += i < replaced
                        ? QStringLiteral(" Файлът „%1“ е пакетиран; архивното му "
                                         "копие е „%2“.")
                              .arg(packed[i].path, packed[i].kept)
                        : QStringLiteral(" Файлът „%1“ не е променен.").arg(packed[i].path);
        }
        throw ReplacedBeforeFailure(e.number(), text, e.engineText());
    }
}

// The line that says which file the pack or repair took (`done`: "пакетиран", "ремонтиран")
// where the reports file has not been made yet.
QString onlyMainFileLine(const QString& done) {
    return QStringLiteral("Базата справки „%1“ още не е създадена: %2 е само файлът „%3“.")
        .arg(SprDbPath, done, MainDbPath);
}

// "Tandril.20081231-235959.BAK": a name no later pack writes over (a second pack within the
// same second adds a count).
QString DatedBackupPath(const QString& path, const QString& stamp) {
    QString backup = siblingPath(path, stamp + QStringLiteral(".BAK"));
    for (int n = 2; QFileInfo::exists(backup); ++n) {
        backup = siblingPath(path, stamp + QStringLiteral("-%1.BAK").arg(n));
    }
    return backup;
}

QString integrityProblem(const QString& path) {
    Connection c;
    c.open(path, Connection::Mode::OpenExisting);
    Statement st = c.prepare(QStringLiteral("PRAGMA integrity_check"));
    QStringList problems;
    while (st.step()) {
        const QString line = st.text(0);
        if (line != QStringLiteral("ok")) {
            problems << line;
        }
    }
    return problems.join(QChar(u'\n'));
}

void reindex(const QString& path) {
    Connection c;
    c.open(path, Connection::Mode::OpenExisting);
    c.exec(QStringLiteral("REINDEX"));
}

// Copies whatever can still be read of a damaged file into a new one: each table with its
// rows (row by row where a bulk copy fails), then the indexes that can be built. A unique key
// index that no longer builds is left to the table's next open, which renumbers.
void copyReadable(const QString& path, const QString& target);

QString salvage(const QString& path) {
    const QString target = path + QStringLiteral(".repair");
    removeStale(target);
    try {
        if (!files::step(QStringLiteral("salvage ") + path + QStringLiteral(" into ") + target) ||
            !files::createWithRightsOf(target, path)) {
            throw fileError(QStringLiteral("Файлът „%1“ не може да бъде записан."), target);
        }
        copyReadable(path, target);
        if (!files::syncFile(target)) {
            throw fileError(QStringLiteral("Файлът „%1“ не може да бъде записан."), target);
        }
    } catch (...) {
        // A half-made copy is of no use to anyone.
        if (QFileInfo(target).isFile()) {
            QFile::remove(target);
        }
        throw;
    }
    return target;
}

void copyReadable(const QString& path, const QString& target) {
    Connection out;
    out.open(target, Connection::Mode::CreateIfMissing);
    {
        storage::AttachPermit permit(out);
        Statement attach = out.prepare(QStringLiteral("ATTACH DATABASE ?1 AS damaged"));
        attach.bind(1, path);
        attach.run();
    }
    // The tables and indexes are made again from their columns as the engine reads them, never
    // from the text the damaged file keeps, which may hold any command.
    QStringList tables;
    {
        Statement st =
            out.prepare(QStringLiteral("SELECT name FROM damaged.sqlite_master WHERE type = 'table'"
                                       " AND name NOT LIKE 'sqlite_%'"));
        while (st.step()) {
            tables << st.text(0);
        }
    }
    // A failed read of a damaged page can end an open transaction, so every copy commits on
    // its own; the new file is not flushed row by row but once, at the end, and is used only
    // when the copy has finished.
    out.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    for (const QString& name : tables) {
        out.exec(storage::createTableLikeSql(out, name, QStringLiteral("damaged")));
        const QString quotedName = storage::quotedName(name);
        try {
            out.exec(
                QStringLiteral("INSERT INTO main.%1 SELECT * FROM damaged.%1").arg(quotedName));
        } catch (const StorageError&) {
            // Row by row, in rowid order, skipping what cannot be read.
            std::int64_t rowid = std::numeric_limits<std::int64_t>::min();
            for (;;) {
                std::optional<std::int64_t> nextRow;
                try {
                    Statement next = out.prepare(
                        QStringLiteral(
                            "SELECT rowid FROM damaged.%1 WHERE rowid > ?1 ORDER BY rowid LIMIT 1")
                            .arg(quotedName));
                    next.bind(1, rowid);
                    if (next.step()) {
                        nextRow = next.int64(0);
                    }
                } catch (const StorageError&) {
                }
                if (!nextRow || *nextRow <= rowid) {
                    break;
                }
                rowid = *nextRow;
                try {
                    Statement copy = out.prepare(
                        QStringLiteral(
                            "INSERT INTO main.%1 SELECT * FROM damaged.%1 WHERE rowid = ?1")
                            .arg(quotedName));
                    copy.bind(1, rowid);
                    copy.run();
                } catch (const StorageError&) {
                }
            }
        }
    }
    // Partial indexes (the count of odd keys) are made again by the table's next open.
    for (const QString& name : tables) {
        try {
            for (const auto& index : storage::storedIndexes(out, name, QStringLiteral("damaged"))) {
                if (!index.plainColumns) {
                    continue;
                }
                try {
                    out.exec(storage::createIndexSql(index, name));
                } catch (const StorageError&) {
                }
            }
        } catch (const StorageError&) {
        }
    }
    {
        storage::AttachPermit permit(out);
        out.exec(QStringLiteral("DETACH DATABASE damaged"));
        out.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        out.exec(QStringLiteral("VACUUM"));
    }
    out.close();
}

} // namespace

QString BackupPath(const QString& path) {
    return siblingPath(path, QStringLiteral("BAK"));
}

QStringList TracesOf(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.exists()) {
        return {};
    }
    const QString name = info.fileName();
    const qsizetype dot = name.indexOf(QChar(u'.'));
    const QString base = dot < 0 ? name : name.left(dot);
    QStringList traces;
    const QFileInfoList entries =
        info.dir().entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString other = entry.fileName();
        const QString lower = other.toLower();
        const bool copyOfData =
            lower.endsWith(QStringLiteral(".bak")) || lower.endsWith(QStringLiteral(".pack")) ||
            lower.endsWith(QStringLiteral(".repair")) || lower.endsWith(QStringLiteral(".part")) ||
            lower.contains(QStringLiteral(".damaged-"));
        if (copyOfData && other.size() > base.size() &&
            other.startsWith(base, Qt::CaseInsensitive) &&
            (other.at(base.size()) == QChar(u'.') || other.at(base.size()) == QChar(u'-'))) {
            traces << entry.filePath();
        }
    }
    return traces;
}

QString MissingFileText(const QString& path, const QStringList& traces) {
    const auto kind = [](const QString& name) {
        const QString lower = name.toLower();
        if (lower.endsWith(QStringLiteral(".part"))) {
            return QStringLiteral("недовършено копие");
        }
        if (lower.endsWith(QStringLiteral(".pack"))) {
            return QStringLiteral("пакетирано копие, може да е недовършено");
        }
        if (lower.endsWith(QStringLiteral(".repair"))) {
            return QStringLiteral("ремонтирано копие, може да е недовършено");
        }
        if (lower.endsWith(QStringLiteral(".bak"))) {
            return QStringLiteral("архивно копие");
        }
        if (lower.contains(QStringLiteral(".damaged-"))) {
            return QStringLiteral("повредено копие, запазено при ремонт");
        }
        return QString();
    };
    QString text = QStringLiteral("Файлът с данните „%1“ липсва.\nВ папката има:").arg(path);
    for (const QString& trace : traces) {
        const QFileInfo info(trace);
        const QString what = kind(info.fileName());
        text += QStringLiteral("\n  „%1“%2, %3, %4 байта")
                    .arg(info.fileName(), what.isEmpty() ? QString() : QStringLiteral(" – ") + what,
                         info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                    .arg(info.size());
    }
    text += QStringLiteral("\nПрограмата не създава нова празна база на мястото му, за да не се "
                           "изгубят данните. Затворете програмата, копирайте файла, който държи "
                           "данните (обикновено архивното копие), под името „%1“ и я стартирайте "
                           "отново.")
                .arg(QFileInfo(path).fileName());
    return text;
}

bool CheckMainFileAtStart(bool* busy) {
    if (busy != nullptr) {
        *busy = false;
    }
    if (!mainDatabase().exists()) {
        const QStringList traces = TracesOf(MainDbPath);
        if (traces.isEmpty()) {
            return true; // a first start: the file is made by the first open
        }
        ui::message(MissingFileText(MainDbPath, traces), ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    try {
        mainDatabase().connection();
    } catch (const StorageError& e) {
        // A busy file is sound: it is told as busy, never sent to the repair.
        if (busy != nullptr && e.number() == storage::kBusy) {
            *busy = true;
        }
        ui::showError(e);
        return false;
    }
    return true;
}

std::optional<QString> UnreachableFileText(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return QStringLiteral("Файлът „%1“ е връзка към „%2“, а такъв файл няма.\nВъзстановете "
                              "файла или стартирайте програмата от папка, в която имате право да "
                              "записвате.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(info.symLinkTarget()));
    }
    if (info.exists() && !info.isReadable()) {
        return QStringLiteral("Нямате право да четете файла „%1“.\nПоискайте право да го четете "
                              "и записвате или стартирайте програмата от папка, в която имате "
                              "право да записвате.")
            .arg(QDir::toNativeSeparators(path));
    }
    return std::nullopt;
}

void CreateMainDatabase() {
    createQuietly(mainDatabase());
}

void EnsureSprDatabase() {
    createQuietly(sprDatabase());
}

void CheckCollation() {
    if (mainDatabase().locale().collatingOrder == kGeneralCollation) {
        PackDatabases(0);
    }
}

void PackDatabases(int mode) {
    if (mode > 0 && ui::message(QStringLiteral("Пакетира базата ?"), ui::Buttons::OkCancel,
                                ui::Icon::None, QStringLiteral("Пакетиране")) != ui::Answer::Ok) {
        return;
    }
    CloseDatabases();
    std::vector<PackedFile> packed;
    try {
        packed = packedFiles(BackupPath);
        packAll(packed);
    } catch (const StorageError& e) {
        ui::showError(e, keptAfter(e));
        return;
    }
    const bool mainOnly = packed.size() == 1;
    if (mode == 0) {
        // The last backup made.
        ui::message(QStringLiteral("Създадено е архивно копие ") + packed.back().kept,
                    ui::Buttons::Ok, ui::Icon::Information);
    } else {
        ui::message(QStringLiteral("Базата е пакетирана.") +
                        (mainOnly ? QChar(u'\n') + onlyMainFileLine(QStringLiteral("пакетиран"))
                                  : QString()),
                    ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Пакетиране"));
    }
}

void PackKeepingDatedBackups(DatedBackups& made) {
    CloseDatabases();
    const QString stamp = clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    packAll(packedFiles([&stamp](const QString& path) { return DatedBackupPath(path, stamp); }),
            [&made](const PackedFile& file) {
                (file.path == MainDbPath ? made.main : made.reports) = file.kept;
            });
}

void PackDatabasesKeepingBackups(QString& backup) {
    DatedBackups backups;
    try {
        PackKeepingDatedBackups(backups);
    } catch (...) {
        backup = backups.main;
        throw;
    }
    backup = backups.main;
    ui::message(QStringLiteral("Създадено е архивно копие ") + backups.main, ui::Buttons::Ok,
                ui::Icon::Information);
}

QString PackReportsFile() {
    CloseDatabases();
    const QString backup = BackupPath(SprDbPath);
    packAll({{SprDbPath, mainLocale(), backup}});
    return backup;
}

void RepairDatabases() {
    CloseDatabases();
    if (ui::message(QStringLiteral("Ремонт на ") + MainDbPath + QStringLiteral(" ?"),
                    ui::Buttons::YesNo) != ui::Answer::Yes) {
        return;
    }
    const auto tell = [](const StorageError& e, const QString& kept) {
        ui::message(QStringLiteral("Ремонтът не е завършен!\nГрешка No: ") +
                    QString::number(e.number()) + QChar(u'\n') + e.toldText(kept));
    };
    // Before anything changes, both files are found and read: one missing or unreadable
    // (held by another program, no rights) leaves both as they were. Only a file the engine
    // finds damaged is rebuilt.
    struct Repaired {
        QString path;
        QString problem; // empty: sound
        QString rebuilt; // the new copy of a damaged file, made beside it
    };
    std::vector<Repaired> repaired;
    try {
        for (const QString& path : maintainedFiles()) {
            if (!QFileInfo::exists(path)) {
                throw missingFileError(path);
            }
            QString problem;
            try {
                problem = integrityProblem(path);
            } catch (const StorageError& e) {
                if (e.number() != storage::kNotADatabase) {
                    throw;
                }
                problem = e.engineText().isEmpty() ? e.description() : e.engineText();
            }
            repaired.push_back({path, problem, QString()});
        }
    } catch (const StorageError& e) {
        tell(e, keptAfter(e));
        return;
    }
    // Each file is then repaired whatever became of the other; the boxes come at the end, each
    // with what its file holds now. The damaged files are all read into their new copies before
    // either is put in place.
    struct Told {
        StorageError error;
        bool replaced;
    };
    std::vector<std::optional<Told>> told(repaired.size());
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        if (!repaired[i].problem.isEmpty()) {
            try {
                repaired[i].rebuilt = salvage(repaired[i].path);
            } catch (const StorageError& e) {
                told[i] = Told{e, false};
            }
        }
    }
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        const Repaired& file = repaired[i];
        try {
            if (file.problem.isEmpty()) {
                if (!files::step(QStringLiteral("reindex ") + file.path)) {
                    throw fileError(QStringLiteral("Файлът „%1“ не може да бъде записан."),
                                    file.path);
                }
                reindex(file.path);
            } else if (!file.rebuilt.isEmpty()) {
                // Keep the damaged file beside the rebuilt one: nothing is thrown away.
                const QString kept = siblingPath(
                    file.path, QStringLiteral("DAMAGED-") +
                                   clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
                putInPlace(file.path, file.rebuilt, kept);
                told[i] = Told{StorageError(storage::kNotADatabase,
                                            QStringLiteral("Файлът „%1“ беше повреден (%2). "
                                                           "Възстановено е каквото можа да се "
                                                           "прочете; повреденото копие е "
                                                           "запазено като „%3“.")
                                                .arg(file.path, file.problem, kept)),
                               true};
            }
        } catch (const StorageError& e) {
            told[i] = Told{e, replacedBefore(e)};
        }
    }
    if (std::none_of(told.begin(), told.end(), [](const auto& t) { return t.has_value(); })) {
        ui::message(QStringLiteral("Ремонтът завърши успешно!") +
                    (repaired.size() == 1
                         ? QChar(u'\n') + onlyMainFileLine(QStringLiteral("ремонтиран"))
                         : QString()));
        return;
    }
    // "The data is unchanged" only while no file was replaced; after one was, each box says
    // which file it speaks of.
    const bool anyReplaced =
        std::any_of(told.begin(), told.end(), [](const auto& t) { return t && t->replaced; });
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        if (!told[i]) {
            continue;
        }
        tell(told[i]->error,
             told[i]->replaced ? QString()
             : anyReplaced ? QStringLiteral("Файлът „%1“ не е променен.").arg(repaired[i].path)
                           : keptAfter(told[i]->error));
    }
}

} // namespace tandril::core
