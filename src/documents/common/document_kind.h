// One document kind as the subsystems that work on every kind see it: its titles and codes,
// its stores, its record on screen and from-reports flag, the columns the reports, the period
// closing, the sort, the transfer and the replace dialog need. Each kind registers one
// descriptor; those subsystems loop over the registered descriptors and keep no list of kinds
// of their own. An open entry screen installs its refresh here, so that whoever replaces or
// renumbers the record tells the screen.
#pragma once

#include "core/numbering.h"
#include "documents/common/box_rules.h"
#include "documents/common/document_store.h"
#include "documents/common/typed_text.h"
#include "find/find_list_kind.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tandril::documents {

// How a kind holds its document date (`pDate`).
enum class DateRule {
    LongDateText,  // the regional long date as text ("05 март 2008 г.")
    ShortDateText, // "dd.mm.yyyy" as text
    Date,          // a date column
    None,          // the kind has dates of its own instead
};

// How a field is written to and read from a transfer file.
enum class TransferRule {
    Text,     // at the record field's width; read back cut or padded to it
    Number,   // " 1234.5"; read back from the number the text begins with
    Date,     // "dd.mm.yyyy"; read back from the first ten characters, blanks cut
    LongDate, // a date held as text, written as it is; read back as the long date of its day
    // Written as a number; read back only when the whole token is a number (else the
    // conversion error is told and the field is 0).
    WholeNumber,
    // The value exactly as the table holds it, nothing padded or cut; read back as a text.
    Stored,
};

struct TransferField {
    QString column;
    TransferRule rule = TransferRule::Text;
    QString caption = {}; // the caption of the field's box, for the import's messages
    int width = 0;        // a text field's width in the record: a longer text is cut to it
};

// The fields of a kind's transfer line: every column of its table after the key, in the
// table's order, each by the rule of its type (texts by the text rule, numbers and amounts by
// the number rule, dates by the date rule); `departures` give the rule of the columns that
// differ.
template <class R>
std::vector<TransferField> TransferFieldsOf(const storage::TableSchema<R>& schema,
                                            const std::vector<TransferField>& departures = {}) {
    std::vector<TransferField> fields;
    for (const auto& c : schema.columns) {
        if (c.name.compare(schema.keyColumn, Qt::CaseInsensitive) == 0) {
            continue;
        }
        TransferRule rule = TransferRule::Text;
        switch (c.type) {
        case storage::ColumnType::Text:
            break;
        case storage::ColumnType::Long:
        case storage::ColumnType::Integer:
        case storage::ColumnType::Currency:
        case storage::ColumnType::Double:
            rule = TransferRule::Number;
            break;
        case storage::ColumnType::Date:
        case storage::ColumnType::DateTime:
            rule = TransferRule::Date;
            break;
        }
        for (const auto& d : departures) {
            if (d.column.compare(c.name, Qt::CaseInsensitive) == 0) {
                rule = d.rule;
            }
        }
        fields.push_back({c.name, rule, c.caption, c.fieldWidth});
    }
    return fields;
}

// What the replace-in-all-documents dialog does with a field.
enum class ReplaceHow {
    Account,     // an account replaced where it stands: the new one must be a valid IBAN
    Code,        // a code replaced where it stands: the new one a code of up to the field's width
    CopyTrimmed, // the text written into every document, blanks at both ends removed
    CopyAsTyped, // the text written into every document as typed
};

// A field the replace-in-all-documents dialog can set in every document of the kind: the
// dialog's field code ("1", "2") and the column it stands for; the screen box it came from
// is the column's box. The dialog's captions may be the kind's own.
struct ReplaceField {
    QString code;
    QString column;
    ReplaceHow how = ReplaceHow::Account;
    QString oldCaption = {}; // "Заменя Сметка:"; empty: the dialog's own
    QString newCaption = {};
    bool smallText = false; // the old text in a smaller font
    // A copy takes the text as the box the field comes from takes it (ruledBy); unset: as
    // `how` says.
    std::function<RuledText(const QString& typed)> ruled = {};
};

