// The base of the document entry screens: a box form with the row of command keys (Read,
// Previous, Next, New, Save, copy for reports, Delete, Print, Exit), the caption "title No: n",
// and the dialogs of the document protocol (save choice, copy for reports, search prompt,
// find list) that the document commands ask for. The keys take no focus, and every command
// first commits the box being edited. A kind adds its box table, its small keys and its
// companion windows.
#pragma once

#include "documents/common/box_form.h"
#include "documents/common/document_view.h"
#include "platform/print/print_layout.h"

#include <QDate>
#include <QPoint>
#include <functional>
#include <optional>

class QToolButton;

namespace tandril::core {
class frmSave;
}

namespace tandril::documents {

struct EntryScreenSpec {
    FormSpec form;
    // "Преводно нареждане за кредитен превод": the caption is this, " No:" and the number.
    QString title;
    // Top-left of the row of command keys, in twips.
    QPoint commandRow;
    // The box Read leaves the focus in.
    QString focusAfterRead;
    // Where the save-choice dialog opens: left = right edge - x, top = top + y (twips).
    QPoint saveChoiceOffset{3550, 1650};
    QPoint reportsCopyOffset{3750, 1400};
};

class EntryScreen : public BoxForm, public DocumentView {
    Q_OBJECT
public:
    EntryScreen(EntryScreenSpec spec, std::function<std::int32_t()> currentKod,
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

    // Repaints the boxes, the caption and the companion windows.
    void showRecord() override;
    void showNumber() override;
    // F2 with this box number focused.
    void setFunctionKey2(std::function<void(int field)> f2) { m_f2 = std::move(f2); }
    void setCompanionRepaint(std::function<void()> repaint) { m_companions = std::move(repaint); }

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

    const EntryScreenSpec& spec() const { return m_spec; }

protected:
    void functionKey2(int field) override;

private:
    QToolButton* addKey(const QString& name, const QString& tooltip, int icon, int index,
                        std::function<void()> action);
    void run(const std::function<void()>& action);

    EntryScreenSpec m_spec;
    std::function<std::int32_t()> m_currentKod;
    DocumentCommandSet* m_commands = nullptr;
    std::function<void()> m_print;
    std::function<void()> m_companions;
    std::function<void(int)> m_f2;
};

} // namespace tandril::documents
