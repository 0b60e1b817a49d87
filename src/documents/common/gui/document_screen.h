// An entry screen with its document commands: a kind's window is this, built from the kind's
// descriptor, its screen table and its command differences, with no window code of its own.
#pragma once

#include "documents/common/document_commands.h"
#include "documents/common/gui/entry_screen.h"

namespace tandril::documents {

template <class R> class DocumentScreen : public EntryScreen {
public:
    DocumentScreen(Kind<R>& kind, EntryScreenSpec screen, DocumentCommandSpec<R> commands,
                   QWidget* parent = nullptr)
        : EntryScreen(std::move(screen), kind, parent),
          m_commands(kind, std::move(commands), *this) {
        setCommands(&m_commands);
    }

    DocumentCommands<R>& commands() { return m_commands; }

private:
    DocumentCommands<R> m_commands;
};

} // namespace tandril::documents
