// What the document commands ask of the screen they run on: commit the box being edited,
// repaint from the record, and the dialogs of the protocol. The entry-screen base answers with
// its windows; tests answer with a script.
#pragma once

#include <QString>
#include <cstdint>

namespace tandril::documents {

class DocumentView {
public:
    virtual ~DocumentView() = default;

    // The gate of Save and the copy for reports, run before anything else: false when a box
    // of the screen or of its companion windows holds a text that stops them (the user has
    // been told, and the focus is in that box).
    virtual bool boxesPassGate() { return true; }
    // The box being edited reaches the record (every command starts with it).
    virtual void commitEdits() = 0;
    // The record was replaced or changed: repaint the screen and its companion windows.
    virtual void showRecord() = 0;
    // The record's number changed under the screen (a renumbering took it away): repaint what
    // shows the number, leaving the boxes being typed in alone.
    virtual void showNumber() = 0;
    // The document on screen lost its stored number (its table emptied by an import, a
    // renumbering that did not find it): Save stores it anew. A screen that shows a number of the
    // document's own shows the one that Save will give it.
    virtual void numberLost() {}
    // The save choice: 0 cancel, 1 overwrite `current`, 2 save as `freeNumber`.
    virtual std::int16_t askSaveChoice(std::int32_t current, std::int32_t freeNumber) = 0;
    // The copy for reports: 2 when the user takes `freeNumber`.
    virtual std::int16_t askReportsCopy(std::int32_t current, std::int32_t freeNumber) = 0;
    // The document search prompt; false when the user left it.
    virtual bool askSearch() = 0;
    // A pick in the find list of this kind under this caption; "" when nothing was picked.
    virtual QString pickDocument(std::int16_t findKind, const QString& caption) = 0;
    // After a Read: where the user goes on typing.
    virtual void focusAfterRead() {}
    // Whether the screen's boxes (or its companion windows') hold typing the record does not:
    // lost if another window gives the record another document.
    virtual bool holdsTyping() const { return false; }
    // Save has its number: a screen whose boxes reach the record only at Save copies them
    // into the record here. Other screens have done so in commitEdits.
    virtual void takeBoxesForSave() {}
};

// The commands of an entry screen, as the screen's keys call them.
class DocumentCommandSet {
public:
    virtual ~DocumentCommandSet() = default;
    virtual void New() = 0;
    virtual void Read() = 0;
    virtual void Previous() = 0;
    virtual void Next() = 0;
    virtual void Save() = 0;
    virtual void CopyForReports() = 0;
    virtual void Delete() = 0;
};

} // namespace tandril::documents
