#include "documents/common/document_store.h"

#include "platform/ui/message_door.h"

namespace tandril::documents {

void ShowRenumberedNotice(const QString& table, Renumbering why, bool screenCleared) {
    QString text;
    switch (why) {
    case Renumbering::Repair:
        text = QStringLiteral("В таблицата %1 имаше повтарящи се номера.\r\n"
                              "Документите са преномерирани от 1 нататък: номерата им са "
                              "променени.")
                   .arg(table);
        break;
    case Renumbering::Reorder:
        text = QStringLiteral("Документите в таблицата %1 са преномерирани, а документът на "
                              "екрана не е между тях.")
                   .arg(table);
        break;
    case Renumbering::Replaced:
        text = QStringLiteral("Документите в таблицата %1 са заменени с внесените.").arg(table);
        break;
    }
    if (screenCleared) {
        text += QStringLiteral("\r\nДокументът на екрана вече няма номер: при запис ще получи "
                               "нов.");
    }
    ui::message(text, ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace tandril::documents
