// A window of entry boxes over one record, driven by its box table: the focused box turns
// yellow and every other box shows its colour at rest; typing copies every box into the
// record, a text its field refuses giving the field back what it held when the typing began,
// leaving a box copies and repaints every box from the record (a text its field refuses,
// a date that reads as no date, is told once and stays in its box for correction, the keys
// going back to it); Enter walks the boxes in the table's order (the last wraps
// to the first); Esc closes the window. Boxes are text boxes, combo boxes, check boxes, groups
// of option buttons or read-only computed boxes. The small keys beside the boxes (a date, a
// counterparty, a paragraph) work on any such window. The entry screens and their companion
// windows are built on it.
#pragma once

#include "documents/common/box_rules.h"
#include "documents/common/gui/box_table.h"
#include "documents/common/klient_pick.h"
#include "documents/common/typed_text.h"
#include "platform/ui/held_text.h"

#include <QDate>
#include <QHash>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QToolButton;
class QRadioButton;

namespace tandril::documents {

class BoxForm : public QWidget {
    Q_OBJECT
public:
    // `firstNumber` is the number of the first box (0 or 1); CurrentField is one less until a
    // box has the focus.
    BoxForm(const FormSpec& form, int firstNumber, QWidget* parent = nullptr);
    ~BoxForm() override;

    // Builds the boxes; the table's order is the Enter order.
    void setBoxes(std::vector<BoxSpec> boxes);

    // The number of the box that last had the focus.
    std::int16_t CurrentField = -1;

    int boxCount() const { return int(m_boxes.size()); }
    // The box's widget; for a group of option buttons its first button.
    QWidget* box(int index) const { return m_boxes.at(std::size_t(index)).widget; }
    QWidget* box(const QString& name) const;
    QString boxText(int index) const;
    QString boxText(const QString& name) const;
    // Every box's text by name (what the print takes).
    QHash<QString, QString> boxTexts() const;
    void setBoxText(const QString& name, const QString& text);
    int indexOf(const QString& name) const;
    const BoxSpec& boxSpec(int index) const { return m_boxes.at(std::size_t(index)).def; }
    // An option button by its name ("Checkp2").
    QRadioButton* option(const QString& name) const;

    // Copies every box into the record; `leaving` also copies the boxes that copy only when
    // left.
    void copyToRecord(bool leaving);
    // What leaving the box being edited does (its leave rule, the copy into the record, the
    // repaint), with the focus left where it is: a key that takes no focus commits this way.
    void leaveCurrentBox();
    // Repaints every box from the record (the record was replaced or changed under the
    // window).
    virtual void showRecord();
    // The same after a change the window made itself (a box left, a pick, a small key): a box
    // holding a text its field refused keeps it while the field holds what it held.
    void showChanges();
    // The boxes as a working copy: typing and leaving a box copy nothing into the record (a
    // box's onChange still runs on typing); copyToRecord is then the only way in.
    void setCopyOnlyOnSave(bool on) { m_copyOnlyOnSave = on; }
    // How the record is held and put back while a working copy's box text is tried on it, to
    // tell typing (another value) from a form of the field's own value ("66" over "66.00").
    // Unset: every text that differs from the field's is typing.
    void setRecordKeeper(std::function<std::function<void()>()> keeper) {
        m_keepRecord = std::move(keeper);
    }
    // What Enter does: the focus goes to the box after the one that last had it.
    void moveToNextBox() { enter(); }
    // The gate of Save, the copy for reports, Print and every other key that stores or prints
    // what the boxes hold: false when a box holds a typed text that stops them (a date box's
    // text that reads as no date), which the user is then told of, naming the box by its
    // caption; the box is brought into view and takes the focus. A box still showing what its
    // field holds passes, whatever that is.
    bool boxesPassGate();
    // The same of one box.
    bool boxPassesGate(int index);
    // The typed texts of the boxes whose fields refuse them: what a window that closes keeps
    // for its next opening, so that no refused text vanishes with it.
    std::vector<TypedText> refusedTexts() const;
    // The same of every box whose text is not what its field shows, refused or not: what a
    // working copy keeps when its window closes, since its record holds none of that typing.
    std::vector<TypedText> typedTexts() const;
    // Puts the texts back into their boxes, each while its field still shows what it did; a
    // text the field refuses is held, told or not as it was.
    void restoreTyped(const std::vector<TypedText>& texts);
    // Whether the box of this name holds a typed text its field refuses.
    virtual bool holdsRefused(const QString& name) const;
    // Whether the box of this name shows what its field holds, blanks at the ends aside: it
    // holds no text of the user's own that the field lacks (one refused, one not yet copied).
    bool showsField(const QString& name) const;
    // Shows the field in the box of this name again, and only there.
    void showField(const QString& name);

