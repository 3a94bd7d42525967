#pragma once
// The small pictures of the menu and of the arrow buttons, drawn in the program.

#include <QIcon>

QIcon IkonaInformace();
QIcon IkonaOtevrit();
QIcon IkonaUlozit();
// Hands pointing left and right, with the greyed form that a disabled button shows.
QIcon RukaVlevo();
QIcon RukaVpravo();
