/*
 * Ties each row of the transfer screen to the file, fields and table it works on, and runs its
 * export or import. A fixed list gives the kinds; TransferSourceOf resolves one of them at the
 * time of use, asking the document descriptors first and then the directory registrations kept in
 * a static list. The directories must therefore be registered before they can be exported or
 * imported. ExportKind and ImportKind pass what was resolved to the common file driver, and after
 * an emptying import a document kind is told that its documents were replaced.
 */
#include "transfer/transfer_kinds.h"

#include "platform/files.h"
#include "platform/storage/storage_error.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <QDir>
#include <algorithm>

namespace tandril::transfer {

namespace {

struct DirectoryTransfer {
    core::TableKind tableKind;
    QString file;
    Fields fields;
    core::StoreAccess table;
};

// Built on first call, so registering does not depend on the order in which static objects of
// other files are set up.
std::vector<DirectoryTransfer>& directories() {
    static std::vector<DirectoryTransfer> registered;
    return registered;
}

TransferKind row(std::int16_t code, const char* name, const char* caption,
                 core::TableKind tableKind) {
    // The captions are Cyrillic in UTF-8 and the names plain ASCII; read as Latin-1, each Cyrillic
    // letter would become two characters.
    return {code, QString::fromLatin1(name), QString::fromUtf8(caption), tableKind};
}

} // namespace

const std::vector<TransferKind>& TransferKinds() {
    static const std::vector<TransferKind> kinds{
        row(1, "PlnB", "Нареждане за плащане от/към бюджета...", core::kPlnB),
        row(2, "PlnB4", "Нареждане4 за плащане от/към бюджета.", core::kPlnB4),
        row(3, "Bpln", "Бюджетно платежно нареждане ...............", core::kBPln),
        row(4, "Pln", "Нареждане за кредитен превод ...............", core::kPln),
        row(5, "Isk", "Нареждане за директен дебит .................", core::kIsk),
        row(6, "SDD", "Съгласие за директен дебит.....................", core::kSDD),
        row(7, "Mass", "Нареждане за масово плащане................", core::kMass),
        row(8, "Raz", "Нареждане разписка ...............................", core::kRaz),
        row(9, "Vnos", "Вносна бележка ......................................", core::kVnos),
        row(10, "Klient", "Контрагенти ............................................",
            core::kKlient),
        row(11, "PKO", "Приходен касов ордер .............................", core::kPKO),
        row(12, "RKO", "Разходен касов ордер .............................", core::kRKO),
        row(13, "Paragraf", "Параграфи ..............................................",
            core::kParagraf),
    };
    return kinds;
}

// The pointer leads into the static list and stays valid until the program ends; a code outside
// the list, such as 0 or 14, gives nullptr.
const TransferKind* TransferKindOf(std::int16_t code) {
    for (const TransferKind& kind : TransferKinds()) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}

const std::vector<std::int16_t>& ExportOrder() {
    // Each code of TransferKinds stands here once; a kind added there needs its code here too.
    // Codes 6 and 7 go out late: 13 is followed by 6, 11, 12 and 7.
    static const std::vector<std::int16_t> order{1, 2, 3, 4, 5, 8, 9, 10, 13, 6, 11, 12, 7};
    return order;
}

void RegisterDirectoryTransfer(core::TableKind tableKind, QString file, Fields fields,
                               core::StoreAccess table) {
    // Dropping an earlier entry first keeps one entry a kind, so registering again replaces it;
    // TransferSourceOf takes the first match and would otherwise keep using the old one.
    UnregisterDirectoryTransfer(tableKind);
    directories().push_back({tableKind, std::move(file), std::move(fields), std::move(table)});
}

void UnregisterDirectoryTransfer(core::TableKind tableKind) {
    auto& all = directories();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const auto& d) { return d.tableKind == tableKind; }),
              all.end());
}

void RegisterDirectoryTransfers() {
    // The counterparties go out as the table holds them and come back by the text rule.
    Fields klient = documents::TransferFieldsOf(reference::KlientSchema());
    for (auto& field : klient) {
        field.rule = documents::TransferRule::Stored;
    }
    // The table is passed as a function, so it is fetched when a transfer runs and not at
    // registration.
    RegisterDirectoryTransfer(
        core::kKlient, QStringLiteral("KLIENT.TXT"), std::move(klient),
        []() -> storage::TableStoreBase& { return reference::KlientTable(); });
    RegisterDirectoryTransfer(
        core::kParagraf, QStringLiteral("PARAGRAF.TXT"),
        documents::TransferFieldsOf(reference::ParagrafSchema()),
        []() -> storage::TableStoreBase& { return reference::ParagrafTable(); });
}

std::optional<TransferSource> TransferSourceOf(const TransferKind& kind) {
    if (documents::DocumentKind* document = documents::DocumentKindOf(kind.tableKind)) {
        const documents::KindInfo& info = document->info();
        // A document kind lacking a file name or fields ends the search here; the directories are
        // not tried for it.
        if (info.transferFile.isEmpty() || info.transferFields.empty()) {
            return std::nullopt;
        }
        // File and fields are copied, but the document kind is held by pointer, here and in the
        // lambda, so it must outlive the source.
        return TransferSource{
            info.transferFile, info.transferFields,
            [document]() -> storage::TableStoreBase& { return document->mainTable(); }, document};
    }
    for (const DirectoryTransfer& d : directories()) {
        if (d.tableKind == kind.tableKind) {
            return TransferSource{d.file, d.fields, d.table, nullptr};
        }
    }
    return std::nullopt;
}

bool ExportKind(const TransferKind& kind, const QString& folder, const Progress& progress) {
    const auto source = TransferSourceOf(kind);
    if (!source) {
        return false;
    }
    return ExportTransferFile(source->table(), source->fields, QDir(folder).filePath(source->file),
                              progress);
}

QString TransferFileIn(const TransferKind& kind, const QString& folder) {
    const auto source = TransferSourceOf(kind);
    return source ? files::findInFolder(folder, source->file) : QString();
}

ImportResult ImportKind(const TransferKind& kind, const QString& folder, ImportMode mode,
                        const Progress& progress) {
    const auto source = TransferSourceOf(kind);
    if (!source) {
        // The default result reads as Failed, nothing changed, last number 0.
        return {};
    }
    QString path = files::findInFolder(folder, source->file);
    if (path.isEmpty()) {
        // Not there: the import says so, naming the file it looked for.
        path = QDir(folder).filePath(source->file);
    }
    const ImportResult done =
        ImportTransferFile(source->table(), source->fields, path, mode, progress);
    // Appending leaves the documents already held under their numbers, so nothing is announced
    // then, nor when the table stayed as it was; a directory has no document kind to tell.
    if (done.changed && mode == ImportMode::FromOne && source->documentKind != nullptr) {
        source->documentKind->documentsReplaced();
    }
    return done;
}

} // namespace tandril::transfer