// How a document deleted from the reports side is stored back from its kind's screen: by the
// copy for reports, or by Save where the kind's reports rows are its saved documents themselves
// (the cash orders make no copies for reports): there the row deleted was the working
// document, and Save puts it back as the screen's own Delete lets it.
enum class StoredBackBy { ReportsCopy, Save };

// How the period closing and the deletion of reports documents name a kind they take. A kind
// without a caption is offered by neither.
struct UpkeepTexts {
    int rank = 0;         // the place on both screens (lowest first)
    QString caption = {}; // the tick and the key: "Вносна Бележка"
    // What the deletion calls the document: the find list's caption, the question "Изтрива:
    // <name> No: n" and the message "<name> n<deletedWord>"; empty: the caption.
    QString pickCaption = {};
    QString name = {};
    QString deletedWord = QStringLiteral(" е изтрито.");
    // The deletion message's last line up to the key it names ("Можете да я запишете отново").
    QString saveAgain = QStringLiteral("Можете да го запишете отново");
    StoredBackBy storedBackBy = StoredBackBy::ReportsCopy;
};

// What a kind tells about itself; pure data.
struct KindInfo {
    QString tag;   // "Pln": the kind's procedures are named after it
    QString title; // "Преводно нареждане за кредитен превод"
    // How a question names the kind's window where its caption is another kind's as well;
    // empty: the title.
    QString windowName = {};
    core::TableKind tableKind = core::kPln;
    std::int16_t findKind = 0;    // the main-side list
    std::int16_t sprFindKind = 0; // the reports-side list; 0 when none
    QString dateColumn = QStringLiteral("pDate");
    DateRule dateRule = DateRule::LongDateText;
    QString ordererColumn = {}; // the sort's field; empty: not sorted
    int sortRank = 0;           // where the sort takes the kind's table (lowest first)
    QString transferFile = {};  // "Pln.TXT"; empty: not transferred
    std::vector<TransferField> transferFields = {};
    QString replaceMode = {}; // the dialog's kind code ("4"); empty: no replacing
    std::vector<ReplaceField> replaceFields = {};
    // The reports, the period closing and the deletion of reports documents take the kind
    // (a kind may keep copies for reports that no report lists).
    bool listedInReports = true;
    UpkeepTexts upkeep = {};
    // The find lists of the kind, registered with it.
    std::vector<std::function<find::FindListKind()>> lists = {};
};

// The entry screen of a kind, as the kind reaches it while it is open.
struct ScreenHooks {
    std::function<void()> showRecord = {}; // the record was replaced: repaint everything
    std::function<void()> showNumber = {}; // only the number changed
    // Whether its boxes (or its companion windows') hold typing the record does not.
    std::function<bool()> holdsTyping = {};
};

// Which document a kind's record holds. The one rule for "the same document": the record's
// number cannot tell, since every new document has number 0 and a renumbering moves a stored
// one to another number, the record following it.
struct DocumentIdentity {
    std::uint64_t given = 0; // how many documents the record had been given before this one
    bool operator==(const DocumentIdentity&) const = default;
};

class DocumentKind {
public:
    explicit DocumentKind(KindInfo info) : m_info(std::move(info)) {}
    virtual ~DocumentKind();
    DocumentKind(const DocumentKind&) = delete;
    DocumentKind& operator=(const DocumentKind&) = delete;

    const KindInfo& info() const { return m_info; }

    virtual storage::TableStoreBase& mainTable() = 0;
    virtual bool hasReportsSide() const = 0;
    // Throws a StorageError for a kind without a reports side.
    virtual storage::TableStoreBase& reportsTable() = 0;
    virtual bool reportsShareMainTable() const = 0;
    // The re-index procedures of the kind.
    virtual void rebuildIndex() = 0;
    virtual void rebuildSprIndexes() = 0;

