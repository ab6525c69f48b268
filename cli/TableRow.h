// One entry of a loaded score file as the tool shows and exports it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

struct TTableRow
{
    int Position = 0;
    qint32 Score = 0;
    QByteArray Name; // display text, UTF-8 bytes (possibly not valid UTF-8)
    qint32 LevelNumber = 0;
};
