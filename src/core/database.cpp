#include "core/database.h"

#include "platform/clock.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <limits>
#include <optional>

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

// Compacts `path` into a new file beside it and returns the new file's path; the original is
// not touched. With a locale, the new file takes it.
QString compactInto(const QString& path, const storage::FileLocale* locale) {
    if (!QFileInfo::exists(path)) {
        throw StorageError(storage::kCannotOpen,
                           QStringLiteral("Файлът „%1“ не е намерен.").arg(path));
    }
    const QString temp = path + QStringLiteral(".pack");
    if (QFileInfo::exists(temp) && !QFile::remove(temp)) {
        throw StorageError(
            storage::kCannotOpen,
            QStringLiteral("Временният файл „%1“ не може да бъде изтрит.").arg(temp));
    }
    try {
        Connection source;
        source.open(path, Connection::Mode::OpenExisting);
        Statement vacuum = source.prepare(QStringLiteral("VACUUM INTO ?1"));
        vacuum.bind(1, temp);
        vacuum.run();
        source.close();
        if (locale != nullptr) {
            DatabaseFile compacted([temp] { return temp; }, *locale);
            compacted.setLocale(*locale);
            compacted.close();
        }
    } catch (...) {
        // A directory squatting on the name is not ours to delete.
        if (QFileInfo(temp).isFile()) {
            QFile::remove(temp);
        }
        throw;
    }
    return temp;
}

// Moves the original to its backup name and the compacted file into its place. On failure
// the original is back under its own name.
void swapIn(const QString& path, const QString& compacted, const QString& backup) {
    if (QFileInfo::exists(backup) && !QFile::remove(backup)) {
        QFile::remove(compacted);
        throw StorageError(
            storage::kCannotOpen,
            QStringLiteral("Архивното копие „%1“ не може да бъде изтрито.").arg(backup));
    }
    if (!QFile::rename(path, backup)) {
        QFile::remove(compacted);
        throw StorageError(storage::kCannotOpen,
                           QStringLiteral("Файлът „%1“ не може да бъде преименуван.").arg(path));
    }
    if (!QFile::rename(compacted, path)) {
        QFile::rename(backup, path);
        QFile::remove(compacted);
        throw StorageError(storage::kCannotOpen,
                           QStringLiteral("Файлът „%1“ не може да бъде заменен.").arg(path));
    }
}

void packOne(const QString& path, const storage::FileLocale* locale) {
    const QString compacted = compactInto(path, locale);
    swapIn(path, compacted, BackupPath(path));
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
    QFile::remove(target);
    try {
        copyReadable(path, target);
    } catch (...) {
        // A half-made copy is of no use to anyone.
        QFile::remove(target);
        throw;
    }
    return target;
}

void copyReadable(const QString& path, const QString& target) {
    Connection out;
    out.open(target, Connection::Mode::CreateIfMissing);
    Statement attach = out.prepare(QStringLiteral("ATTACH DATABASE ?1 AS damaged"));
    attach.bind(1, path);
    attach.run();
    std::vector<std::pair<QString, QString>> tables;
    std::vector<QString> indexes;
    {
        Statement st = out.prepare(
            QStringLiteral("SELECT type, name, sql FROM damaged.sqlite_master WHERE sql IS NOT NULL"
                           " AND name NOT LIKE 'sqlite_%' ORDER BY type = 'index'"));
        while (st.step()) {
            if (st.text(0) == QStringLiteral("table")) {
                tables.emplace_back(st.text(1), st.text(2));
            } else if (st.text(0) == QStringLiteral("index")) {
                indexes.push_back(st.text(2));
            }
        }
    }
    // A failed read of a damaged page can end an open transaction, so every copy commits on
    // its own; the new file is not flushed row by row but once, at the end, and is used only
    // when the copy has finished.
    out.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    for (const auto& [name, sql] : tables) {
        out.exec(sql);
        QString quotedName = name;
        quotedName.replace(QChar(u'"'), QStringLiteral("\"\""));
        quotedName = QChar(u'"') + quotedName + QChar(u'"');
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
    for (const auto& sql : indexes) {
        try {
            out.exec(sql);
        } catch (const StorageError&) {
        }
    }
    out.exec(QStringLiteral("DETACH DATABASE damaged"));
    out.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    out.exec(QStringLiteral("VACUUM"));
    out.close();
}

} // namespace

QString BackupPath(const QString& path) {
    return siblingPath(path, QStringLiteral("BAK"));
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
    try {
        const storage::FileLocale cyrillic = mainLocale();
        packOne(MainDbPath, &cyrillic);
        packOne(SprDbPath, nullptr);
    } catch (const StorageError& e) {
        ui::showError(e);
        return;
    }
    if (mode == 0) {
        ui::message(QStringLiteral("Създадено е архивно копие ") + BackupPath(SprDbPath),
                    ui::Buttons::Ok, ui::Icon::Information);
    } else {
        ui::message(QStringLiteral("Базата е пакетирана."), ui::Buttons::Ok, ui::Icon::None,
                    QStringLiteral("Пакетиране"));
    }
}

void RepairDatabases() {
    CloseDatabases();
    if (ui::message(QStringLiteral("Ремонт на ") + MainDbPath + QStringLiteral(" ?"),
                    ui::Buttons::YesNo) != ui::Answer::Yes) {
        return;
    }
    auto failed = [](int number, const QString& description) {
        ui::message(QStringLiteral("Ремонтът не е завършен!\nГрешка No: ") +
                    QString::number(number) + QChar(u'\n') + description);
    };
    // Both files are checked whatever became of the first; the boxes come at the end.
    std::vector<StorageError> failures;
    for (const QString& path : {MainDbPath, SprDbPath}) {
        try {
            if (!QFileInfo::exists(path)) {
                throw StorageError(storage::kCannotOpen,
                                   QStringLiteral("Файлът „%1“ не е намерен.").arg(path));
            }
            QString problem;
            try {
                problem = integrityProblem(path);
            } catch (const StorageError& e) {
                // Only a file the engine finds damaged is rebuilt; one it cannot open for any
                // other reason (held by another program, no rights) is left as it is.
                if (e.number() != storage::kNotADatabase) {
                    throw;
                }
                problem = e.description();
            }
            if (problem.isEmpty()) {
                reindex(path);
                continue;
            }
            // Keep the damaged file beside the rebuilt one: nothing is thrown away.
            const QString rebuilt = salvage(path);
            const QString kept =
                siblingPath(path, QStringLiteral("DAMAGED-") +
                                      clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
            swapIn(path, rebuilt, kept);
            failures.emplace_back(
                storage::kNotADatabase,
                QStringLiteral("Файлът „%1“ беше повреден (%2). Възстановено е каквото можа да се "
                               "прочете; повреденото копие е запазено като „%3“.")
                    .arg(path, problem, kept));
        } catch (const StorageError& e) {
            failures.push_back(e);
        }
    }
    if (failures.empty()) {
        ui::message(QStringLiteral("Ремонтът завърши успешно!"));
        return;
    }
    for (const StorageError& e : failures) {
        failed(e.number(), e.description());
    }
}

} // namespace tandril::core
