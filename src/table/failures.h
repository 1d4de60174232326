#pragma once

#include <QString>

// The fixed texts of internal failures: the same in every language, for the player to pass on.
namespace failures {

inline const QString caption = QStringLiteral("Тестовое окно");
inline const QString contact = QStringLiteral("brenmoor@halvorix.example");
inline const QString cardLoadText =
    QStringLiteral("Ошибка загрузки карт. Сообщите о ней, пожалуйста, разработчику, и укажите, "
                   "что произошло. E-mail: ") +
    contact;
inline const QString saveText =
    QStringLiteral("Ошибка записи. Сообщите о ней, пожалуйста, разработчику, и укажите, что "
                   "произошло. E-mail: ") +
    contact;

} // namespace failures
