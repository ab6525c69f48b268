// The rows of the score table: one per high-score entry, in file order. The
// position of each row is shown in the table's row header (the fixed column).
// Every change of rows renumbers the whole table, so a position is always the
// row's index plus one once RefreshPositions has run: only that is stored.
#pragma once

#include "IntegerTextCell.h"
#include "ScoreCells.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>

#include <functional>

struct TScoreTableRow
{
    TIntegerTextCell Score;
    QByteArray Name; // display text as UTF-8 bytes, possibly not valid UTF-8
    TIntegerTextCell LevelNumber;
};

enum TScoreColumn { ScoreColumn = 0, NameColumn = 1, LevelNumberColumn = 2, ScoreColumnCount = 3 };

class TScoresTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The table starts with one empty row that is not numbered yet.
    explicit TScoresTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Replaces every row at once (a load): one reset, however many rows.
    void ReplaceRows(QList<TScoreTableRow> rows);
    void AppendEmptyRow();
    // Moves the row at from so that it ends up at index to.
    void MoveRow(int from, int to);
    void RefreshPositions();

    // The read-only flag of the score, name and level-number columns.
    void SetColumnsReadOnly(bool readOnly);
    bool ColumnsReadOnly() const { return ReadOnly; }

    // The cells a save writes, in table order.
    QList<TScoreCells> ScoreCells() const;

    QString CellText(int row, int column) const;
    const QByteArray &NameBytes(int row) const { return Rows.at(row).Name; }
    QString PositionText(int row) const;

    // Makes the header texts follow the interface language.
    void Retranslate();

    // The name cell's tooltip for the name's bytes; empty for no tooltip.
    std::function<QString(const QByteArray &name)> NameToolTip;

private:
    QList<TScoreTableRow> Rows;
    bool Numbered = false; // false until the first RefreshPositions
    bool ReadOnly = false;
};
