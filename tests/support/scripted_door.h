// A message door for tests: answers from a script (or with each box's default button) and
// records everything the code asked, in order. Installs itself for its lifetime.
#pragma once

#include "platform/ui/message_door.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace tandril::test {

class ScriptedDoor final : public ui::Door {
public:
    ScriptedDoor() { ui::setDoor(this); }
    ~ScriptedDoor() override { ui::setDoor(nullptr); }

    // The next boxes are answered with these, in order; after them, the default button.
    void answer(std::initializer_list<ui::Answer> answers) {
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }
    // The answers not yet taken are forgotten (a command asked nothing after all).
    void dropAnswers() {
        m_answers.clear();
        m_pressed.clear();
    }
    // The next questions with named keys are answered by the keys of these captions, in order;
    // after them, the default key.
    void press(std::initializer_list<QString> captions) {
        m_pressed.insert(m_pressed.end(), captions.begin(), captions.end());
    }

    // The next input boxes get these texts (nullopt: cancelled).
    void type(std::initializer_list<std::optional<QString>> texts) {
        m_inputs.insert(m_inputs.end(), texts.begin(), texts.end());
    }

    // The next file prompts get these names (nullopt: cancelled); after them, cancelled.
    void chooseFiles(std::initializer_list<std::optional<QString>> names) {
        m_files.insert(m_files.end(), names.begin(), names.end());
    }

    // The next folder choices get these folders (nullopt: cancelled); after them, cancelled.
    void chooseFolders(std::initializer_list<std::optional<QString>> folders) {
        m_folders.insert(m_folders.end(), folders.begin(), folders.end());
    }

    std::optional<QString> chooseFolder(const QString& title, const QString& start) override {
        Q_UNUSED(start);
        m_folderTitles << title;
        return takeFirst(m_folders);
    }
    const QStringList& folderTitles() const { return m_folderTitles; }

    ui::Answer ask(const ui::Message& m) override {
        m_messages.push_back(m);
        m_subjects.push_back(ui::messageSubject());
        if (!m_answers.empty()) {
            const ui::Answer a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        return ui::defaultAnswer(m);
    }

    int choose(const ui::Choice& c) override {
        m_choices.push_back(c);
        if (!m_pressed.empty()) {
            const QString caption = m_pressed.front();
            m_pressed.pop_front();
            return int(c.keys.indexOf(caption)); // -1: a caption the question does not offer
        }
        return c.defaultKey;
    }
    const std::vector<ui::Choice>& choices() const { return m_choices; }

    std::optional<QString> input(const ui::InputRequest& r) override {
        m_requests.push_back(r);
        if (!m_inputs.empty()) {
            // Moved out through swap: copying the optional trips a false "maybe uninitialized"
            // of g++ 12 at -O2.
            std::optional<QString> t;
            t.swap(m_inputs.front());
            m_inputs.pop_front();
            return t;
        }
        return r.defaultText;
    }

    std::optional<QString> saveFileName(const ui::FileRequest& r) override {
        m_fileRequests.push_back(r);
        return takeFirst(m_files);
    }

    const std::vector<ui::Message>& messages() const { return m_messages; }
    // What each box was told about (the message scope's subject); nullptr: nothing named.
    const std::vector<const QObject*>& subjects() const { return m_subjects; }
    const std::vector<ui::FileRequest>& fileRequests() const { return m_fileRequests; }
    const std::vector<ui::InputRequest>& requests() const { return m_requests; }
    QStringList texts() const {
        QStringList out;
        for (const auto& m : m_messages) {
            out << m.text;
        }
        return out;
    }
    void clear() {
        m_messages.clear();
        m_subjects.clear();
        m_choices.clear();
        m_requests.clear();
        m_fileRequests.clear();
    }

private:
    // The first scripted answer, taken off; nothing (cancelled) once the script is used up.
    static std::optional<QString> takeFirst(std::deque<std::optional<QString>>& script) {
        if (script.empty()) {
            return std::nullopt;
        }
        // Moved out through swap: copying the optional trips a false "maybe uninitialized" of
        // g++ 12 at -O2.
        std::optional<QString> first;
        first.swap(script.front());
        script.pop_front();
        return first;
    }

    std::deque<ui::Answer> m_answers;
    std::deque<QString> m_pressed;
    std::vector<ui::Choice> m_choices;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    std::deque<std::optional<QString>> m_folders;
    QStringList m_folderTitles;
    std::vector<ui::Message> m_messages;
    std::vector<const QObject*> m_subjects;
    std::vector<ui::InputRequest> m_requests;
    std::vector<ui::FileRequest> m_fileRequests;
};

} // namespace tandril::test