    virtual std::int32_t recordKod() const = 0;
    // The document the record holds: another one whenever the record is given another document
    // (New, Read, a step, a Delete pick, the deletion of reports documents), the same while it
    // is typed in or saved, renumbered (the sort, a repair) or loses its number to an import
    // that emptied its table.
    DocumentIdentity recordDocument() const { return {m_documentsGiven}; }
    virtual std::int16_t fromArchive() const = 0;
    // Whether the record holds what is stored nowhere: it differs from the document as the
    // record was given it (a new one as New makes it, one read, one a deletion left there) and
    // from the main table's row under its number.
    virtual bool recordHoldsUnstored() const = 0;
    // The record as it is now, as the way to put it back: a screen tries a box's text on it.
    virtual std::function<void()> holdRecord() = 0;
    // `change` writes into the record what nobody typed (a screen's defaults at its opening):
    // a record that held nothing unstored before holds nothing unstored after it.
    void settleRecord(const std::function<void()>& change);
    // The deletion of a reports-side document: the document `kod` is read, deleted from the
    // reports side, left in the kind's record with the from-reports flag set, and the open
    // screen repainted. False when there was no such document.
    virtual bool takeFromReports(std::int32_t kod) = 0;
    // The main table's documents were replaced (an import that emptied it first): the record
    // keeps its document without a number, and the open screen and the user are told (the
    // user, with no screen open, when one opens). A renumbering needs no call: the store
    // takes the record along with its document.
    virtual void documentsReplaced() = 0;
    // The record on screen takes `newText` in the text column `column` when that field holds
    // `oldText` (blanks at both ends aside); true when it did.
    virtual bool replaceInRecord(const QString& column, const QString& oldText,
                                 const QString& newText) = 0;
    // What the record on screen holds in the text column `column`; nothing for a column the
    // kind lacks.
    virtual std::optional<QString> recordText(const QString& column) const = 0;
    // What the main table holds in `column` for the record's document; nothing when the record
    // is no stored document of the main side (a new one, one from the reports side).
    virtual std::optional<QString> storedText(const QString& column) = 0;
    // How many characters of a text the text column `column` keeps: the narrower of the column as
    // created and the record's field a text passes through on its way to the column, which cuts
    // it (0 for a column the kind lacks).
    virtual int textWidth(const QString& column) const = 0;
    // What the user calls the field of `column`: the caption of its box on the kind's screen
    // (empty where the schema gives none, or for a column the kind lacks).
    virtual QString fieldCaption(const QString& column) const = 0;
    // Every reports-side row in the order of the date index, reading only the named columns
    // (matched without regard to case), their values in the order named, in one buffer for the
    // walk; `visit` returns false to stop. A name the kind does not know is error 3265.
    virtual void
    walkReports(const QStringList& columns,
                const std::function<bool(const std::vector<storage::ColumnValue>&)>& visit) = 0;

    // An open screen: its hooks, removed when it closes.
    int addScreen(ScreenHooks hooks);
    void removeScreen(int id);
    bool hasScreen() const { return !m_screens.empty(); }
    // Tells every open screen of the kind.
    void refreshScreens() const;
    void refreshNumbers() const;

