// The base of the document entry screens: a box form with the row of command keys (Read,
// Previous, Next, New, Save, copy for reports, Delete, Print, Exit), the caption "title No: n",
// and the dialogs of the document protocol (save choice, copy for reports, search prompt,
// find list) that the document commands ask for; F2 in an account box, the opening defaults,
// the print of the kind, and its companion windows with their keys. The keys take no focus,
// and every command first commits the box being edited, in the screen and in its companions.
// A kind gives its tables.
#pragma once

#include "documents/common/document_kind.h"
#include "documents/common/document_view.h"
#include "documents/common/gui/box_form.h"
#include "documents/common/gui/companion_window.h"
#include "documents/common/gui/document_print.h"

#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace tandril::core {
class frmSave;
}

namespace tandril::documents {

struct EntryScreenSpec {
    FormSpec form = {};
    // The caption before the document's number; empty: the kind's title and " No:".
    QString numberCaption = {};
    // The box table, in Enter order; its rules are bound to the kind's record.
    std::vector<BoxSpec> boxes = {};
    // Top-left of the row of command keys, in twips, and the side of a key. The keys stand
    // side by side in their order; a key the kind lacks leaves no gap.
    QPoint commandRow = {};
    int commandKeyTwips = 480;
    // The box Read leaves the focus in.
    QString focusAfterRead = {};
    // Where the save-choice dialog opens: left = right edge - x, top = top + y (twips).
    QPoint saveChoiceOffset{3550, 1650};
    QPoint reportsCopyOffset{3750, 1400};
    // The copy-for-reports key; a kind without one says false.
    bool reportsKey = true;
    // The caption shows the document's number after the title.
    bool numberInCaption = true;
    // The box that shows the document's number where the caption does not: a print is named
    // by what it holds.
    QString numberBox = {};
    // The boxes are a working copy of the record: typing and leaving a box copy nothing into
    // it, only Save does; Previous and Next show the record again even when they find nothing.
    // The window closed keeps what its boxes hold for its next opening on the same document.
    bool copyOnlyOnSave = false;
    // The Print key offers only "Печат" and "ОТКАЗ" and prints one copy.
    bool printOneCopy = false;

    // What opening the screen puts into a box of the record that is blank ("BGL" into the
    // currency). Opening never changes a document: a filled box keeps its text.
    struct OpeningDefault {
        QString box;
        QString text;
    };
    std::vector<OpeningDefault> openingDefaults = {};

    // F2 in one of these boxes opens the replace-in-all-documents dialog in the kind's mode
    // with the box's field code ("1", "2").
    struct ReplaceBox {
        QString box;
        QString fieldCode;
    };
    std::vector<ReplaceBox> replaceBoxes = {};

    // The small keys of the screen (date, counterparty, paragraph keys).
    std::function<void(BoxForm&)> keys = {};

    // What the Print key prints; nothing when unset.
    const DocumentPrint* print = nullptr;
    QString printTooltip = QStringLiteral("Печата документ");
    // Further print keys of the row, after Print (another form from the same boxes).
    struct PrintKey {
        QString name;
        QString tooltip;
        const DocumentPrint* print = nullptr;
    };
    std::vector<PrintKey> morePrints = {};
    // A check box choosing the print's variant (1 when ticked): "Печата част втора".
    struct VariantCheck {
        QString name;
        QString caption;
        QRect twips;
    };
    std::optional<VariantCheck> printVariant = {};

    // The companion windows, each opened by a key of its own.
    struct Companion {
        QString keyName; // "Command1"
        QString keyCaption;
        QRect keyTwips;
        std::function<CompanionSpec()> create;
    };
    std::vector<Companion> companions = {};
};

class EntryScreen : public BoxForm, public DocumentView {
    Q_OBJECT
public:
    EntryScreen(EntryScreenSpec def, DocumentKind& kind, QWidget* parent = nullptr);
    ~EntryScreen() override;

    void setCommands(DocumentCommandSet* commands) { m_commands = commands; }

    // Repaints the boxes, the caption and the companion windows.
    void showRecord() override;
    void showNumber() override;

    // The print variant's check box; nullptr when the kind has none.
    QCheckBox* variantCheck() const { return m_variant; }
    QPushButton* companionKey(int index = 0) const;
    // The companion window, shown (created when it is not open).
    CompanionWindow* showCompanion(int index = 0);
    // The open companion window; nullptr when it is closed.
    CompanionWindow* companion(int index = 0) const;

    // The Print key's work: the kind's print of the boxes as typed.
    void printDocument();
    // The same with another form of the kind.
    void printDocument(const DocumentPrint& print);
    // The document's number as the window shows it; empty for a document not stored yet.
    QString shownNumber() const;

    // Whether the box of this name, here or in a companion window (open or closed), holds a
    // typed text its field refuses.
    bool holdsRefused(const QString& name) const override;

    // DocumentView
    bool holdsTyping() const override;
    bool boxesPassGate() override;
    void commitEdits() override;
    std::int16_t askSaveChoice(std::int32_t current, std::int32_t freeNumber) override;
    std::int16_t askReportsCopy(std::int32_t current, std::int32_t freeNumber) override;
    bool askSearch() override;
    // The copies choice of the Print key ("2 копия", "1 копие"); nothing when cancelled.
    std::optional<print::Copies> askPrintCopies();
    QString pickDocument(std::int16_t findKind, const QString& caption) override;
    void focusAfterRead() override;
    void takeBoxesForSave() override;

    const EntryScreenSpec& def() const { return m_spec; }

protected:
    void functionKey2(int field) override;
    void commitBeforeCommand() override { commitEdits(); }
    void closeEvent(QCloseEvent* event) override;
    // The first showing puts back what the screen's boxes held, refused, when it last closed.
    void showEvent(QShowEvent* event) override;

private:
    // Where the typing of this screen waits while it is closed.
    QString closedKey() const;
    // What the screen's boxes and its companion windows' hold that the record does not, with
    // the record's number.
    ClosedTyping typingNow() const;
    QToolButton* addKey(const QString& name, const QString& tooltip, int icon,
                        std::function<void()> action);

    EntryScreenSpec m_spec;
    DocumentKind& m_kind;
    DocumentCommandSet* m_commands = nullptr;
    QCheckBox* m_variant = nullptr;
    std::vector<QPushButton*> m_companionKeys;
    std::vector<QPointer<CompanionWindow>> m_companions;
    // What a closed companion window's boxes held that their fields refused: shown again when
    // it opens, and the gate opens it for them; dropped when the record is replaced.
    std::vector<std::vector<TypedText>> m_closedRefused;
    int m_keysPlaced = 0;
    bool m_shown = false;
};

} // namespace tandril::documents