    const FormSpec& form() const { return m_form; }

    // A small key beside a box (a picker, a date key), at `twips`; it takes no focus and
    // commits the box being edited before `action`.
    QToolButton* addSmallKey(const QString& name, const QRect& twips, const QString& glyph,
                             std::function<void()> action);
    // A date key: the picker at `pickerOffset`; a date taken goes into the record through
    // `set` and the window is repainted; the focus goes to `box` either way.
    QToolButton* addDateKey(const QString& name, const QRect& twips, const QString& box,
                            const QPoint& pickerOffset, DateSetter set);
    // A counterparty key: the name prompt and the counterparty list; the picked counterparty
    // fills the record through `fields` and the window is repainted. What a box could not take
    // of a value picked for it is told, once for the pick.
    QToolButton* addPartyKey(const QString& name, const QRect& twips,
                             std::vector<PartyField> fields);
    // A paragraph key: the paragraph list; a picked code goes into the record through `into`;
    // the window is repainted also after a cancelled list.
    QToolButton* addParagraphKey(const QString& name, const QRect& twips,
                                 std::function<PickedField(const QString& code)> into);
    QToolButton* key(const QString& name) const;

    // The date picker placed at the window's left + x, top + y (twips), started from the
    // work date; true when the user took a date, which is then in `date`.
    bool pickDate(const QPoint& offsetTwips, QDate& date);
    // A pick in the find list of this kind under this caption (an empty caption leaves the
    // list's caption as it is); "" when nothing was picked.
    QString pickFromList(std::int16_t findKind, const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A window that closes is not left box by box: the box being typed in is not copied.
    void closeEvent(QCloseEvent* event) override;

    // F2 with a box of this number focused; nothing by default.
    virtual void functionKey2(int field);
    // A command is about to run: the box being edited reaches the record first.
    virtual void commitBeforeCommand() { leaveCurrentBox(); }
    QWidget* makeCaption(const CaptionSpec& caption);
    // The repaint under way is showChanges'.
    bool keepingRefused() const { return m_keepRefused; }
    // The box is about to be named to the user and take the focus: the window is shown and
    // raised; a window with pages shows the box's page too.
    virtual void bringIntoView(int index);

private:
    struct Box {
        BoxSpec def;
        QWidget* widget = nullptr;
        std::vector<QRadioButton*> buttons; // Options
        // A text its field refused, typed over what the field shows: a repaint leaves it for
        // correction while the field shows that, and the user is told of it once.
        ui::HeldText<> held = {};
        // Gives the field back what it held when the typing in the box began; unset until the
        // box is typed in, and again once it is left or the record is shown.
        std::function<void()> putBack = {};
    };

    QWidget* makeWidget(Box& box, int index);
    QColor restColour(const BoxSpec& def, bool left) const;
    // The box's colour; of a group of options, the colour of its button `only` when given.
    void setColour(const Box& box, const QColor& colour, const QObject* only = nullptr);
    void focusIn(int index, const QObject* widget);
    void focusOut(int index);
    // The box's colour once it has lost the focus.
    void showAtRest(int index);
    void leave(int index);
    // The box holds a text its field refused: the user is told once for that text.
    void tellRefused(int index);
    // A working copy takes nothing when a box is left, but a text its field will refuse is
    // told all the same, once for that text.
    void tellRefusedCopy(int index);
    void tell(Box& box, const QString& text);
    // Whether the box's field refuses `text`, typed over what it shows.
    bool refuses(const Box& box, const QString& text) const;
    // What stops a command while the box holds `text`; empty when nothing does.
    QString stopOf(const Box& box, const QString& text) const;
    // Copies every box but the one numbered `except` (-1: none) into the record.
    void copyBoxes(int except);
    // The box being left, or the record shown: the next typing starts over the fields as they
    // are.
    void forgetTypingStarts();
    void edited(int index);
    void picked(int index);
    void enter();
    // Repaints the computed boxes; a words box is empty while its amount box holds a text that
    // is no amount.
    void repaintComputed();
    int boxOf(const QObject* widget) const;
    // Tells of every box that shows a field a pick filled with a text wider than the box takes.
    void tellPicked(const std::vector<PickedField>& picked);
    // Whether the field, taking `text` as a value, would show what it shows now (`over`).
    bool readsAsField(const Box& b, const QString& text, const QString& over) const;

    FormSpec m_form;
    int m_firstNumber = 0;
    std::vector<Box> m_boxes;
    bool m_painting = false;
    bool m_closing = false;
    bool m_copyOnlyOnSave = false;
    bool m_keepRefused = false;
    std::function<std::function<void()>()> m_keepRecord;
};

} // namespace tandril::documents
