#include "documents/common/document_kind.h"

#include "core/launcher_registry.h"
#include "core/unstored_typing.h"
#include "platform/storage/storage_error.h"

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

// The windows of the kinds whose typing waits unstored, open or closed, by their titles.
QStringList windowsHoldingTyping() {
    QStringList windows;
    for (const DocumentKind* kind : registry()) {
        bool holds = true;
        try {
            holds = kind->holdsTyping();
        } catch (const storage::StorageError&) {
            // A table that cannot be read cannot tell whether the record is stored: the window
            // is named, so that nothing is taken for stored that may not be.
        }
        if (holds) {
            const KindInfo& info = kind->info();
            windows << (info.windowName.isEmpty() ? info.title : info.windowName);
        }
    }
    return windows;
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

DocumentKind::~DocumentKind() = default;

void DocumentKind::keepClosedTyping(const QString& screen, ClosedTyping closed) {
    m_closedScreens[screen] = {recordDocument(), std::move(closed)};
}

const ClosedTyping* DocumentKind::closedTyping(const QString& screen) const {
    const auto it = m_closedScreens.find(screen);
    return it != m_closedScreens.end() && it->second.document == recordDocument()
               ? &it->second.closed
               : nullptr;
}

std::optional<ClosedTyping> DocumentKind::takeClosedTyping(const QString& screen) {
    std::optional<ClosedTyping> taken;
    if (const ClosedTyping* closed = closedTyping(screen)) {
        taken = *closed;
    }
    m_closedScreens.erase(screen);
    return taken;
}

bool DocumentKind::holdsTyping() const {
    for (const auto& s : m_screens) {
        if (s.second.holdsTyping && s.second.holdsTyping()) {
            return true;
        }
    }
    bool closedOnRecord = false;
    for (const auto& [screen, kept] : m_closedScreens) {
        if (kept.document == recordDocument()) {
            if (kept.closed.holdsTyping()) {
                return true;
            }
            closedOnRecord = true;
        }
    }
    // What the record holds unstored is typing only where a window has been on that document:
    // a record no window showed since the program started, or since a deletion put the deleted
    // document there, holds nobody's typing.
    return (hasScreen() || closedOnRecord) && recordHoldsUnstored();
}

void DocumentKind::settleRecord(const std::function<void()>& change) {
    bool clean = false;
    try {
        clean = !recordHoldsUnstored();
    } catch (const storage::StorageError&) {
        // A table that cannot be read cannot tell: the change is left to count as typing, so
        // that nothing is taken for stored that may not be.
    }
    change();
    if (clean) {
        takeRecordAsGiven();
    }
}

void DocumentKind::tellNumberLostWhileClosed() {
    const NumberLoss loss = m_numberLost.value_or(NumberLoss{});
    m_numberLost.reset();
    ShowRenumberedNotice(m_info.title, loss.why, true, loss.reportsCopies);
}

void ForgetClosedTyping() {
    for (DocumentKind* kind : registry()) {
        kind->forgetClosedTyping();
    }
}

void RegisterDocumentKind(DocumentKind& kind) {
    auto& kinds = registry();
    if (std::find(kinds.begin(), kinds.end(), &kind) == kinds.end()) {
        kinds.push_back(&kind);
    }
    core::RegisterUnstoredTyping(QStringLiteral("documents"), &windowsHoldingTyping);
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
    kind.forgetClosedTyping();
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
