// The one door through which code asks or tells the user something. The program installs
// its Qt boxes behind it at start-up; tests install a scripted door that answers and records
// what was asked. The door itself needs no widgets, so the code that asks is built without
// them.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tandril::storage {
class StorageError;
}

namespace tandril::ui {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Warning, Critical, Question };
// A Yes/No question closed by Esc or the close key answers Cancel: the user said neither, and
// a caller that stores the answer keeps what it had.
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title; // empty: no title of its own
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    // The button Enter presses; unset: the first button.
    std::optional<Answer> defaultButton;
};

// A question whose keys are named for what they do ("Изчиства", "Добавя", "Отказ"), where OK
// and Cancel would leave the user guessing.
struct Choice {
    QString text;
    QString title;      // empty: no title of its own
    QStringList keys;   // their captions, left to right
    int defaultKey = 0; // the key Enter presses
    int escapeKey = 0;  // the key Esc, and closing the box, press
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// The name of a new file to write (a print to a PDF file).
struct FileRequest {
    QString title;
    QString suggestedPath;
    QString filter; // "PDF (*.pdf)"
};

class Door {
public:
    virtual ~Door() = default;
    virtual Answer ask(const Message& message) = 0;
    // The place in `choice.keys` of the key pressed. A door that cannot ask takes the default.
    virtual int choose(const Choice& choice) { return choice.defaultKey; }
    // The text entered, or nothing when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The file name chosen, or nothing when the user cancelled.
    virtual std::optional<QString> saveFileName(const FileRequest& request) = 0;
    // The folder chosen, or nothing when the user cancelled; `start` is where the choice
    // begins.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& start) {
        Q_UNUSED(title);
        Q_UNUSED(start);
        return std::nullopt;
    }
};

// While one lives, the boxes shown are about `subject`, a box on one of the program's windows:
// they stand over that window, and once answered that window is active again with the keyboard
// focus in the box and its whole text selected, whichever window was active when the box came
// up, so that what is typed next replaces the text told of. A box told while the focus was
// leaving the subject (a key or a click sent it elsewhere in the window) gets the keys back
// once that move is done. Every message about a box's text is told in such a scope. Scopes
// nest; the inner one holds while it lives.
class MessagesAbout {
public:
    explicit MessagesAbout(QObject* subject);
    ~MessagesAbout();
    MessagesAbout(const MessagesAbout&) = delete;
    MessagesAbout& operator=(const MessagesAbout&) = delete;

private:
    QPointer<QObject> m_outer;
};
// What the boxes shown now are about; nullptr when no scope names anything.
QObject* messageSubject();

// While one lives, every message box told ends with `line`, after an empty line: what follows
// from the refusal it tells (the program stays open). Scopes nest; the inner one holds while it
// lives.
class MessagesEndWith {
public:
    explicit MessagesEndWith(QString line);
    ~MessagesEndWith();
    MessagesEndWith(const MessagesEndWith&) = delete;
    MessagesEndWith& operator=(const MessagesEndWith&) = delete;

private:
    QString m_outer;
};

// The button Enter would press on this box.
Answer defaultAnswer(const Message& message);

// The door in use: a test's installed one, else the program's, else one that answers every
// box with its default button and every input box with its preset text.
Door& door();
// The program's own door, installed once at start-up.
void setProgramDoor(Door* door);
// Installs a door (a test's scripted one); nullptr goes back to the program's door.
void setDoor(Door* door);

Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
               const QString& title = {}, std::optional<Answer> defaultButton = std::nullopt);
// Asks with named keys; the place of the key pressed, from 0.
int choose(const QString& text, const QString& title, const QStringList& keys, int defaultKey,
           int escapeKey);
std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText = {});
std::optional<QString> saveFileName(const QString& title, const QString& suggestedPath,
                                    const QString& filter);
std::optional<QString> chooseFolder(const QString& title, const QString& start);
// The program's error box: "N: description", OK, no title. `kept` says what the failed command
// left standing; the engine's own words come last, in brackets.
void showError(const storage::StorageError& error, const QString& kept = {});
void showError(int number, const QString& description);

} // namespace tandril::ui
