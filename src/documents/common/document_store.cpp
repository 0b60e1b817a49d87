/*
 * Builds the Bulgarian notice that a kind's documents changed numbers and shows it in one
 * information box. The reason picks the sentence, the title and the reports flag fill it in, and a
 * cleared screen number adds a line.
 */
#include "documents/common/document_store.h"

#include "platform/ui/message_door.h"

namespace tandril::documents {

void ShowRenumberedNotice(const QString& kindTitle, Renumbering why, bool screenCleared,
                          bool reportsCopies) {
    // The kind as the user knows it, by its title; a table's name means nothing to them.
    const QString kind = kindTitle.isEmpty() ? QString() : QStringLiteral(" „%1“").arg(kindTitle);
    const QString documents = reportsCopies ? QStringLiteral("копията за справки на документите")
                                            : QStringLiteral("документите");
    QString text;
    switch (why) {
    case Renumbering::Repair:
        // Both values go in through one arg call, so a percent sign in the title is not taken for
        // a placeholder. The kind brings its own leading space, so an empty title leaves no gap.
        text = QStringLiteral("Сред %1%2 имаше повтарящи се номера.\r\n"
                              "Преномерирани са от 1 нататък: номерата им са променени.")
                   .arg(documents, kind);
        break;
    case Renumbering::Reorder:
        text = QStringLiteral("Документите%1 са преномерирани, а документът на екрана не е "
                              "между тях.")
                   .arg(kind);
        break;
    case Renumbering::Replaced:
        text = QStringLiteral("Документите%1 са заменени с внесените.").arg(kind);
        break;
    }
    if (screenCleared) {
        text += QStringLiteral("\r\nДокументът на екрана вече няма номер: при запис ще получи "
                               "нов.");
    }
    ui::message(text, ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace tandril::documents
