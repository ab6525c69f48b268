// The score table's view. The row header is the position column: dragging a
// row by it moves the row (while row moving is on). With editing on, the cell
// editor stays open on the current cell, as in a spreadsheet.
//
// The columns fill the table's width: whenever the visible width changes, it
// is shared out over the columns in proportion to their widths, and a column
// the user resizes (by dragging its border, or by double-clicking it to fit
// its contents) keeps its share from then on. The position column keeps its
// own width, which its right border can drag and a double-click on it fits.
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
    // Asks the editor itself: while rows are removed, the view drops its
    // editing state but may keep an editor open on the new current cell.
    bool IsEditorOpen() const;

    // The columns' widths at design, before they stretch to fill the table.
    void SetDesignColumnWidths(const QList<int> &widths);
    int PositionColumnWidth() const;
    void SetPositionColumnWidth(int width);
    // Fits the position column to the widest position it shows.
    void FitPositionColumn();

signals:
    // The user dragged the row at from to index to.
    void RowDragged(int from, int to);

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenEditorOnCurrent();
    void RowHeaderSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void ColumnResized(int logicalIndex, int oldSize, int newSize);
    void FillWidth();
    bool OnPositionColumnBorder(int x) const;
    bool PositionBorderMouseEvent(QEvent *event);

    TCellEditDelegate *Delegate;
    bool EditingOn = false;
    // Each column's share of the width; they add up to 1.
    QList<double> ColumnShares;
    bool FillingWidth = false;
    // While the position column's border is dragged: where the drag began.
    bool DraggingPositionBorder = false;
    int DragStartX = 0;
    int DragStartWidth = 0;
};