    // What the screen named `screen` held when it closed, kept for its next opening on the
    // document the record holds now (its typing follows that document through every
    // renumbering).
    void keepClosedTyping(const QString& screen, ClosedTyping closed);
    // What the screen kept when it closed on the document the record holds: nothing when it
    // did not close on it (the record has been given another document since). Taking it
    // forgets it.
    const ClosedTyping* closedTyping(const QString& screen) const;
    std::optional<ClosedTyping> takeClosedTyping(const QString& screen);
    // Forgets what every closed screen of the kind kept, as at the program's start.
    void forgetClosedTyping() { m_closedScreens.clear(); }
    // Whether typing waits in a window of the kind, open, or closed on the document the record
    // holds: in its boxes, or in the record itself where the boxes write into it and nothing
    // stores it. It is lost once the record is given another document.
    bool holdsTyping() const;
    // The record lost its number (an import that emptied the table, a renumbering that did not
    // find its document) while no screen of the kind was open: what an open screen would have
    // been told, told now, once.
    void tellNumberLostWhileClosed();
    // Whether the record lost its number so, and nobody was told yet.
    bool numberLostWhileClosed() const { return m_numberLost.has_value(); }

protected:
    // The record now holds another document.
    void recordReplaced() {
        ++m_documentsGiven;
        m_numberLost.reset();
    }
    // What the record holds now is the document as given (see settleRecord).
    virtual void takeRecordAsGiven() = 0;
    // The store took the record's number away with no screen open to tell.
    void numberLostUnseen(Renumbering why, bool reportsCopies) {
        m_numberLost = NumberLoss{why, reportsCopies};
    }

private:
    struct NumberLoss {
        Renumbering why = Renumbering::Replaced;
        bool reportsCopies = false;
    };
    // What a closed screen kept, and the document the record held when it closed.
    struct KeptTyping {
        DocumentIdentity document;
        ClosedTyping closed;
    };

    KindInfo m_info;
    std::uint64_t m_documentsGiven = 0;
    std::optional<NumberLoss> m_numberLost;
    std::vector<std::pair<int, ScreenHooks>> m_screens;
    int m_lastScreen = 0;
    // Kept by the kind itself, keyed by the screen's name: it ends with the kind, whatever
    // else ends before or after it.
    std::map<QString, KeptTyping> m_closedScreens;
};

// The control that a window keeps for the kind tagged `tag` ("Pln") among its controls, one a
// kind; nullptr for a kind the window does not offer.
template <class Control>
Control* ControlOfKind(const std::vector<std::pair<DocumentKind*, Control*>>& controls,
                       const QString& tag) {
    for (const auto& [kind, control] : controls) {
        if (kind->info().tag == tag) {
            return control;
        }
    }
    return nullptr;
}

