// The score table's view. The row header is the position column: dragging a
// row by it moves the row (while row moving is on). With editing on, the cell
// editor stays open on the current cell, as in a spreadsheet.
#pragma once

#include <QTableView>

class TCellEditDelegate;

class TScoresGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TScoresGrid(QWidget *parent = nullptr);

    // Row moving, cell editing and the always-open editor, as one group.
    void SetEditingOptions(bool enabled);
    bool EditingOptions() const { return EditingOn; }
    bool IsEditorOpen() const { return state() == QAbstractItemView::EditingState; }

signals:
    // The user dragged the row at from to index to.
    void RowDragged(int from, int to);

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void showEvent(QShowEvent *event) override;

private:
    void OpenEditorOnCurrent();
    void RowHeaderSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

    TCellEditDelegate *Delegate;
    bool EditingOn = false;
};
