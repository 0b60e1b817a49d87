// The base of the document entry screens: a box form with the row of command keys (Read,
// Previous, Next, New, Save, copy for reports, Delete, Print, Exit), the caption "title No: n",
// and the dialogs of the document protocol (save choice, copy for reports, search prompt,
// find list) that the document commands ask for; F2 in an account box, the date and
// counterparty keys, the opening defaults and the part-two window with its keys. The keys take
// no focus, and every command first commits the box being edited. A kind gives its tables.
#pragma once

#include "documents/common/box_rules.h"
#include "documents/common/document_view.h"
#include "documents/common/gui/box_form.h"
#include "documents/common/gui/part_two_window.h"
#include "documents/common/klient_pick.h"
#include "platform/print/print_layout.h"

#include <QDate>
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
    FormSpec form;
    // The box table, in Enter order; its rules are bound to the kind's record.
    std::vector<BoxSpec> boxes;
    // "Преводно нареждане за кредитен превод": the caption is this, " No:" and the number.
    QString title;
    // Top-left of the row of command keys, in twips.
    QPoint commandRow;
    // The box Read leaves the focus in.
    QString focusAfterRead;
    // Where the save-choice dialog opens: left = right edge - x, top = top + y (twips).
    QPoint saveChoiceOffset{3550, 1650};
    QPoint reportsCopyOffset{3750, 1400};

    // What opening the screen puts into a box of the record that is blank ("BGL" into the
    // currency). Opening never changes a document: a filled box keeps its text.
    struct OpeningDefault {
        QString box;
        QString text;
    };
    std::vector<OpeningDefault> openingDefaults = {};

    // F2 in an account box opens the replace-in-all-documents dialog in the kind's mode
    // ("4" credit-transfer orders) with the box's field code ("1", "2").
    struct AccountBox {
        QString box;
        QString fieldCode;
    };
    QString replaceMode = {};
    std::vector<AccountBox> accountBoxes = {};

    // The part-two window, opened by Command1 ("Част втора -->>>"); Check1 ("Печата част
    // втора") tells the print key to print it. No part two when `create` is empty.
    struct PartTwo {
        QRect check1;
        QRect command1;
        std::function<PartTwoSpec()> create;
    };
    PartTwo partTwo = {};
};

class EntryScreen : public BoxForm, public DocumentView {
    Q_OBJECT
public:
    EntryScreen(EntryScreenSpec def, std::function<std::int32_t()> currentKod,
                QWidget* parent = nullptr);

    void setCommands(DocumentCommandSet* commands) { m_commands = commands; }
    void setPrint(std::function<void()> print) { m_print = std::move(print); }

    QToolButton* key(const QString& name) const;
    // The date picker placed at the window's left + x, top + y (twips), started from the
    // work date; true when the user took a date, which is then in `date`.
    bool pickDate(const QPoint& offsetTwips, QDate& date);
    // A small key beside a box (a picker, a date key), at `twips`; it takes no focus and
    // commits the box being edited before `action`.
    QToolButton* addSmallKey(const QString& name, const QRect& twips, const QString& glyph,
                             std::function<void()> action);
    // A date key: the picker at `pickerOffset`; a date taken goes into the record through
    // `set` and the screen is repainted; the focus goes to `box` either way.
    QToolButton* addDateKey(const QString& name, const QRect& twips, const QString& box,
                            const QPoint& pickerOffset, DateSetter set);
    // A counterparty key: the name prompt and the counterparty list; the picked counterparty
    // fills the record through `fields` and the screen is repainted.
    QToolButton* addPartyKey(const QString& name, const QRect& twips,
                             std::vector<PartyField> fields);

    // Repaints the boxes, the caption and the part-two window.
    void showRecord() override;
    void showNumber() override;

    QCheckBox* Check1() const { return m_check1; }
    QPushButton* Command1() const { return m_command1; }
    // The part-two window, shown (created when it is not open).
    PartTwoWindow* showPartTwo();
    PartTwoWindow* partTwo() const { return m_partTwo; }

    // DocumentView
    void commitEdits() override;
    std::int16_t askSaveChoice(std::int32_t current, std::int32_t freeNumber) override;
    std::int16_t askReportsCopy(std::int32_t current, std::int32_t freeNumber) override;
    bool askSearch() override;
    // The copies choice of the Print key ("2 копия", "1 копие"); nothing when cancelled.
    std::optional<print::Copies> askPrintCopies();
    QString pickDocument(std::int16_t findKind, const QString& caption) override;
    void focusAfterRead() override;

    // How the save-choice window is run once prepared (tests answer it without showing it).
    std::function<std::int16_t(core::frmSave&)> runChoice;
    // The search prompt and the date picker (tests answer them without showing them).
    std::function<bool()> runSearch;
    std::function<bool(QDate&)> runDate;
    // The find-list pick (tests answer it without showing the list).
    std::function<QString(std::int16_t findKind, const QString& caption)> runPick;

    const EntryScreenSpec& def() const { return m_spec; }

protected:
    void functionKey2(int field) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* addKey(const QString& name, const QString& tooltip, int icon, int index,
                        std::function<void()> action);
    void run(const std::function<void()>& action);

    EntryScreenSpec m_spec;
    std::function<std::int32_t()> m_currentKod;
    DocumentCommandSet* m_commands = nullptr;
    std::function<void()> m_print;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPointer<PartTwoWindow> m_partTwo;
};

} // namespace tandril::documents