// The descriptor of a kind stored through a DocumentStore<R> with one record on screen.
template <class R> class Kind final : public DocumentKind {
public:
    Kind(KindInfo info, DocumentStore<R>& store, R& record, std::int16_t* fromArchive = nullptr)
        : DocumentKind(std::move(info)), m_store(store), m_record(record), m_given(record),
          m_fromArchive(fromArchive) {
        m_store.addRenumberListener([this] { refreshNumbers(); });
        m_store.setScreenFromReports(fromArchive);
        m_store.setNoticeSubject(
            this->info().title, [this] { return hasScreen(); },
            [this](Renumbering why, bool reportsCopies) { numberLostUnseen(why, reportsCopies); });
    }

    DocumentStore<R>& store() { return m_store; }
    R& record() { return m_record; }
    // The record takes another document: every way a document is put on screen comes here.
    void replaceRecord(const R& document) {
        m_record = document;
        m_given = document;
        recordReplaced();
    }
    // The kind's from-reports flag; a kind without a reports side has a flag that stays 0.
    std::int16_t& fromArchiveFlag() { return m_fromArchive != nullptr ? *m_fromArchive : m_noFlag; }

    storage::TableStoreBase& mainTable() override { return m_store.main(); }
    bool hasReportsSide() const override { return m_store.hasReportsSide(); }
    storage::TableStoreBase& reportsTable() override { return m_store.reports(); }
    bool reportsShareMainTable() const override { return m_store.reportsShareMainTable(); }
    void rebuildIndex() override { m_store.rebuildIndex(); }
    void rebuildSprIndexes() override { m_store.rebuildSprIndexes(); }

    std::int32_t recordKod() const override { return m_record.*(m_store.schema().key); }
    std::int16_t fromArchive() const override {
        return m_fromArchive != nullptr ? *m_fromArchive : 0;
    }

    bool recordHoldsUnstored() const override {
        if (sameDocument(m_record, m_given)) {
            return false;
        }
        const auto stored = storedDocument();
        return !stored || !sameDocument(m_record, *stored);
    }

    std::function<void()> holdRecord() override {
        return [this, held = m_record] { m_record = held; };
    }

    bool takeFromReports(std::int32_t kod) override {
        // The document waits in a buffer of its own: the record takes it only once it is
        // really gone from the reports side.
        auto found = m_store.readSpr(kod);
        if (!found || !m_store.reports().remove(kod)) {
            return false;
        }
        replaceRecord(*found);
        fromArchiveFlag() = -1;
        refreshScreens();
        return true;
    }

    void documentsReplaced() override {
        // The document on screen lost its stored row, not its place on the record: it stays,
        // typing and all, to be saved anew.
        m_store.screenDocumentGone();
    }

    bool replaceInRecord(const QString& column, const QString& oldText,
                         const QString& newText) override {
        const auto* c = textColumn(column);
        if (c == nullptr || c->text(m_record).trimmed() != oldText.trimmed()) {
            return false;
        }
        c->assign(m_record, newText);
        return true;
    }

    std::optional<QString> recordText(const QString& column) const override {
        if (const auto* c = textColumn(column)) {
            return c->text(m_record);
        }
        return std::nullopt;
    }

    std::optional<QString> storedText(const QString& column) override {
        const auto* c = textColumn(column);
        if (c == nullptr || fromArchive() != 0) {
            return std::nullopt;
        }
        if (const auto stored = storedDocument()) {
            return c->text(*stored);
        }
        return std::nullopt;
    }

    int textWidth(const QString& column) const override {
        const auto* c = columnNamed(column);
        if (c == nullptr) {
            return 0;
        }
        return c->fieldWidth > 0 ? std::min(c->width, c->fieldWidth) : c->width;
    }

    QString fieldCaption(const QString& column) const override {
        const auto* c = columnNamed(column);
        return c == nullptr ? QString() : c->caption;
    }

    void walkReports(
        const QStringList& columns,
        const std::function<bool(const std::vector<storage::ColumnValue>&)>& visit) override {
        m_store.reports().walkValues(columns, visit, m_store.dateOrder());
    }

protected:
    void takeRecordAsGiven() override { m_given = m_record; }

private:
    // The main table's row under the record's number; nothing for a new document (number 0).
    std::optional<R> storedDocument() const {
        const std::int32_t kod = recordKod();
        return kod == 0 ? std::nullopt : m_store.main().read(kod);
    }
    bool sameDocument(const R& a, const R& b) const {
        return storage::RowValues(m_store.schema(), a) == storage::RowValues(m_store.schema(), b);
    }

    // The column of this name (matched without regard to case); nullptr for none.
    const storage::ColumnSpec<R>* columnNamed(const QString& column) const {
        for (const auto& c : m_store.schema().columns) {
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
                return &c;
            }
        }
        return nullptr;
    }
    // The text column of this name; nullptr for none or for a column of another type.
    const storage::ColumnSpec<R>* textColumn(const QString& column) const {
        const auto* c = columnNamed(column);
        return c != nullptr && c->assign ? c : nullptr;
    }

    DocumentStore<R>& m_store;
    R& m_record;
    // The document as the record was given it, before anyone typed into it.
    R m_given;
    std::int16_t* m_fromArchive;
    std::int16_t m_noFlag = 0;
};

// What closed screens kept of their typing is forgotten, as at the program's start.
void ForgetClosedTyping();

// Registers the kind (it must outlive the program's run): its numbering, its re-index
// procedures and its find lists go to their registries.
void RegisterDocumentKind(DocumentKind& kind);
void UnregisterDocumentKind(DocumentKind& kind);
// Every registered kind, in the order they registered.
const std::vector<DocumentKind*>& DocumentKinds();
DocumentKind* DocumentKindOf(core::TableKind tableKind);

} // namespace tandril::documents
