// The box table of a document window, as data: for each entry box its record field (the rule
// from screen to record and from record to screen), its colour at rest, its place on the
// form, and its Enter order (the row's position). The captions and shaded shapes of the paper
// form are data too. A kind describes its window in these tables and nothing more.
#pragma once

#include "documents/common/box_rules.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tandril::documents {

// What a box is on the window. Every kind's value goes through its rule as text: a check box
// is "1" or "", a group of option buttons the index of the one selected ("" for none).
enum class BoxType {
    Text,     // a text box (several lines with `multiLine`)
    Combo,    // an editable combo box with its drop-down list
    Check,    // a check box
    Options,  // a group of option buttons
    Computed, // read-only, computed from the record and repainted with it
};

// One option button of an Options box.
struct OptionSpec {
    QString name; // the control's name ("Checkn1")
    QString caption = {};
    QRect twips;
};

struct BoxSpec {
    QString name; // the control's name ("DoBanka")
    BoxRule rule = {};
    // The caption a message that stops a command names the box by ("Дата на изпълнение").
    QString label = {};
    QRect twips = {}; // place on the form
    bool shaded = false;
    bool multiLine = false;
    // The box is copied into the record only on Enter or when it is left (a date being
    // typed would otherwise be stored half-typed).
    bool copyOnlyOnLeave = false;
    // Runs on the box's text when the box is left, before the copy (an account is upper-cased
    // and checked).
    std::function<void(QString& text)> onLeave = {};
    int maxLength = 0; // 0: no limit of its own
    // A text box drawn without a frame of its own lies on the form's ruled lines.
    bool framed = true;
    // A frameless box that no ruled line or shaded area of the form shows: the form draws a
    // thin line around it, outside its text's room.
    bool outlined = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    double pointSize = 0; // 0: the form's font
    BoxType type = BoxType::Text;
    QStringList items = {}; // Combo: its drop-down list
    // Combo: a pick from the list runs this with the entry instead of taking the entry as the
    // box's text; the window then shows the record again (the document-kind list sets the
    // kind's code, and the box shows the record's document number again).
    std::function<void(const QString& entry)> onPick = {};
    QString caption = {};                 // Check: its caption
    std::vector<OptionSpec> options = {}; // Options: the buttons, in index order
    // Runs whenever the box's value has reached the record by the user's hand.
    std::function<void()> onChange = {};
    // Enter stops at the box (option groups outside the typing order say false).
    bool enterStop = true;
    // Computed: the box words the amount in the box of this name, and is empty while that box
    // holds a text that is no amount; empty: no such box.
    QString wordsOf = {};
    // Computed: the box can be visited (with the mouse or Enter) though nothing can be typed
    // into it; false: it takes no focus and Enter passes it by.
    bool takesFocus = false;
    // The colour at rest before the box is first left, and after; invalid: white, or the
    // form's shade for a shaded box.
    QColor rest = {};
    QColor afterLeave = {};
};

struct CaptionSpec {
    QString text = {};
    QRect twips;
    double pointSize = 8.25;
    bool bold = false;
    QString family = QStringLiteral("Times New Roman");
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    QColor back = {}; // invalid: the form shows through
};

// A filled shape or a frame of the paper form, drawn under the boxes.
struct ShapeSpec {
    QRect twips;
    QColor fill = {}; // invalid: a frame only
    bool frame = false;
};

// The window: its designed size, background and default font.
struct FormSpec {
    QString objectName = {};
    QString caption = {};
    int widthTwips = 0;
    int heightTwips = 0;
    QColor background = {};
    QColor shade = {};
    double pointSize = 8.25;
    std::vector<CaptionSpec> captions = {};
    std::vector<ShapeSpec> shapes = {};
};

// The filing date's box over its text field: a date box named in messages by this caption,
// copied into the record only when left, so that a date being typed is not stored half-typed.
template <class R, int N>
BoxSpec filingDate(BoxSpec box, const QString& label, R& record, storage::FixedText<N> R::*member,
                   Stored stored = Stored::AsTyped) {
    box.rule = filingDateRule(record, member, stored);
    box.label = label;
    box.copyOnlyOnLeave = true;
    return box;
}

// The box named in messages by this caption.
inline BoxSpec labelled(const QString& label, BoxSpec box) {
    box.label = label;
    return box;
}

inline QRect tw(int left, int top, int width, int height) {
    return {left, top, width, height};
}

} // namespace tandril::documents
