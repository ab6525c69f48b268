// Conversion of one player name between the bytes of a score file and
// display text (UTF-8, kept as bytes), by the code-page value of the chosen
// encoding. The editor's ProcessTextForLoad / ProcessTextForSave and the
// command-line tool both come here, so they always agree.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// Raw name -> display text. 0: Russian game form, 852: Central European game
// form, 949: Korean game form, any other value: that Windows code page.
QByteArray NameToDisplayText(quint16 codePage, QByteArrayView rawName);

// Display text -> raw name, the reverse route.
QByteArray DisplayTextToName(quint16 codePage, QByteArrayView displayText);
