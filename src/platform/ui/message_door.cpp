/*
 * Packs each question into a request and hands it to the door that door() picks at that moment, so
 * a door can be swapped between two calls. The scope classes keep a subject and an ending line in
 * file-level variables; each saves the outer value and restores it when destroyed, so scopes must
 * end in the reverse order of their start. The ending is joined to message texts here, while the
 * subject is only held for whoever asks messageSubject().
 */
#include "platform/ui/message_door.h"

#include "platform/storage/storage_error.h"

#include <utility>

namespace tandril::ui {

namespace {

// Before the program installs its door, every box takes its default button and every input
// box its preset text: nothing waits for a user who is not there.
class DefaultAnswerDoor final : public Door {
public:
    Answer ask(const Message& m) override { return defaultAnswer(m); }
    std::optional<QString> input(const InputRequest& r) override { return r.defaultText; }
    std::optional<QString> saveFileName(const FileRequest&) override { return std::nullopt; }
};

// Both doors are borrowed: nothing here deletes them, so a door must stay alive until another, or
// nullptr, takes its place.
Door* g_program = nullptr;
Door* g_installed = nullptr;
// A QPointer turns null when its object is destroyed, so a box that dies within a scope reads as
// no subject.
QPointer<QObject> g_subject;
QString g_ending;

} // namespace

MessagesAbout::MessagesAbout(QObject* subject) : m_outer(g_subject) {
    g_subject = subject;
}

MessagesAbout::~MessagesAbout() {
    g_subject = m_outer;
}

QObject* messageSubject() {
    return g_subject.data();
}

// An inner line replaces the outer one for its lifetime; the two are not joined.
MessagesEndWith::MessagesEndWith(QString line) : m_outer(std::move(g_ending)) {
    g_ending = std::move(line);
}

MessagesEndWith::~MessagesEndWith() {
    g_ending = std::move(m_outer);
}

Answer defaultAnswer(const Message& m) {
    if (m.defaultButton) {
        return *m.defaultButton;
    }
    // OkCancel falls in with Ok here, since its first button is OK as well.
    return m.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

Door& door() {
    static DefaultAnswerDoor defaultDoor;
    // Tested first, so the order in which the two setters are called makes no difference.
    if (g_installed != nullptr) {
        return *g_installed;
    }
    return g_program != nullptr ? *g_program : defaultDoor;
}

void setProgramDoor(Door* d) {
    g_program = d;
}

void setDoor(Door* d) {
    g_installed = d;
}

Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title,
               std::optional<Answer> defaultButton) {
    // Only message boxes get the ending, error boxes among them; choose() and the input boxes pass
    // their texts on unchanged.
    const QString told = g_ending.isEmpty() ? text : text + QStringLiteral("\n\n") + g_ending;
    return door().ask(Message{told, title, buttons, icon, defaultButton});
}

int choose(const QString& text, const QString& title, const QStringList& keys, int defaultKey,
           int escapeKey) {
    return door().choose(Choice{text, title, keys, defaultKey, escapeKey});
}

std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
    return door().input(InputRequest{prompt, title, defaultText});
}

std::optional<QString> chooseFolder(const QString& title, const QString& start) {
    return door().chooseFolder(title, start);
}

std::optional<QString> saveFileName(const QString& title, const QString& suggestedPath,
                                    const QString& filter) {
    return door().saveFileName(FileRequest{title, suggestedPath, filter});
}

void showError(const storage::StorageError& error, const QString& kept) {
    message(error.boxText(kept));
}

void showError(int number, const QString& description) {
    message(QString::number(number) + QStringLiteral(": ") + description);
}

} // namespace tandril::ui
