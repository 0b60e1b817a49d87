#include "documents/common/document_kind.h"

#include "core/launcher_registry.h"

#include <algorithm>

namespace tandril::documents {

namespace {

std::vector<DocumentKind*>& registry() {
    static std::vector<DocumentKind*> kinds;
    return kinds;
}

QString mainReindexName(const DocumentKind& kind) {
    return QStringLiteral("Rebuild%1Index").arg(kind.info().tag);
}

QString reportsReindexName(const DocumentKind& kind) {
    return QStringLiteral("RebuildSpr%1Indexes").arg(kind.info().tag);
}

} // namespace

int DocumentKind::addScreen(ScreenHooks hooks) {
    m_screens.emplace_back(++m_lastScreen, std::move(hooks));
    return m_lastScreen;
}

void DocumentKind::removeScreen(int id) {
    std::erase_if(m_screens, [id](const auto& s) { return s.first == id; });
}

void DocumentKind::refreshScreens() const {
    // A screen may close (and remove itself) while it repaints: walk a copy.
    const auto screens = m_screens;
    for (const auto& s : screens) {
        if (s.second.showRecord) {
            s.second.showRecord();
        }
    }
}

void DocumentKind::refreshNumbers() const {
    const auto screens = m_screens;
    for (const auto& s : screens) {
        if (s.second.showNumber) {
            s.second.showNumber();
        }
    }
}

void RegisterDocumentKind(DocumentKind& kind) {
    auto& kinds = registry();
    if (std::find(kinds.begin(), kinds.end(), &kind) == kinds.end()) {
        kinds.push_back(&kind);
    }
    core::RegisterTableKind(
        kind.info().tableKind, [&kind]() -> storage::TableStoreBase& { return kind.mainTable(); },
        kind.hasReportsSide() ? core::StoreAccess([&kind]() -> storage::TableStoreBase& {
            return kind.reportsTable();
        })
                              : core::StoreAccess());
    if (core::ReindexOrder().contains(mainReindexName(kind))) {
        core::RegisterReindex(mainReindexName(kind), [&kind] { kind.rebuildIndex(); });
    }
    if (kind.hasReportsSide() && core::ReindexOrder().contains(reportsReindexName(kind))) {
        core::RegisterReindex(reportsReindexName(kind), [&kind] { kind.rebuildSprIndexes(); });
    }
    for (const auto& list : kind.info().lists) {
        find::RegisterFindList(list());
    }
}

void UnregisterDocumentKind(DocumentKind& kind) {
    std::erase(registry(), &kind);
    core::UnregisterTableKind(kind.info().tableKind);
    core::UnregisterReindex(mainReindexName(kind));
    core::UnregisterReindex(reportsReindexName(kind));
    for (const auto& list : kind.info().lists) {
        find::UnregisterFindList(list().findKind);
    }
}

const std::vector<DocumentKind*>& DocumentKinds() {
    return registry();
}

DocumentKind* DocumentKindOf(core::TableKind tableKind) {
    for (DocumentKind* kind : registry()) {
        if (kind->info().tableKind == tableKind) {
            return kind;
        }
    }
    return nullptr;
}

} // namespace tandril::documents
