/*
 * Holds three things that subsystems fill in and the menu commands use: windows by menu item,
 * re-index procedures by name and one sort procedure. Registration only stores a callable; it runs
 * later, when a command asks for it. The fixed order list, not the order of registration, decides
 * how re-indexing proceeds.
 */
#include "core/launcher_registry.h"

#include <QHash>

namespace tandril::core {

namespace {

// Built on first use, so a registration made during static initialisation finds the table ready
// whichever source file is initialised first.
QHash<QString, WindowEntry>& windows() {
    static QHash<QString, WindowEntry> w;
    return w;
}

QHash<QString, std::function<void()>>& reindexers() {
    static QHash<QString, std::function<void()>> r;
    return r;
}

std::function<void()>& sortProcedure() {
    static std::function<void()> s;
    return s;
}

} // namespace

void RegisterWindow(const QString& item, WindowEntry entry) {
    // A second registration under the same item replaces the first.
    windows().insert(item, std::move(entry));
}

void UnregisterWindow(const QString& item) {
    windows().remove(item);
}

// The pointer leads into the table itself, so it must not be kept across a later registration or
// removal.
const WindowEntry* RegisteredWindow(const QString& item) {
    auto it = windows().constFind(item);
    return it == windows().constEnd() ? nullptr : &it.value();
}

const QStringList& ReindexOrder() {
    static const QStringList order{
        QStringLiteral("RebuildPlnBIndex"),       QStringLiteral("RebuildPlnB4Index"),
        QStringLiteral("RebuildBPlnIndex"),       QStringLiteral("RebuildPlnIndex"),
        QStringLiteral("RebuildPlnMIndex"),       QStringLiteral("RebuildIskIndex"),
        QStringLiteral("RebuildSDDIndex"),        QStringLiteral("RebuildVnosIndex"),
        QStringLiteral("RebuildRazIndex"),        QStringLiteral("RebuildPKOIndex"),
        QStringLiteral("RebuildRKOIndex"),        QStringLiteral("RebuildKlientIndex"),
        QStringLiteral("RebuildParagrafIndex"),   QStringLiteral("RebuildSprPlnIndexes"),
        QStringLiteral("RebuildSprPlnMIndexes"),  QStringLiteral("RebuildSprPlnBIndexes"),
        QStringLiteral("RebuildSprPlnB4Indexes"), QStringLiteral("RebuildSprBPlnIndexes"),
        QStringLiteral("RebuildSprVnosIndexes"),  QStringLiteral("RebuildSprRazIndexes"),
        QStringLiteral("RebuildSprPKOIndexes"),   QStringLiteral("RebuildSprRKOIndexes"),
    };
    return order;
}

void RegisterReindex(const QString& name, std::function<void()> procedure) {
    // RunAllReindex walks only the listed names, so a procedure stored under another name would
    // never run; the assertion stops that in debug builds.
    Q_ASSERT(ReindexOrder().contains(name));
    reindexers().insert(name, std::move(procedure));
}

void UnregisterReindex(const QString& name) {
    reindexers().remove(name);
}

std::vector<storage::StorageError> RunAllReindex() {
    std::vector<storage::StorageError> failures;
    for (const QString& name : ReindexOrder()) {
        const auto it = reindexers().constFind(name);
        if (it == reindexers().constEnd()) {
            continue;
        }
        // Each table's indexes are rebuilt on their own: one that fails leaves the others to
        // run, and the caller reports it.
        try {
            it.value()();
        } catch (const storage::StorageError& e) {
            failures.push_back(e);
        } catch (const std::exception& e) {
            // Other standard exceptions are wrapped so the caller gets one list; anything not
            // derived from std::exception still ends the run.
            failures.emplace_back(0, QString::fromLocal8Bit(e.what()));
        }
    }
    return failures;
}

void RegisterSortTables(std::function<void()> procedure) {
    sortProcedure() = std::move(procedure);
}

const std::function<void()>& SortTables() {
    return sortProcedure();
}

} // namespace tandril::core
