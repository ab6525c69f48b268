/*
 * Serves a list of score rows to Qt views as a flat three-column table and accepts edits and
 * structural changes to it. Reads and writes of a cell meet in CellText, which supplies the shown
 * text and also lets setData recognise an edit that changes nothing. Changes to the list of rows
 * are wrapped in Qt's begin/end calls so that attached views keep their indexes and selection in
 * step. Row numbers are not stored: they are computed from the index, and stay blank until
 * RefreshPositions first runs on a non-empty table.
 */
#include "ScoresTableModel.h"

#include <QCoreApplication>

TScoresTableModel::TScoresTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    Rows.append(TScoreTableRow{});
}

int TScoresTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(Rows.size());
}

int TScoresTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ScoreColumnCount;
}

QString TScoresTableModel::CellText(int row, int column) const
{
    // QList::at does not tolerate a bad index, so callers must pass an existing row.
    const TScoreTableRow &cells = Rows.at(row);
    switch (column) {
    case ScoreColumn:
        return cells.Score.Text();
    case NameColumn:
        // Bytes that are not valid UTF-8 decode to replacement characters, so this text cannot
        // always be turned back into the stored name.
        return QString::fromUtf8(cells.Name);
    case LevelNumberColumn:
        return cells.LevelNumber.Text();
    default:
        return {};
    }
}

QString TScoresTableModel::PositionText(int row) const
{
    return Numbered ? QString::number(row + 1) : QString();
}

QVariant TScoresTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ToolTipRole:
        // The callback gets the stored bytes rather than the decoded text, and may be left unset.
        if (index.column() == NameColumn && NameToolTip) {
            const QString tip = NameToolTip(Rows.at(index.row()).Name);
            if (!tip.isEmpty())
                return tip;
        }
        return {};
    default:
        return {};
    }
}

bool TScoresTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= Rows.size())
        return false;
    const QString text = value.toString();
    // An unchanged text keeps the cell as it is: a loaded name keeps its
    // exact bytes, a loaded number stays a number.
    if (text == CellText(index.row(), index.column()))
        return true;
    // The non-const access comes only after the unchanged-text test, so a cell that was opened and
    // closed without a change neither alters the row nor signals the views.
    TScoreTableRow &cells = Rows[index.row()];
    switch (index.column()) {
    case ScoreColumn:
        cells.Score.SetText(text);
        break;
    case NameColumn:
        cells.Name = text.toUtf8();
        break;
    case LevelNumberColumn:
        cells.LevelNumber.SetText(text);
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TScoresTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!ReadOnly)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TScoresTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole)
        return {};
    // The section is checked here because PositionText does no range check: it would number any
    // index it is given.
    if (orientation == Qt::Vertical)
        return section >= 0 && section < Rows.size() ? PositionText(section) : QString();
    switch (section) {
    case ScoreColumn:
        return QCoreApplication::translate("THighScoresForm", "Score");
    case NameColumn:
        return QCoreApplication::translate("THighScoresForm", "Name");
    case LevelNumberColumn:
        return QCoreApplication::translate("THighScoresForm", "Level Number");
    default:
        return {};
    }
}

bool TScoresTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The last removed row is row + count - 1, so row + count may equal the size but not exceed
    // it: with 5 rows, removing 2 from row 3 passes, from row 4 fails.
    if (parent.isValid() || row < 0 || count < 1 || row + count > Rows.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    Rows.remove(row, count);
    endRemoveRows();
    return true;
}

void TScoresTableModel::ReplaceRows(QList<TScoreTableRow> rows)
{
    beginResetModel();
    Rows = std::move(rows);
    endResetModel();
}

void TScoresTableModel::AppendEmptyRow()
{
    const int row = int(Rows.size());
    beginInsertRows(QModelIndex(), row, row);
    Rows.append(TScoreTableRow{});
    endInsertRows();
}

void TScoresTableModel::MoveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= Rows.size() || to >= Rows.size())
        return;
    // Qt counts the destination before the move: below the row it is one more.
    if (!beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to))
        return;
    Rows.move(from, to);
    endMoveRows();
}

void TScoresTableModel::RefreshPositions()
{
    const int count = int(Rows.size());
    if (count < 1)
        return;
    Numbered = true;
    emit headerDataChanged(Qt::Vertical, 0, count - 1);
}

void TScoresTableModel::SetColumnsReadOnly(bool readOnly)
{
    if (ReadOnly == readOnly)
        return;
    ReadOnly = readOnly;
    // The flags depend on ReadOnly, so the views are told that all cells changed. An empty table
    // has no valid corner indexes to report.
    if (!Rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(Rows.size()) - 1, ScoreColumnCount - 1));
}

QList<TScoreCells> TScoresTableModel::ScoreCells() const
{
    QList<TScoreCells> cells;
    cells.reserve(Rows.size());
    // Names are passed on as their stored bytes, so those that are not valid UTF-8 survive.
    for (const TScoreTableRow &row : Rows)
        cells.append({row.Score.Text(), row.Name, row.LevelNumber.Text()});
    return cells;
}

void TScoresTableModel::Retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ScoreColumnCount - 1);
}
