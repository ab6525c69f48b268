/*
 * Lays the rows out in two passes: the first finds the widest text of each column, the second pads
 * every cell to that width. Widths are terminal columns from DisplayWidth, not string lengths, so
 * names with wide characters still line up.
 */
#include "TextTable.h"

#include "DisplayWidth.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("mhscores-cli", text);
}

QString PadLeft(const QString &text, qsizetype width)
{
    // "42" padded to width 5 gets three spaces; the max keeps the count from going negative.
    return QString(std::max<qsizetype>(0, width - DisplayWidth(text)), u' ') + text;
}

QString PadRight(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - DisplayWidth(text)), u' ');
}

} // namespace

QByteArray FormatTextTable(const QList<TTableRow> &rows)
{
    struct TCellTexts
    {
        QString Position, Score, Name, Level;
    };
    QList<TCellTexts> lines;
    // The headings are an ordinary first line, so a long translated heading widens its column too.
    lines.append({tr("Pos"), tr("Score"), tr("Name"), tr("Level")});
    for (const TTableRow &row : rows)
        // Bytes that are not UTF-8 become U+FFFD here only; export keeps them.
        lines.append({QString::number(row.Position), QString::number(row.Score),
                      TerminalSafeText(QString::fromUtf8(row.Name)),
                      QString::number(row.LevelNumber)});

    qsizetype positionWidth = 0, scoreWidth = 0, nameWidth = 0, levelWidth = 0;
    // Names already had their control characters replaced, so the text measured here is the text
    // printed below.
    for (const TCellTexts &line : lines) {
        positionWidth = std::max(positionWidth, DisplayWidth(line.Position));
        scoreWidth = std::max(scoreWidth, DisplayWidth(line.Score));
        nameWidth = std::max(nameWidth, DisplayWidth(line.Name));
        levelWidth = std::max(levelWidth, DisplayWidth(line.Level));
    }

    const QString gap = QStringLiteral("  ");
    QString text;
    for (const TCellTexts &line : lines) {
        text += PadLeft(line.Position, positionWidth) + gap + PadLeft(line.Score, scoreWidth) +
                gap + PadRight(line.Name, nameWidth) + gap + PadLeft(line.Level, levelWidth) +
                u'\n';
    }
    // The heading line is still printed for an empty table, with this note under it.
    if (rows.isEmpty())
        text += tr("(no entries)") + u'\n';
    return text.toUtf8();
}
